#pragma once
// The scene builder of the last day ("Tusquel-redoProto"): its hub, its main story and the objects
// they talk to, made from the scene data in content/scenes/.

#include <string>

#include <nlohmann/json.hpp>

// Builds the scene's objects from its data; a bad field is an error line naming the file and the
// field, and the scene is built with the defaults for it.
void BuildLastDayScene(const nlohmann::json& data, const std::string& source);
// Reads content/scenes/<sceneName>.json and builds the scene from it.
void BuildLastDaySceneFromFile(const std::string& sceneName);
// Registers "Tusquel-redoProto" with the scene manager.
void RegisterLastDayScene();
