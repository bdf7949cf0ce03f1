#!/usr/bin/env node
// The replay of bench_replay.cpp with the inkjs runtime on node: the story made from the JSON, the
// 200 recorded choices taken with the variables recorded at each, then the recorded lines.
// usage: node bench_replay_inkjs.js last_day.json   -> prints one JSON object
'use strict';
const fs = require('fs');
const path = require('path');
const { Story } = require(require.resolve('inkjs/full', { paths: [path.join(__dirname, '../../tools/ink')] }));

const json = fs.readFileSync(process.argv[2] || path.join(__dirname, 'last_day.json'), 'utf8');
const kSteps = 200;
const kLines = 3;

// The global variables, in declaration order, from the script's declarations.
const decl = json.slice(json.indexOf('"global decl"'));
const names = [...decl.slice(0, decl.indexOf('"end"')).matchAll(/"VAR=":"([^"]+)"/g)].map((m) => m[1]);

// The position, taken by a live run with the same choices as the C++ side.
const live = new Story(json);
const choices = [];
const snapshots = [];
for (let i = 0; i < kSteps; ++i) {
  live.ContinueMaximally();
  const n = live.currentChoices.length;
  const choice = (i % 7 === 6 && n > 2) ? 2 : i % 2;
  live.ChooseChoiceIndex(choice);
  choices.push(choice);
  const table = [];
  for (const name of names) table.push([name, live.variablesState.$(name)]);
  snapshots.push(table);
}

function replay() {
  const s = new Story(json);
  for (let i = 0; i < kSteps; ++i) {
    s.ContinueMaximally();
    for (const [name, value] of snapshots[i]) s.variablesState.$(name, value);
    s.ChooseChoiceIndex(choices[i]);
  }
  for (let n = 0; n < kLines && s.canContinue; ++n) s.Continue();
  return s;
}

function timeIt(runs, fn) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const t0 = process.hrtime.bigint();
    fn();
    times.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

timeIt(5, replay);  // warm up
console.log(JSON.stringify({ replay_ms: timeIt(31, replay) }));
