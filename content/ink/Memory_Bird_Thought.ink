VAR saw_bird = false
~ saw_bird = true
You said it was waiting for us. ♪_01
Maybe it was. ♪_02
⛐
