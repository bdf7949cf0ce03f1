#pragma once
// The demo's memory scenes ("Memory_Bird", normal; "Memory_Hurtbody", framed): their objects come
// from content/scenes/<name>.json; the builder adds the thought display, whose line elements are
// interface objects that scene files do not describe yet, and binds the timeline's door track.

void RegisterMemoryScenes();
