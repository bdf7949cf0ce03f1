#include "game/narrative/last_day_scene.hpp"

#include "engine/core/application.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/player_input.hpp"
#include "game/core/control_management.hpp"
#include "game/core/enums.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/stand_ins.hpp"
#include "game/interface/in_game_interface.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/story_manager.hpp"

namespace {

const char* const kSceneFile = "Tusquel-redoProto";

void BadField(const std::string& source, const std::string& field, const std::string& why) {
    engine::Log::Error("Scene data \"" + source + "\": \"" + field + "\" " + why);
}

template <class T>
void Read(const nlohmann::json& obj, const char* key, T& out, const std::string& source, const std::string& path) {
    if (!obj.contains(key)) return;
    try {
        out = obj.at(key).get<T>();
    } catch (const nlohmann::json::exception&) {
        BadField(source, path + key, "has the wrong type");
    }
}

std::shared_ptr<engine::TextAsset> Script(const std::string& folder, const std::string& name) {
    if (name.empty()) return nullptr;
    return engine::Resources::Load<engine::TextAsset>(folder + "/" + name);
}

}  // namespace

void BuildLastDayScene(const nlohmann::json& data, const std::string& source) {
    const nlohmann::json empty = nlohmann::json::object();
    auto section = [&](const char* key) -> const nlohmann::json& {
        if (!data.contains(key)) return empty;
        if (!data.at(key).is_object()) {
            BadField(source, key, "must be an object");
            return empty;
        }
        return data.at(key);
    };
    const auto& hubData = section("hub");
    const auto& storyData = section("story");
    const auto& audioData = section("audio");
    const auto& uiData = section("ui");

    auto* hubObject = engine::Entity::Create(hubData.value("name", std::string("GameManager")));
    auto* hub = hubObject->AddComponent<GameManager>();
    hub->currentType = GameManager::sceneType::LastDay;
    Read(hubData, "path", hub->path, source, "hub.");

    auto* audio = engine::Entity::Create("Audio_Manager")->AddComponent<Audio_Manager>();
    if (audioData.contains("voiceLineLengths")) {
        const auto& lengths = audioData.at("voiceLineLengths");
        if (!lengths.is_object()) BadField(source, "audio.voiceLineLengths", "must be an object of numbers");
        else
            for (auto it = lengths.begin(); it != lengths.end(); ++it) {
                if (it->is_number()) audio->voiceLineLengths[it.key()] = it->get<float>();
                else BadField(source, "audio.voiceLineLengths." + it.key(), "must be a number");
            }
    }

    auto* ui = BuildInGameInterface(uiData, source);

    auto* staging = engine::Entity::Create("Staging");
    auto* timeline = staging->AddComponent<Timeline_Manager>();
    auto* camera = staging->AddComponent<Camera_Manager>();
    auto* animation = staging->AddComponent<CharacterAnimation_Manager>();
    auto* segments = staging->AddComponent<Segment_Manager>();

    auto* story = engine::Entity::Create("Story_Manager")->AddComponent<Story_Manager>();
    std::string start, realStart;
    Read(storyData, "startText", start, source, "story.");
    Read(storyData, "real_StartText", realStart, source, "story.");
    story->startText = Script(hub->path, start);
    story->real_StartText = Script(hub->path, realStart);
    Read(storyData, "defaultPauseAfterVoiceline", story->defaultPauseAfterVoiceline, source, "story.");
    Read(storyData, "unskippablityTiming", story->unskippablityTiming, source, "story.");
    if (storyData.contains("currentVariable")) {
        const auto& vars = storyData.at("currentVariable");
        if (!vars.is_array()) BadField(source, "story.currentVariable", "must be a list");
        else
            for (const auto& v : vars) {
                if (!v.is_object() || !v.contains("id") || !v.at("id").is_string()) {
                    BadField(source, "story.currentVariable", "entries need a text \"id\"");
                    continue;
                }
                story->currentVariable->push_back({v.at("id").get<std::string>(), v.value("value", false)});
            }
    }

    auto* cursor = engine::Entity::Create("Cursor");
    cursor->AddComponent<ControlManagement>();
    auto* player = cursor->AddComponent<engine::PlayerInput>();
    player->SetActions(ControlManagement::EnsureActions());
    player->defaultActionMap = "Player";

    hub->ui_manager = ui;
    hub->story_manager = story;
    hub->timeline_manager = timeline;
    hub->camera_manager = camera;
    hub->preset_manager = animation;
    hub->segment_manager = segments;
}

void BuildLastDaySceneFromFile(const std::string& sceneName) {
    const std::string file = engine::Application::contentPath() + "/scenes/" + sceneName + ".json";
    auto text = engine::File::ReadAllText(file);
    if (!text) {
        engine::Log::Error("Scene data \"" + file + "\" is missing");
        BuildLastDayScene(nlohmann::json::object(), file);
        return;
    }
    nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        engine::Log::Error("Scene data \"" + file + "\" is not a JSON object");
        data = nlohmann::json::object();
    }
    BuildLastDayScene(data, file);
}

void RegisterLastDayScene() {
    engine::Scenes::RegisterBuilder(kSceneFile, [](engine::Scene) { BuildLastDaySceneFromFile(kSceneFile); });
}
