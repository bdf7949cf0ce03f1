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
#include "game/audio/audio_manager.hpp"
#include "game/audio/voiceline_player.hpp"
#include "game/core/stand_ins.hpp"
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

using AudioCueField = std::string Audio_Manager::*;
const std::vector<std::pair<const char*, AudioCueField>>& AudioCueFields() {
#define CUE(f) {#f, &Audio_Manager::f}
    static const std::vector<std::pair<const char*, AudioCueField>> fields = {
        CUE(OS_bootSound), CUE(OS_keyboardSound), CUE(OS_mouseClickSound), CUE(OS_binSound),
        CUE(OS_voicelineIDTest), CUE(OS_UITest), CUE(OS_otherTest), CUE(OS_finalChoice),
        CUE(OS_creditMusicAfterFade), CUE(OS_stopWritingSnapshot), CUE(ld_clickDialog), CUE(ld_clickThough),
        CUE(ld_hoverChoice), CUE(ld_clickChoice), CUE(ld_unlockChoice), CUE(ld_hoverThoughChoice),
        CUE(ld_clickThoughChoice), CUE(memory_clickThoughChoice), CUE(ld_clickThoughDoor),
        CUE(memory_clickThoughDoor), CUE(ld_hoverDoorAttack), CUE(memory_hoverDoorAttack),
        CUE(ld_hoverDoorLoop), CUE(memory_hoverDoorLoop), CUE(hoverItem), CUE(clickItem),
        CUE(memoriesLaunch), CUE(rewindCrashEvent), CUE(startMemories), CUE(startMemories_param),
        CUE(musicParam), CUE(memory_clickInMemory), CUE(memory_releaseInmemory),
        CUE(memory_transitionIntoMemory), CUE(memory_transitionInMemory), CUE(memory_finalTransition),
        CUE(memory_loopWoosh), CUE(memory_rewindWoosh), CUE(memory_firstVisitParam),
        CUE(memory_expositionParam), CUE(theNineMemories), CUE(trueSkarn), CUE(memorieSpeed),
        CUE(offsetLerpParam), CUE(goingSlowMo), CUE(hurtbodySnapShot), CUE(hurtbodyEvent),
        CUE(ui_clickOnStart), CUE(ui_clickOnResume), CUE(ui_clickOnElse), CUE(startCar),
        CUE(openingMusicParam), CUE(menuOSParam), CUE(slowMo), CUE(freezeTime), CUE(rewind),
        CUE(slowMoSoundscape), CUE(musicStateAt9), CUE(tm_event), CUE(tm_param),
    };
#undef CUE
    return fields;
}

std::shared_ptr<engine::TextAsset> Script(const std::string& folder, const std::string& name) {
    if (name.empty()) return nullptr;
    return engine::Resources::Load<engine::TextAsset>(folder + "/" + name);
}


// The audio service of the run: the first scene that builds one keeps it; later ones give way.
void BuildAudio(const nlohmann::json& audioData, const std::string& source) {
    if (Audio_Manager::instance) return;
    auto* holder = engine::Entity::Create("Audio_Manager");
    auto* player = holder->AddComponent<VoicelinePlayer>();
    Read(audioData, "voiceSnapshot", player->voiceSnapshot, source, "audio.");
    auto* audio = holder->AddComponent<Audio_Manager>();
    audio->voicelinePlayer = player;
    for (const auto& [key, field] : AudioCueFields()) Read(audioData, key, audio->*field, source, "audio.");
    Read(audioData, "eventWhoNeedToStop", audio->eventWhoNeedToStop, source, "audio.");
    Read(audioData, "musicWhoNeedToStop", audio->musicWhoNeedToStop, source, "audio.");
    Read(audioData, "voicelineFinalID1", audio->voicelineFinalID1, source, "audio.");
    Read(audioData, "voicelineFinalID2", audio->voicelineFinalID2, source, "audio.");
    Read(audioData, "voicelineFinalID3", audio->voicelineFinalID3, source, "audio.");
    Read(audioData, "voicelineFinalID_Validate", audio->voicelineFinalID_Validate, source, "audio.");
    Read(audioData, "chanceOfhavingALine", audio->chanceOfhavingALine, source, "audio.");
    if (audioData.contains("allPausePair")) {
        const auto& pairs = audioData.at("allPausePair");
        if (!pairs.is_array()) BadField(source, "audio.allPausePair", "must be a list");
        else
            for (const auto& pair : pairs) {
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                    BadField(source, "audio.allPausePair", "entries are [pause id, resume id]");
                    continue;
                }
                audio->allPausePair.push_back({pair[0].get<std::string>(), pair[1].get<std::string>(), false});
            }
    }
    // The remarks' dialogue box lives with the service, so it outlives the scenes it speaks over.
    auto* box = engine::Entity::Create("PauseRemarks");
    box->transform()->SetParent(holder->transform());
    auto* dial = box->AddComponent<Dialog_Manager>();
    dial->unscaledTime = true;
    audio->dial = dial;
    Read(audioData, "pathStart", audio->pathStart, source, "audio.");
    audio->LoadAllDuration();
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

    BuildAudio(audioData, source);

    auto* ui = engine::Entity::Create("UI_Manager")->AddComponent<UI_Manager>();
    Read(uiData, "dialogFadeDuration", ui->dialogFadeDuration, source, "ui.");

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
