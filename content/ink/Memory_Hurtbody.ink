VAR saw_bird = false
☁️ picture
One picture, then the next, then the next.
The flash stays on your face.
