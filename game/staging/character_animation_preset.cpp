/*
 * Turns a JSON resource into a character animation preset and resolves its clip names against one
 * controller while reading. Load gives the path to the resource layer with ReadPreset as the
 * parser, then fills in a missing name. ReadPreset loads the controller first, then matches the
 * keys of the object against tables of member pointers. Wrong data leaves through Fail as an
 * exception, so a half-filled preset is not returned.
 */
#include "game/staging/character_animation_preset.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/resources.hpp"

namespace CharacterAnimation {

namespace {

using json = nlohmann::json;
using Preset = CharacterAnimation_Preset;

[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& why) {
    throw std::runtime_error(file + ": " + field + " " + why);
}

}  // namespace

std::shared_ptr<Preset> ReadPreset(const json& data, const std::string& file) {
    if (!data.is_object()) Fail(file, "(top level)", "is not an object");
    // The controller is fetched before the loop because clip keys need it, and the loop can meet
    // them first: the JSON library's default object iterates in key order, so "bodyClipToPlay"
    // comes ahead of "controller".
    auto it = data.find("controller");
    if (it == data.end() || !it->is_string()) Fail(file, "controller", "must name the character's controller");
    std::shared_ptr<engine::AnimatorController> controller;
    // A load error is thrown again through Fail, so that the message names the preset that asked
    // for the controller as well as the cause.
    try {
        controller = engine::AssetKind<engine::AnimatorController>::Load(it->get<std::string>());
    } catch (const std::exception& e) {
        Fail(file, "controller", std::string("cannot be loaded: ") + e.what());
    }
    // A key that the JSON leaves out keeps the default of the class, for example 4 for
    // bodyStepBySecond.
    auto p = std::make_shared<Preset>();
    // Each row ties a JSON key to a member, so a new field of a listed type needs only a row here.
    // A field of another type needs its own branch in the loop.
    const struct {
        const char* key;
        bool Preset::*flag;
    } flags[] = {{"BodyOverride", &Preset::BodyOverride},         {"BreathOverride", &Preset::BreathOverride},
                 {"ExpressionOverride", &Preset::ExpressionOverride}, {"BlinkOverride", &Preset::BlinkOverride},
                 {"EyeMovementOverride", &Preset::EyeMovementOverride}};
    const struct {
        const char* key;
        float Preset::*value;
    } floats[] = {{"bodyIntensity", &Preset::bodyIntensity},   {"breathIntensity", &Preset::breathIntensity},
                  {"breathSpeed", &Preset::breathSpeed},       {"expressionIntensity", &Preset::expressionIntensity},
                  {"expressionSpeed", &Preset::expressionSpeed}, {"blinkIntensity", &Preset::blinkIntensity},
                  {"blinkSpeed", &Preset::blinkSpeed},         {"eyeMoveIntensity", &Preset::eyeMoveIntensity},
                  {"eyeMoveSpeed", &Preset::eyeMoveSpeed}};
    const struct {
        const char* key;
        std::shared_ptr<engine::AnimationClip> Preset::*clip;
    } clips[] = {{"bodyClipToPlay", &Preset::bodyClipToPlay},
                 {"expressClipToPlay", &Preset::expressClipToPlay},
                 {"expressClipMOToPlay", &Preset::expressClipMOToPlay}};
    for (const auto& [key, value] : data.items()) {
        if (key == "controller") continue;
        if (key == "name") {
            if (!value.is_string()) Fail(file, key, "must be a string");
            p->name = value.get<std::string>();
            continue;
        }
        // A value written as 4.0 is refused too, since the parser stores it as a floating-point
        // number.
        if (key == "bodyStepBySecond") {
            if (!value.is_number_integer()) Fail(file, key, "must be a whole number");
            p->bodyStepBySecond = value.get<std::int32_t>();
            continue;
        }
        bool known = false;
        for (const auto& f : flags)
            if (key == f.key) {
                if (!value.is_boolean()) Fail(file, key, "must be true or false");
                (*p).*(f.flag) = value.get<bool>();
                known = true;
            }
        for (const auto& f : floats)
            if (key == f.key) {
                if (!value.is_number()) Fail(file, key, "must be a number");
                (*p).*(f.value) = value.get<float>();
                known = true;
            }
        for (const auto& c : clips)
            if (key == c.key) {
                if (!value.is_string()) Fail(file, key, "must name a clip");
                auto clip = controller->FindClip(value.get<std::string>());
                if (!clip) Fail(file, key, "names no clip of " + it->get<std::string>() + ": " + value.get<std::string>());
                (*p).*(c.clip) = std::move(clip);
                known = true;
            }
        // No table knew the key. A misspelt field stops the load here instead of quietly keeping
        // its default.
        if (!known) Fail(file, key, "is no field of a preset");
    }
    return p;
}

}  // namespace CharacterAnimation

std::shared_ptr<CharacterAnimation::CharacterAnimation_Preset>
engine::AssetKind<CharacterAnimation::CharacterAnimation_Preset>::Load(const std::string& path) {
    auto preset = Resources::LoadFromJson<CharacterAnimation::CharacterAnimation_Preset>(path, &CharacterAnimation::ReadPreset);
    // The fallback name is the last part of the path with its extension: "a/b.json" gives
    // "b.json". Without a slash, npos + 1 wraps to 0 and the whole path is used.
    if (preset && preset->name.empty()) preset->name = path.substr(path.find_last_of('/') + 1);
    return preset;
}
