#pragma once
// The scene builder of the last day ("Tusquel-redoProto"): its hub, its main story and the objects
// they talk to, made from the scene data in content/scenes/.

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

// Scene data that cannot be used; the message names the file and every bad field.
class SceneDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the scene's objects from its data. Bad data (a field of the wrong kind or out of range, a
// script that does not exist) or a bad input description throws before anything is made, so the
// scene is never half built; the engine reports it and leaves the scene empty.
void BuildLastDayScene(const nlohmann::json& data, const std::string& source);
// Reads content/scenes/<sceneName>.json and builds the scene from it; a missing or unreadable file
// throws SceneDataError.
void BuildLastDaySceneFromFile(const std::string& sceneName);
// Registers "Tusquel-redoProto" with the scene manager.
void RegisterLastDayScene();
