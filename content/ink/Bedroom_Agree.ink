// The agreeing door of the final choice.
I could say yes.
🔑 2
-> END
