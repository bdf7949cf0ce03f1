#pragma once
// Frame time of the current engine. Every value is fixed at the start of the frame from the dt given
// to Engine::Step; nothing here reads the wall clock.

#include <cstdint>

namespace engine {

class Time {
public:
    // Unscaled dt × timeScale.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Sums of the scaled and unscaled deltas since the engine started.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // The unscaled time (the engine has no other clock).
    static float realtimeSinceStartup();
    // Game time since the last single-mode scene load.
    static float timeSinceLevelLoad();
    // Frames begun; 1 during the first frame.
    static int frameCount();
    static float timeScale();
    // Takes effect from the next frame's deltaTime. Negative values count as 0.
    static void SetTimeScale(float scale);
};

}  // namespace engine
