// The end of the demo day.
VAR metDoctor = false
VAR CARE = false

Doctor : We will talk again tomorrow. ♪_01
⛐
{CARE: Junon : I remember now. ♪_03}
Junon : Tomorrow, then. ♪_02
💾 LastDay_Demo_Crash
