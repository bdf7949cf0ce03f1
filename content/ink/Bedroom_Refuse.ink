// The refusing door of the final choice.
I could say no. ♪_01
🔑 1
-> END
