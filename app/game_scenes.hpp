#pragma once
// The game's scenes in the program: their registration, and what the player is told of the game.

#include <string>

namespace engine {
class Engine;
}

namespace app {

class Player;

// Registers the game's scene builders and sets the build list in scene order.
void RegisterGameScenes(engine::Engine& eng);
// Tells the player the chapter and the end of the demo, and shows the interface stand-in's lines
// on screen.
void ConnectGameToPlayer(engine::Engine& eng, Player& player);
// The scene the program boots when no scene is asked for.
std::string DefaultGameScene();

}  // namespace app
