#pragma once
// Frame time of the current engine. Every value is fixed at the start of the frame from the dt given
// to Engine::Step; nothing here reads the wall clock.

#include <cstdint>

namespace engine {

class Time {
public:
    // Unscaled dt × scale.
    static float delta();
    static float unscaledDelta();
    // Sums of the scaled and unscaled deltas since the engine started (the engine has no other clock).
    static float now();
    static double nowAsDouble();
    static float unscaledNow();
    static double unscaledNowAsDouble();
    // Game time since the last single-mode scene load.
    static float sinceSceneLoad();
    // Frames begun; 1 during the first frame.
    static int frame();
    static float scale();
    // Takes effect from the next frame's delta. Negative values count as 0.
    static void SetScale(float scale);
};

}  // namespace engine
