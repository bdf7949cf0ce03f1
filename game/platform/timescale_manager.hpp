#pragma once
// The one writer of the engine's time scale: the game's own factor (0 paused, 1 playing) times the
// platform's factor, so a platform dialog stops time without touching the game's pause state.

namespace Durvik::Porting {

class TimescaleManager {
public:
    static inline float gameTimescale = 1.0f;

    static float timeScale() { return gameTimescale; }
    // Stores the game factor and refreshes at once.
    static void timeScale(float value);
    // Engine time scale = platform factor × game factor.
    static void Refresh();
    // Start-up: factor 1, and Refresh joins the current engine's per-frame update phase.
    static void Initialize();
};

}  // namespace Durvik::Porting
