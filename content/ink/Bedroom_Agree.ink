// The agreeing door of the final choice.
I could say yes. ♪_01
🔑 2
-> END
