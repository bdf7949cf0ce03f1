VAR saw_bird = false
A bird on the fence, the morning we left.
☁️ bird
It never flew away while we watched.
