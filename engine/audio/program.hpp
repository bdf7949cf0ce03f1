#pragma once
// The program's one middleware system: the program makes it before its first scene, with the
// output it chose (the audio device, a WAV file or the null sink), and shuts it down after the
// last frame. Game code reaches it here; it is none where no program made one (tests make their
// own).

namespace engine::audio {

class System;

System* programSystem();
// The program's call; none clears it.
void setProgramSystem(System* system);

}  // namespace engine::audio
