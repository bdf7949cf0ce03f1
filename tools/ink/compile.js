#!/usr/bin/env node
// Compiles an .ink source to ink JSON with the inkjs compiler (used as a black box).
// The inkjs writer prints whole floats as integers ("2.0" becomes 2), which would turn float
// arithmetic into integer arithmetic; floats are written with their decimal point here.
// usage: node compile.js IN.ink OUT.json
'use strict';
const fs = require('fs');
const path = require('path');
const { Compiler, CompilerOptions } = require('inkjs/full');
const { SimpleJson } = require('inkjs/engine/SimpleJson');

const MARK = '@@ink-float@@';

class FloatKeepingWriter extends SimpleJson.Writer {
  WriteFloat(v) {
    if (v !== null && Number.isFinite(v) && Number.isInteger(v)) this.Write(MARK + String(v));
    else super.WriteFloat(v);
  }
}

function compile(inFile) {
  const dir = path.dirname(path.resolve(inFile));
  const fileHandler = {
    ResolveInkFilename: (name) => path.resolve(dir, name),
    LoadInkFileContents: (full) => fs.readFileSync(full, 'utf8'),
  };
  const errors = [];
  const onError = (message, type) => errors.push({ message, type });
  const options = new CompilerOptions(path.resolve(inFile), [], false, onError, fileHandler);
  const source = fs.readFileSync(inFile, 'utf8').replace(/^\uFEFF/, '');
  const compiler = new Compiler(source, options);
  let story = null;
  try {
    story = compiler.Compile();
  } catch (e) {
    errors.push({ message: String(e && e.message ? e.message : e), type: 2 });
  }
  const fatal = errors.filter((e) => e.type === 2 || /ERROR/.test(String(e.message)));
  if (!story || fatal.length) return { json: null, errors };
  const w = new FloatKeepingWriter();
  story.ToJson(w);
  const text = w.toString().replace(new RegExp('"' + MARK + '(-?\\d+)"', 'g'), '$1.0');
  return { json: text, errors };
}

module.exports = { compile };

if (require.main === module) {
  const [inFile, outFile] = process.argv.slice(2);
  if (!inFile || !outFile) {
    console.error('usage: compile.js IN.ink OUT.json');
    process.exit(2);
  }
  const { json, errors } = compile(inFile);
  for (const e of errors) console.error(String(e.message));
  if (json === null) process.exit(1);
  fs.writeFileSync(outFile, json);
}
