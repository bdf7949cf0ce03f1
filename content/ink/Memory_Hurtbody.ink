VAR saw_bird = false
One picture, then the next, then the next.
☁️ picture
The flash stays on your face.
