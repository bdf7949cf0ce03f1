VAR saw_bird = false
{saw_bird: The bird again, even here.|Nothing moves between the pictures.}
⛐
