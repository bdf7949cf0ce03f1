// The last day, as far as the demo goes: the doctor's visit, then the diner.
VAR CARE = false
VAR metDoctor = false

⛺Checkpoint_Intro_001
🌲Screenplay_LastDay_001
Doctor : Good morning, Junon. ♪_01
⏸️
Junon : Is it morning already? ♪_02 -300
⌚ 500
🏃 0
🎵 Rain
🎵 Rain +2
🗻 3
👇 false
▶
🤸 1 0
Doctor : Listen to me, just this once. ♪_03 200
👇 true
🗝️ CARE
➕ CARE
🚪 TRUST_ME -2
☁️ Window
⌛
🚪 CARE
Junon : That door again. ♪_13
🏴
⏸️
🎥 1
🍉 1
🗑️ Rain icons/rain.png images/rain.png
🕶️
↪️ Diner
⛺Checkpoint_Doctor_001
Junon : The diner smells of coffee. ♪_04
🤸 0 0
⛅ I should call her. ♪_05
~ metDoctor = true
Doctor : Will you call her tonight? ♪_06
* [Yes ♪_07] -> call
* [Maybe, if I remember why ♪_08🔒4] -> remember
* [No ♪_09] -> nocall

=== call ===
⛺Checkpoint_Diner_002
Junon : I will call her tonight. ♪_10
-> leave

=== remember ===
Junon : I remember why I should. ♪_11
-> leave

=== nocall ===
Junon : Not tonight. ♪_12
-> leave

=== leave ===
💾 LastDay_Demo_End
-> END
