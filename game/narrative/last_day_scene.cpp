#include "game/narrative/last_day_scene.hpp"

#include <map>
#include <optional>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/files.hpp"
#include "engine/core/json_fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/player_input.hpp"
#include "game/core/control_management.hpp"
#include "game/core/enums.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/stand_ins.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/story_manager.hpp"

namespace {

const char* const kSceneFile = "Tusquel-redoProto";

// Everything the scene data says, read and checked before any object is made.
struct LastDayData {
    std::string hubName = "GameManager";
    std::string hubPath;
    std::map<std::string, float> voiceLineLengths;
    std::optional<float> dialogFadeDuration, defaultPauseAfterVoiceline, unskippablityTiming;
    std::shared_ptr<engine::TextAsset> startText, realStartText;
    std::vector<StoryVariable> currentVariable;
};

// Collects what is wrong with the data, each naming the file and the field.
class Checker {
public:
    explicit Checker(const std::string& source) : source_(source) {}

    void Bad(const std::string& field, const std::string& why) {
        problems_.push_back("Scene data \"" + source_ + "\": \"" + field + "\" " + why);
    }
    const std::vector<std::string>& problems() const { return problems_; }

    const nlohmann::json& Section(const nlohmann::json& data, const char* key) {
        static const nlohmann::json empty = nlohmann::json::object();
        if (!data.contains(key)) return empty;
        if (!data.at(key).is_object()) {
            Bad(key, "must be an object");
            return empty;
        }
        return data.at(key);
    }
    void Text(const nlohmann::json& obj, const char* key, const std::string& field, std::string& out) {
        if (!obj.contains(key)) return;
        if (!obj.at(key).is_string()) return Bad(field, "must be a text");
        out = obj.at(key).get<std::string>();
    }
    // A number of seconds a float holds (narrowing a larger one is undefined), not negative unless
    // the field allows it.
    std::optional<float> Seconds(const nlohmann::json& value, const std::string& field, bool mayBeNegative) {
        const char* why = nullptr;
        if (!value.is_number()) why = "must be a number";
        else if (!engine::json_fields::FitsFloat(value)) why = "is out of range";
        else if (!mayBeNegative && value.get<double>() < 0) why = "must not be negative";
        if (why) {
            Bad(field, why);
            return std::nullopt;
        }
        return value.get<float>();
    }
    void Seconds(const nlohmann::json& obj, const char* key, const std::string& field, bool mayBeNegative,
                 std::optional<float>& out) {
        if (obj.contains(key)) out = Seconds(obj.at(key), field, mayBeNegative);
    }

private:
    std::string source_;
    std::vector<std::string> problems_;
};

LastDayData ReadLastDayData(const nlohmann::json& data, const std::string& source) {
    Checker check(source);
    LastDayData out;
    if (!data.is_object()) {
        check.Bad("(root)", "must be an object");
        throw SceneDataError(check.problems().front());
    }
    const auto& hubData = check.Section(data, "hub");
    const auto& storyData = check.Section(data, "story");
    const auto& audioData = check.Section(data, "audio");
    const auto& uiData = check.Section(data, "ui");

    check.Text(hubData, "name", "hub.name", out.hubName);
    check.Text(hubData, "path", "hub.path", out.hubPath);

    if (audioData.contains("voiceLineLengths")) {
        const auto& lengths = audioData.at("voiceLineLengths");
        if (!lengths.is_object()) check.Bad("audio.voiceLineLengths", "must be an object of numbers");
        else
            for (auto it = lengths.begin(); it != lengths.end(); ++it)
                if (auto seconds = check.Seconds(*it, "audio.voiceLineLengths." + it.key(), false))
                    out.voiceLineLengths[it.key()] = *seconds;
    }
    check.Seconds(uiData, "dialogFadeDuration", "ui.dialogFadeDuration", false, out.dialogFadeDuration);

    // A script named must exist: a story that starts on nothing would only show the end.
    auto script = [&](const char* key, std::shared_ptr<engine::TextAsset>& to) {
        std::string name;
        check.Text(storyData, key, std::string("story.") + key, name);
        if (name.empty()) return;
        to = engine::Resources::Load<engine::TextAsset>(out.hubPath + "/" + name);
        if (!to) check.Bad(std::string("story.") + key, "names no ink script in " + out.hubPath);
    };
    script("startText", out.startText);
    script("real_StartText", out.realStartText);
    check.Seconds(storyData, "defaultPauseAfterVoiceline", "story.defaultPauseAfterVoiceline", true,
                  out.defaultPauseAfterVoiceline);
    check.Seconds(storyData, "unskippablityTiming", "story.unskippablityTiming", true, out.unskippablityTiming);
    if (storyData.contains("currentVariable")) {
        const auto& vars = storyData.at("currentVariable");
        if (!vars.is_array()) check.Bad("story.currentVariable", "must be a list");
        else
            for (std::size_t i = 0; i < vars.size(); ++i) {
                const auto& v = vars[i];
                const std::string field = "story.currentVariable[" + std::to_string(i) + "]";
                if (!v.is_object() || !v.contains("id") || !v.at("id").is_string()) {
                    check.Bad(field, "needs a text \"id\"");
                    continue;
                }
                if (v.contains("value") && !v.at("value").is_boolean()) {
                    check.Bad(field + ".value", "must be true or false");
                    continue;
                }
                out.currentVariable.push_back({v.at("id").get<std::string>(), v.value("value", false)});
            }
    }
    if (!check.problems().empty()) {
        std::string all;
        for (const auto& p : check.problems()) all += (all.empty() ? "" : "; ") + p;
        throw SceneDataError(all);
    }
    return out;
}

}  // namespace

void BuildLastDayScene(const nlohmann::json& data, const std::string& source) {
    const LastDayData d = ReadLastDayData(data, source);
    // The input description is content too: read before anything is made, so a bad one leaves
    // nothing half built.
    auto& actions = ControlManagement::EnsureActions();

    auto* hubObject = engine::Entity::Create(d.hubName);
    auto* hub = hubObject->AddComponent<GameManager>();
    hub->currentType = GameManager::sceneType::LastDay;
    hub->path = d.hubPath;

    auto* audio = engine::Entity::Create("Audio_Manager")->AddComponent<Audio_Manager>();
    audio->voiceLineLengths = d.voiceLineLengths;

    auto* ui = engine::Entity::Create("UI_Manager")->AddComponent<UI_Manager>();
    if (d.dialogFadeDuration) ui->dialogFadeDuration = *d.dialogFadeDuration;

    auto* staging = engine::Entity::Create("Staging");
    auto* timeline = staging->AddComponent<Timeline_Manager>();
    auto* camera = staging->AddComponent<Camera_Manager>();
    auto* animation = staging->AddComponent<CharacterAnimation_Manager>();
    auto* segments = staging->AddComponent<Segment_Manager>();

    auto* story = engine::Entity::Create("Story_Manager")->AddComponent<Story_Manager>();
    story->startText = d.startText;
    story->real_StartText = d.realStartText;
    if (d.defaultPauseAfterVoiceline) story->defaultPauseAfterVoiceline = *d.defaultPauseAfterVoiceline;
    if (d.unskippablityTiming) story->unskippablityTiming = *d.unskippablityTiming;
    for (const auto& v : d.currentVariable) story->currentVariable->push_back(v);

    auto* cursor = engine::Entity::Create("Cursor");
    cursor->AddComponent<ControlManagement>();
    auto* player = cursor->AddComponent<engine::PlayerInput>();
    player->SetActions(actions);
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
    const auto text = engine::File::Read(file);
    if (!text.ok()) throw SceneDataError("Scene data " + text.error);
    nlohmann::json data = nlohmann::json::parse(text.bytes.begin(), text.bytes.end(), nullptr, false);
    if (data.is_discarded()) throw SceneDataError("Scene data \"" + file + "\" is not valid JSON");
    BuildLastDayScene(data, file);
}

void RegisterLastDayScene() {
    engine::Scenes::RegisterBuilder(kSceneFile, [](engine::Scene) { BuildLastDaySceneFromFile(kSceneFile); });
}
