#pragma once
// A fixed screenplay for runs that start in a game scene rather than in the menu (the random
// players, the frame bench): a save slot in the save image, which the platform keeps in the
// persistent data folder, so that a second run continues at its last checkpoint. The program itself
// leaves screenplays to the menu.

#include <cstdint>

namespace engine {
class Engine;
}

namespace DemoScreenplay {

// The slot the menu's first new screenplay would take.
inline constexpr std::int32_t kSlot = 2;

// At the first frame with a game state, once the platform's stored image is in the file table, the
// slot is continued when it holds a checkpoint, else made afresh.
void Keep(engine::Engine& eng);

// The first-frame step on its own: puts the slot into the game state, or creates it. When the
// slot's checkpoint belongs to another of the story's scenes, it asks for that scene, as the menu's
// continue would have, and returns false: called again once that scene is active (before it
// starts), it hands the slot over there.
bool ContinueOrCreate();

}  // namespace DemoScreenplay
