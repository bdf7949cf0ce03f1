#pragma once
// The display the game shows on: the size cameras without a target texture render at, the
// resolutions it offers and the window mode. Headless, so everything is set, not detected;
// 1920 x 1080 full screen until told otherwise.

#include <vector>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    bool operator==(const Resolution&) const = default;
};

struct Screen {
    static int width();
    static int height();
    // Sizes below 1 pixel count as 1.
    static void SetResolution(int width, int height);
    static void SetResolution(int width, int height, bool fullScreen);
    static Resolution currentResolution();
    // What the display offers, smallest first; by default only the current size.
    static std::vector<Resolution> resolutions();
    static void SetAvailableResolutions(std::vector<Resolution> list);
    static bool fullScreen();
    static void SetFullScreen(bool value);
    // Seconds of inactivity before the device dims the screen; -1 never, -2 the system setting.
    static inline int sleepTimeout = -2;
};

}  // namespace engine
