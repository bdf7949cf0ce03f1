#!/usr/bin/env node
// Plays compiled ink JSON with the inkjs runtime (a black-box oracle) and prints the transcript in
// ink-play's form, so the two can be compared line for line.
// usage: node play.js STORY.json [INPUT]   (input: one choice number per line, '#' starts a comment)
'use strict';
const fs = require('fs');
const { Story } = require('inkjs/full');

function play(jsonText, inputText) {
  const input = inputText.split(/\r?\n/).map((l) => l.trim()).filter((l) => l !== '' && !l.startsWith('#'));
  let out = '';
  const errors = [];
  const story = new Story(jsonText.replace(/^\uFEFF/, ''));
  story.allowExternalFunctionFallbacks = true;
  story.onError = (message, type) => {
    if (type === 2 || type === undefined) errors.push(String(message));
  };
  const flushErrors = () => {
    for (const e of errors) out += (e.startsWith('RUNTIME ERROR: ') ? e : 'RUNTIME ERROR: ' + e) + '\n';
    return errors.length > 0;
  };
  for (;;) {
    while (story.canContinue) {
      let text;
      try {
        text = story.Continue();
      } catch (e) {
        errors.push(String(e && e.message ? e.message : e));
        flushErrors();
        return out;
      }
      out += text;
      const tags = story.currentTags || [];
      if (tags.length) out += '# tags: ' + tags.join(', ') + '\n';
      if (flushErrors()) return out;
    }
    const choices = story.currentChoices;
    if (choices.length === 0) return out;
    out += '\n';
    choices.forEach((c, i) => { out += (i + 1) + ': ' + c.text + '\n'; });
    let n;
    for (;;) {
      out += '?> ';
      if (input.length === 0) return out;
      n = parseInt(input.shift(), 10);
      if (n >= 1 && n <= choices.length) break;
      out += 'Choice out of range\n';
    }
    story.ChooseChoiceIndex(n - 1);
  }
}

module.exports = { play };

if (require.main === module) {
  const [jsonFile, inputFile] = process.argv.slice(2);
  const input = inputFile ? fs.readFileSync(inputFile, 'utf8') : fs.readFileSync(0, 'utf8');
  process.stdout.write(play(fs.readFileSync(jsonFile, 'utf8'), input));
}
