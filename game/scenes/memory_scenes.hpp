#pragma once
// The demo's memory scenes ("Memory_Bird", normal; "Memory_Hurtbody", framed) and its two hubs (the
// crash and the bedroom): their objects come from content/scenes/<name>.json; the builders add what
// the files cannot say yet (interface objects, the memory texts, the timeline's bindings).

void RegisterMemoryScenes();
