// The refusing door of the final choice.
I could say no.
🔑 1
-> END
