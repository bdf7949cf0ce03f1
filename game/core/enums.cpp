/*
 * Turns enumeration values into text and back-end scene names for the tables and templates of the
 * header. The two helpers do the parts of FlagUtils that need no template, while SceneIndex maps a
 * scene to the name it is loaded by.
 */
#include "game/core/enums.hpp"

#include "engine/core/strings.hpp"
#include "engine/core/value_text.hpp"

namespace enum_detail {

std::string NormaliseName(std::string_view text) {
    std::string t = engine::text::Trim(text);
    std::string out;
    out.reserve(t.size());
    for (char c : t) {
        if (c == '_') continue;
        // Only ASCII capitals are lowered; other bytes pass unchanged. "Memory_Bird" becomes
        // "memorybird", while spaces inside the text stay.
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return out;
}

std::string FlagsName(std::int64_t value, const std::vector<std::pair<std::int64_t, std::string_view>>& names) {
    std::vector<engine::EnumName> table;
    table.reserve(names.size());
    // Only views of the names are copied, so their text must outlive this call.
    for (const auto& [v, n] : names) table.push_back({v, n});
    return engine::FlagsText(value, table);
}

}  // namespace enum_detail

std::string SceneIndex::StringFromSceneName(SceneName scene) {
    switch (scene) {
        case SceneName::Menu:
        case SceneName::Memory_Bird:
        case SceneName::Memory_Fire:
        case SceneName::Memory_Lobster:
        case SceneName::Memory_Cheetah:
        case SceneName::Memory_Doll:
        case SceneName::Memory_Hurtbody:
        case SceneName::Memory_Phone:
        case SceneName::Memory_Exhibit:
        case SceneName::Memory_Church:
            // These scenes are named exactly like their enumerators, so renaming one here also
            // changes the scene that is looked for.
            return FlagUtils<SceneName>::stringFromEnumValue(scene);
        case SceneName::Intro: return "Opening";
        case SceneName::CrashScene: return "HubMemories-CrashScene";
        case SceneName::Bedroom: return "HubMemories-Bedroom";
        case SceneName::Memory_Crash: return "Memory_Mirevand";
        case SceneName::Logos: return "Logos";
        case SceneName::Sync: return "Sync";
        // LastDay and None end here, as does any number outside the enumeration.
        default: return "Tusquel-redoProto";
    }
}

std::int32_t SceneIndex::IntFromSceneName(SceneName scene) { return static_cast<std::int32_t>(scene) - specialOffset; }
