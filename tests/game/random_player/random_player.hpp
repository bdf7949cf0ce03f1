#pragma once
// A seeded random player: the demo's scenes played in-process through the engine, headless at a
// fixed frame time, with the terminal player's keys chosen at random (taps, the labels of the
// targets on screen, held left/right scrubbing, the pause key, the keyboard's and the pad's
// navigation), language changes, and quitting and starting again from the slot at random points.
//
// A seed fails on an error log line, a softlock (nothing new on screen, no new target, scene or
// key for kSoftlockSeconds of game time while the player keeps giving input, before the scene has
// reached its end) or a slot that does not load at a start again. A crash fails the process that
// runs the seed (the runner gives every seed a process of its own).

#include <cstdint>
#include <string>
#include <vector>

namespace randomplayer {

inline constexpr float kSoftlockSeconds = 60.0f;

struct RunSettings {
    std::uint64_t seed = 1;
    std::string startScene;      // the scene every start of the program boots
    int frames = 3000;           // frames in all, over every start
    float dt = 0.05f;            // seconds per frame
    std::string contentDir;      // the demo's content folder
    std::string dataDir;         // the persistent data folder (the slot lives here); emptied first
    bool verbose = false;        // print what the player does
};

struct RunResult {
    bool ok = true;
    std::string failure;         // why it failed, with the frame
    int framesRun = 0;
    int starts = 0;              // starts of the program (1 + restarts)
    int endings = 0;             // times the scene reached its end
    int actions = 0;
    int openFaults = 0;          // error lines of faults known and not mended yet
    std::string firstOpenFault;
};

RunResult Play(const RunSettings& settings);

// The starting scenes: one name a line; blank lines and "#" comments skipped.
std::vector<std::string> ReadSceneList(const std::string& text);

}  // namespace randomplayer
