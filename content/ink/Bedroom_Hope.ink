// The hoping door of the final choice.
I could still hope.
🔑 3
-> END
