// The door comes first: a memory entered past its first pass (from the bedroom) reads one line and
// waits for its door, which must already be there.
VAR saw_bird = false
☁️ picture
One picture, then the next, then the next. ♪_01
The flash stays on your face. ♪_02
