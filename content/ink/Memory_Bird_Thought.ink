VAR saw_bird = false
~ saw_bird = true
You said it was waiting for us.
Maybe it was.
⛐
