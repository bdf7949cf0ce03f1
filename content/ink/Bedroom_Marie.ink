// The bedroom: the cross alone, then everything but the car key, then the key, then the choice.
// The script holds (⏸️) while a memory runs; the return from one lets it go on.
⛺Checkpoint_Marie_001
Marie : You are awake. Good. ♪_01
Marie : Look around you. Start with the cross. ♪_02
☁️ crucifix
⏸️
⛺Checkpoint_Marie_003
Marie : Now the rest of it. All of it. ♪_03
☁️ your_fault
⏸️
⛺Checkpoint_Marie_005
Marie : And the key. You know which one. ♪_04
⛺Checkpoint_Marie_006
Marie : So. What will you do? ♪_05
☁️ refuse
☁️ agree
☁️ hope
⌛
* [Refuse ♪_09] -> refuse
* [Agree ♪_10] -> agree
* [Hope ♪_11] -> hope

=== refuse ===
Junon : No. Not like this. ♪_06
-> END

=== agree ===
Junon : Yes. Let us go. ♪_07
-> END

=== hope ===
Junon : Maybe tomorrow will be kinder. ♪_08
-> END
