// Records, with the inkjs runtime, what each knot or stitch of a story prints when chosen by path
// (for the unit tests of stories that a transcript cannot reach).
// usage: node record_paths.js STORY.json PATHS.txt > OUT.json
const { Story } = require(require.resolve('inkjs/full', { paths: [__dirname] }));
const fs=require('fs');
const json=fs.readFileSync(process.argv[2],'utf8');
const out=[];
for (const p of fs.readFileSync(process.argv[3],'utf8').split('\n').filter(Boolean)) {
  const s=new Story(json); s.allowExternalFunctionFallbacks = true; const errs=[];
  s.onError=(m,t)=>{ if (t===2) errs.push(m); };
  let text='';
  try { s.ChoosePathString(p); text=s.ContinueMaximally(); } catch(e) { errs.push('EXC:'+e.message); }
  out.push({path:p, text, tags: s.currentTags, choices: s.currentChoices.map(c=>c.text), errors: errs.length});
}
console.log(JSON.stringify(out, null, 1));
