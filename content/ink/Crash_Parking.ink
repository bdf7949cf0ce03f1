// The crash opened on its own, with no day before it (a start in this scene): the outro from the
// parking on, the what-happened door raised, then the timeline plays on to the slow-down window.
Junon : The road, the rain on the windscreen. ♪_01
Junon : Then the lights. ♪_02
☁️ WhatHappened
▶
-> END
