// The hoping door of the final choice.
I could still hope. ♪_01
🔑 3
-> END
