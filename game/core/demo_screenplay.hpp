#pragma once
// The program's one screenplay until the menu creates them: a fixed save slot, kept in the save
// image in the persistent data folder, so that a second start continues at its last checkpoint.

#include <cstdint>

namespace engine {
class Engine;
}

namespace DemoScreenplay {

// The slot the menu's first new screenplay would take.
inline constexpr std::int32_t kSlot = 2;

// Loads the save image (call before the first scene boots: the scene hubs read the options from
// it) and, each frame, stores the image when it changed; at the first frame the slot is continued
// when it holds a checkpoint, else made afresh.
void Keep(engine::Engine& eng);

// The first-frame step on its own: puts the slot into the game state, or creates it.
void ContinueOrCreate();

}  // namespace DemoScreenplay
