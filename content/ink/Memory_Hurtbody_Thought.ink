VAR saw_bird = false
{saw_bird:
    The bird again, even here. ♪_01
- else:
    Nothing moves between the pictures. ♪_02
}
⛐
