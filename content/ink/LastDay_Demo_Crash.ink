// The lock door of ALL_OR_NOTHING, which the crash opens. Without its key the day leaves for the
// crash, whose outro is the rest of this script (replayed there line by line, so nothing before the
// leaving may depend on the day's variables); with it, the day goes through and on to the bedroom.
VAR ALL_OR_NOTHING = false

➕ ALL_OR_NOTHING
🚪 ALL_OR_NOTHING
{ALL_OR_NOTHING: -> through}
Junon : Something is missing. Something before the rain. ♪_01
↪️ ParkingOutro
Junon : The road, the rain on the windscreen. ♪_02
Junon : Then the lights. ♪_03
☁️ WhatHappened
▶
-> END

=== through ===
Junon : The bird on the fence. I remember it now. ♪_04
↪️ Bedroom
-> END
