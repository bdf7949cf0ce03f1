/*
 * Turns a JSON asset into a list of memory records and answers lookups by key or by list position.
 * Load reads and parses the file, then hands the value to FromJson, whose field helpers throw a
 * BadField on bad data; FromJson turns that into one logged line and a nullptr. Positions that
 * name no record do not stop a load, so At checks the range at every lookup. Records point at each
 * other by list position, so inserting, removing or reordering them changes what stored positions
 * mean. Loading does not run IndexChanged, which rewrites the multi-memory lists in place.
 */
#include "game/scenes/memory_text_data.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"

using engine::Log;

namespace {
std::string KeyName(KeyThough k) { return FlagUtils<KeyThough>::stringFromEnumValue(k); }

// Thrown inside the reader; turned into the refusal with the record and field named.
struct BadField {
    // Starts with the field's name where a field is at fault; the catch in FromJson puts the asset
    // and the record's position in front.
    std::string what;
};

// A missing field gives the fallback, but a present one must match a table name exactly, case
// included, so a misspelt name refuses the asset instead of passing as the default.
template <class E>
E EnumField(const nlohmann::json& r, const char* field, E fallback) {
    if (!r.contains(field)) return fallback;
    if (!r[field].is_string()) throw BadField{std::string(field) + " is not a name"};
    const std::string name = r[field].get<std::string>();
    for (const auto& e : EnumTable<E>::values)
        if (e.name == name) return e.value;
    throw BadField{std::string(field) + " names no value: " + name};
}

// Null and "" both mean no script and give nullptr. A path that fails to load throws, so one bad
// script refuses the whole asset.
std::shared_ptr<engine::TextAsset> ScriptField(const nlohmann::json& v, const char* field) {
    if (v.is_null()) return nullptr;
    if (!v.is_string()) throw BadField{std::string(field) + " is not a resource path"};
    const std::string path = v.get<std::string>();
    if (path.empty()) return nullptr;
    std::string problem;
    auto asset = engine::Resources::TryLoad<engine::TextAsset>(path, problem);
    if (!asset) throw BadField{std::string(field) + ": " + problem};
    return asset;
}

// Only a missing field gives the fallback; a null written in the file is the wrong kind and throws
// for the types read here. The JSON library's number conversions apply: 2.7 read as an integer
// gives 2.
template <class T>
T Plain(const nlohmann::json& r, const char* field, T fallback) {
    if (!r.contains(field)) return fallback;
    try {
        return r[field].get<T>();
    } catch (const nlohmann::json::exception&) {
        throw BadField{std::string(field) + " has the wrong kind"};
    }
}
}  // namespace

std::string MemoryText_data::textMemory::GetMemorieForThisMultiMemorie(KeyThough id) const {
    for (const auto& t : textOnMultiMemory)
        if (t.multiMem == id) return t.memorieText;
    return {};
}

// Duplicate keys are not refused on loading, so list order decides which record wins. The pointer
// leads into memoryTexts and dangles once that list reallocates.
const MemoryText_data::textMemory* MemoryText_data::Find(KeyThough key) const {
    for (const auto& r : memoryTexts)
        if (r.mem == key) return &r;
    return nullptr;
}

const MemoryText_data::textMemory* MemoryText_data::At(std::int32_t position, KeyThough referrer) const {
    // The sign is tested before the cast, since -1 as a size would become a huge index. With 3
    // records, positions 0 to 2 pass and 3 is logged.
    if (position >= 0 && position < static_cast<std::int32_t>(memoryTexts.size()))
        return &memoryTexts[static_cast<std::size_t>(position)];
    Log::Error("The memory " + KeyName(referrer) + " of " + name + " names record " + std::to_string(position) + ", which does not exist.");
    return nullptr;
}

void MemoryText_data::IndexChanged() {
    for (std::size_t ri = 0; ri < memoryTexts.size(); ++ri) {
        if (!memoryTexts[ri].multiMemory) continue;
        // Worked on in place: the record may list itself, and a copy written back would lose what
        // was added to it meanwhile.
        memoryTexts[ri].whoObjectName.clear();
        const KeyThough key = memoryTexts[ri].mem;
        const std::vector<std::int32_t> positions = memoryTexts[ri].whomObjectIndex;
        for (std::int32_t p : positions) {
            // A position skipped here adds no name, so positions 0, 99 and 1 in a list of two
            // records leave two names for three positions.
            if (p < 0 || p >= static_cast<std::int32_t>(memoryTexts.size())) {
                Log::Error("The memory " + KeyName(key) + " of " + name + " names record " + std::to_string(p) + ", which does not exist.");
                continue;
            }
            // May be the very record being rebuilt. The reference holds because memoryTexts itself
            // never changes size in this loop.
            textMemory& e = memoryTexts[static_cast<std::size_t>(p)];
            memoryTexts[ri].whoObjectName.push_back(e.objectText);
            // Text already written is kept; only a missing one gets a placeholder, so a record
            // named Lamp under CARE gets "Visit Lamp for CARE". YOUR_FAULT gets no placeholders.
            if (key != KeyThough::YOUR_FAULT && e.GetMemorieForThisMultiMemorie(key).empty())
                e.textOnMultiMemory.push_back({key, "Visit " + e.memoryName + " for " + KeyName(key)});
        }
        // Moves by at most one slot a call, at the end of the list: 3 positions and 1 script leave
        // 2 scripts. Scripts already in the remaining slots stay where they are.
        auto& inks = memoryTexts[ri].whoInkToLoad;
        if (inks.size() < positions.size()) inks.emplace_back();
        else if (inks.size() > positions.size()) inks.pop_back();
    }
}

std::shared_ptr<MemoryText_data> MemoryText_data::FromJson(const nlohmann::json& j, const std::string& assetName, std::string* error) {
    auto data = std::make_shared<MemoryText_data>();
    data->name = assetName;
    // Counts the records stored so far, which is also the zero-based position of the one being
    // read, so an error in the third record says "record 2".
    std::size_t at = 0;
    try {
        if (!j.is_object()) throw BadField{"the asset is not an object"};
        data->crashText = Plain<std::string>(j, "crashText", data->crashText);
        if (j.contains("memoryTexts")) {
            if (!j["memoryTexts"].is_array()) throw BadField{"memoryTexts is not a list"};
            for (const auto& r : j["memoryTexts"]) {
                if (!r.is_object()) throw BadField{"the record is not an object"};
                textMemory m;
                // Without an index of its own, a record takes its list position.
                m.index = Plain<std::int32_t>(r, "index", static_cast<std::int32_t>(at));
                m.mem = EnumField(r, "mem", m.mem);
                m.multiMemory = Plain<bool>(r, "multiMemory", false);
                m.crashSquenceIndex = Plain<std::int32_t>(r, "crashSquenceIndex", 0);
                m.objectText = EnumField(r, "objectText", m.objectText);
                if (r.contains("inkToLoad")) m.inkToLoad = ScriptField(r["inkToLoad"], "inkToLoad");
                m.memoryName = Plain<std::string>(r, "memoryName", "");
                m.text = Plain<std::string>(r, "text", "");
                if (r.contains("textOnMultiMemory")) {
                    for (const auto& t : r["textOnMultiMemory"])
                        m.textOnMultiMemory.push_back({EnumField(t, "multiMem", KeyThough::None), Plain<std::string>(t, "memorieText", "")});
                }
                m.whomObjectIndex = Plain<std::vector<std::int32_t>>(r, "whomObjectIndex", {});
                if (r.contains("whoInkToLoad")) {
                    if (!r["whoInkToLoad"].is_array()) throw BadField{"whoInkToLoad is not a list"};
                    // A null entry still takes a slot, which keeps later scripts lined up with
                    // their positions in whomObjectIndex.
                    for (const auto& s : r["whoInkToLoad"]) m.whoInkToLoad.push_back(ScriptField(s, "whoInkToLoad"));
                }
                if (r.contains("whoObjectName"))
                    for (const auto& n : r["whoObjectName"]) {
                        // EnumField reads from an object by key, so the bare list entry is wrapped
                        // as {"v": entry} first.
                        nlohmann::json one = {{"v", n}};
                        m.whoObjectName.push_back(EnumField(one, "v", MemoryItemEnum::None));
                    }
                if (r.contains("conclusionInk")) m.conclusionInk = ScriptField(r["conclusionInk"], "conclusionInk");
                m.conclusionText = Plain<std::string>(r, "conclusionText", "");
                data->memoryTexts.push_back(std::move(m));
                ++at;
            }
        }
    } catch (const BadField& bad) {
        const std::string why = assetName + ": record " + std::to_string(at) + ": " + bad.what;
        if (error) *error = why;
        Log::Error(why);
        return nullptr;
    }
    // Positions and list lengths are authoring data the directors index with: a mismatch is named
    // now, and the directors check again before they index.
    for (const auto& m : data->memoryTexts) {
        // Checked only after every record is read, because a record may point at one further down
        // the list. Mismatches are logged and the asset is still returned.
        if (!m.multiMemory) continue;
        for (std::int32_t p : m.whomObjectIndex)
            if (p < 0 || p >= static_cast<std::int32_t>(data->memoryTexts.size()))
                Log::Error("The memory " + KeyName(m.mem) + " of " + assetName + " names record " + std::to_string(p) + ", which does not exist.");
        if (m.whoInkToLoad.size() != m.whomObjectIndex.size())
            Log::Error("The memory " + KeyName(m.mem) + " of " + assetName + " lists " + std::to_string(m.whomObjectIndex.size()) +
                       " records but " + std::to_string(m.whoInkToLoad.size()) + " scripts.");
    }
    return data;
}

std::shared_ptr<MemoryText_data> MemoryText_data::Load(const std::string& resourcePath) {
    const std::string file = engine::Resources::root() + "/" + resourcePath + ".json";
    const engine::FileContents read = engine::File::Read(file);
    if (!read.ok()) {
        Log::Error("The memory texts " + resourcePath + " cannot be read: " + read.error);
        return nullptr;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(read.text(), nullptr, false);
    if (j.is_discarded()) {
        Log::Error("The memory texts " + resourcePath + " are not JSON.");
        return nullptr;
    }
    // No error string is asked for, since FromJson logs its own refusal. The resource path becomes
    // the asset's name in later log lines.
    return FromJson(j, resourcePath, nullptr);
}
