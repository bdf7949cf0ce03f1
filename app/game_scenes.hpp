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
// Tells the player the chapter and, once an ending's credits have rolled, the end of the demo;
// gives the terminal what the game picks by a tap and hides the scene while the menu covers it.
void ConnectGameToPlayer(engine::Engine& eng, Player& player);
// The program's first scene: it makes the platform object (kept for the whole run) and loads
// `gameScene` once the stored save image is loaded.
inline constexpr const char* kPlatformStartScene = "PlatformStart";
void RegisterPlatformStart(engine::Engine& eng, const std::string& gameScene);
// The scene the program boots when no scene is asked for.
std::string DefaultGameScene();

}  // namespace app
