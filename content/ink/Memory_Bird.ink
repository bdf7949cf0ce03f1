// The door comes first: a memory entered past its first pass (from the bedroom) reads one line and
// waits for its door, which must already be there.
VAR saw_bird = false
☁️ bird
A bird on the fence, the morning we left. ♪_01
It never flew away while we watched. ♪_02
