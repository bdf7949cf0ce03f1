VAR saw_bird = false
☁️ bird
A bird on the fence, the morning we left.
It never flew away while we watched.
