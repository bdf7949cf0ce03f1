#!/usr/bin/env node
// The same measurements as ink_bench, with the inkjs runtime on node (the reference for ratios).
// usage: node bench_inkjs.js STORY.json   -> prints one JSON object
'use strict';
const fs = require('fs');
const path = require('path');
const { Story } = require(require.resolve('inkjs/full', { paths: [path.join(__dirname, '../../tools/ink')] }));

const json = fs.readFileSync(process.argv[2] || path.join(__dirname, 'large_story.json'), 'utf8');

function playToEnd(s) {
  let lines = 0;
  for (;;) {
    while (s.canContinue) { s.Continue(); ++lines; }
    if (s.currentChoices.length === 0) break;
    s.ChooseChoiceIndex(0);
  }
  return lines;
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

timeIt(3, () => { const s = new Story(json); s.Continue(); });  // warm up
const loadMs = timeIt(15, () => { const s = new Story(json); s.Continue(); });
const story = new Story(json);
let lines = 0;
const playMs = timeIt(7, () => { story.ResetState(); lines = playToEnd(story); });
const replay = (text) => () => {
  const s = new Story(text);
  for (let c = 0; c < 200; ++c) {
    while (s.canContinue) s.Continue();
    s.ChooseChoiceIndex(0);
  }
  for (let n = 0; n < 10 && s.canContinue; ++n) s.Continue();
};
const replayMs = timeIt(9, replay(json));
const dialogue = fs.readFileSync(path.join(__dirname, 'dialogue_story.json'), 'utf8');
const replayDialogueMs = timeIt(15, replay(dialogue));
console.log(JSON.stringify({ load_ms: loadMs, play_ms: playMs, lines, lines_per_s: lines / (playMs / 1000), replay_ms: replayMs, replay_dialogue_ms: replayDialogueMs }));
