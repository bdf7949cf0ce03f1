// The last day, as far as the demo goes: the doctor's visit, then the diner.
VAR CARE = false
VAR metDoctor = false

⛺Checkpoint_Intro_001
🌲Screenplay_LastDay_001
🎥 2 1
Doctor : Good morning, Junon. ♪_01
⏸️
Junon : Is it morning already? ♪_02 -300
⌚ 500
🏃 0
🤸 1 -2
🎵 Rain
🎵 Rain +2
🗻 3
👇 false
▶
Doctor : Listen to me, just this once. ♪_03 200
👇 true
🗝️ CARE
➕ CARE
⌛
🚪 CARE
Junon : That door again. ♪_06
☁️ Window
🏴
⏸️
🍉 1
🗑️ Rain icons/rain.png images/rain.png
🕶️
↪️ Diner
⛺Checkpoint_Doctor_001
Junon : The diner smells of coffee. ♪_04
⛅ I should call her. ♪_05
~ metDoctor = true
💾 LastDay_Demo_End
