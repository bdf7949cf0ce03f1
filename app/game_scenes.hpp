#pragma once
// The game's scenes in the program: their registration and the terminal front end of the story.

#include <string>

namespace engine {
class Engine;
}

namespace app {

// Registers the game's scene builders, sets the build list in scene order, and hooks the terminal:
// a key press taps, and each line the story shows is printed.
void RegisterGameScenes(engine::Engine& eng);
// The scene the program boots when no scene is asked for.
std::string DefaultGameScene();

}  // namespace app
