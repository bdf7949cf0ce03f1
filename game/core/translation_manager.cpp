/*
 * Loads TAB-separated text tables and looks up interface and dialogue texts by id in the current
 * language. Each table is split into a grid, and its language columns are merged into one
 * id-to-text map per language. ChangeLangage then points current_ at one of those maps, which is
 * where the lookups read. The tables must therefore be loaded before a language can supply texts,
 * and current_ must be dropped whenever they are cleared. Lookups that find nothing fall back to
 * the caller's default text.
 */
#include "game/core/translation_manager.hpp"

#include <algorithm>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/strings.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/platform/platform_texts.hpp"

namespace {

// Stands in wherever no map exists, so currentTrad can always return a reference and ChangeLangage
// always has a non-null address to store.
const std::unordered_map<std::string, std::string> kNoTexts;

// The match is case-sensitive. Keep these names in step with kNames in stringToLangageEnum: a name
// accepted here but unknown there would have its column filed under key -1.
bool IsLanguageName(std::string_view s) {
    return s == "en" || s == "fr" || s == "de" || s == "tc" || s == "sc";
}

// The text resource of that name and its file, when one of the text extensions exists.
std::shared_ptr<engine::TextAsset> FindTextResource(const std::string& name, std::string* file) {
    // Tried in this order, and the first file that exists decides the reported path; the load
    // itself goes by the name without extension. If none exists, *file is left holding the last
    // path tried.
    static const char* const kExtensions[] = {".txt", ".csv", ".tsv", ".bytes"};
    for (const char* ext : kExtensions) {
        *file = engine::Resources::root() + "/" + name + ext;
        if (engine::File::Exists(*file)) return engine::Resources::Load<engine::TextAsset>(name);
    }
    return nullptr;
}

}  // namespace

// Points into traductionPerLangage or at kNoTexts. It is null until a language is first applied,
// and again after ForgetTables.
const std::unordered_map<std::string, std::string>* TranslationManager::current_ = nullptr;
TranslationManager::LangageEnum TranslationManager::appliedLanguage_ = TranslationManager::LangageEnum::none;

// ---------------------------------------------------------------------------------------------
std::vector<std::string> CSV_Reader::SplitCsvLine(std::string_view line) {
    std::vector<std::string> cells;
    std::string cell;
    for (char c : line) {
        // CR and LF end a cell just as TAB does, so "a\tb\r" gives "a", "b" and an empty third
        // cell. Quotes and commas are ordinary characters here.
        if (c == '\t' || c == '\r' || c == '\n') {
            cells.push_back(std::move(cell));
            // A moved-from string has unspecified contents, so it is emptied before the next cell
            // is collected.
            cell.clear();
        } else {
            cell.push_back(c);
        }
    }
    cells.push_back(std::move(cell));
    return cells;
}

CSV_Reader::Grid::Grid(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {
    for (const auto& r : rows_) widest_ = std::max(widest_, r.size());
}

CSV_Reader::Grid CSV_Reader::SplitCsvGrid(std::string_view csvText) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (true) {
        std::size_t lf = csvText.find('\n', start);
        // The last line has no LF, so npos is passed as the length to take the rest. "a\nb\n"
        // gives three rows, the last being a single empty cell.
        rows.push_back(SplitCsvLine(csvText.substr(start, lf == std::string_view::npos ? lf : lf - start)));
        for (auto& cell : rows.back()) cell = engine::text::Replace(cell, "\"\"", "\"");
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    return Grid(std::move(rows));
}

CSV_Reader::Grid CSV_Reader::LoadDocument(std::string_view docPath, std::string_view docName) {
    std::string path = std::string(docPath) + std::string(docName);
    std::string name = path;
    const std::string marker = "Resources/";
    // Resource names are relative to the Resources folder: "Assets/Resources/Texts/a" becomes
    // "Texts/a". A path without the marker is used whole, and a second marker cuts the name off
    // where it begins.
    if (auto first = path.find(marker); first != std::string::npos) {
        name = path.substr(first + marker.size());
        if (auto second = name.find(marker); second != std::string::npos) name = name.substr(0, second);
    }
    std::string file;
    auto asset = FindTextResource(name, &file);
    if (!asset) {
        engine::Log::Error("Cannot find the text : " + name + " in the Assets/Resources folder");
        return {};
    }
    Grid grid = SplitCsvGrid(asset->text);
    // LoadAFile names this path in its error messages.
    grid.setSource(file);
    return grid;
}

// ---------------------------------------------------------------------------------------------
const std::unordered_map<std::string, std::string>& TranslationManager::currentTrad() {
    return current_ ? *current_ : kNoTexts;
}

void TranslationManager::OnCreate() {
    // A second manager destroys its own entity, unless it shares that entity with the first; then
    // it merely returns, because destroying the entity would take the first manager with it.
    if (instance && instance.get() != this) {
        if (instance->entity() != entity()) engine::Object::Destroy(entity());
        return;
    }
    instance = this;
}

void TranslationManager::Start() {
    if (instance.get() == this || !instance) LoadTranslation();
}

void TranslationManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager still in charge.
    if (instance.get() == this) instance.reset();
}

void TranslationManager::LoadTranslation() {
    // Set first, because ChangeLangage records the chosen language in the instance.
    instance = this;
    LoadTranslationDocuments();
    // Runs after the documents have picked a language of their own, so the GameManager's option
    // has the last word. When the tables were already loaded, this is the call that applies the
    // option.
    if (GameManager::instance && GameManager::instance->optionData)
        ChangeLangage(static_cast<LangageEnum>(GameManager::instance->optionData->currentLanguage), false);
}

// Works in three passes: find the language columns in the header row, report rows without text,
// then gather an id-to-text map for each language. Column 0 holds the ids.
void TranslationManager::LoadAFile(const CSV_Reader::Grid& grid) {
    if (grid.empty()) return;
    const std::string table = grid.source().empty() ? std::string("a text table") : "the text table " + grid.source();
    std::vector<std::size_t> languageColumns;
    for (std::size_t c = 0; c + 1 < grid.columns(); ++c)
        if (const std::string* header = grid.cell(c, 0); header && IsLanguageName(engine::text::Trim(*header)))
            languageColumns.push_back(c);
    if (languageColumns.empty()) {
        engine::Log::Error("Cannot read " + table +
                           ": its first row names no language column (en, fr, de, tc, sc, separated by TABs)");
        return;
    }
    // Rows whose id has no cell in any language column: their cells were not split at TABs.
    std::size_t textless = 0, firstTextless = 0;
    // Row 0 is the header, and the loop stops one short of rows(); a text that ends in a newline
    // has a last row with nothing but an empty cell.
    for (std::size_t r = 1; r + 1 < grid.rows(); ++r) {
        const std::string* id = grid.cell(0, r);
        if (!id || engine::text::Trim(*id).empty()) continue;
        // Testing the first language column is enough: the columns were collected from left to
        // right, so a row too short for this one is too short for the others.
        if (grid.cell(languageColumns.front(), r)) continue;
        if (textless++ == 0) firstTextless = r;
    }
    if (textless > 0)
        engine::Log::Error("In " + table + ", " + std::to_string(textless) + " row(s) hold no text in any language " +
                           "column, the first being row " + std::to_string(firstTextless) + " (" +
                           *grid.cell(0, firstTextless) + "); are its cells separated by TABs?");
    for (std::size_t c : languageColumns) {
        const std::string lang = engine::text::Trim(*grid.cell(c, 0));
        std::unordered_map<std::string, std::string> column;
        for (std::size_t r = 1; r + 1 < grid.rows(); ++r) {
            const std::string* text = grid.cell(c, r);
            const std::string* idCell = grid.cell(0, r);
            if (!text || !idCell) continue;
            std::string id = engine::text::Trim(*idCell);
            // The first row with a given id wins; later duplicates in the same table are ignored.
            if (id.empty() || column.count(id)) continue;
            column.emplace(id, engine::text::Trim(*text));
        }
        const int key = stringToLangageEnum(lang);
        auto it = traductionPerLangage.find(key);
        if (it == traductionPerLangage.end()) {
            traductionPerLangage[key].valueByIdFor = std::move(column);
        } else {
            // emplace leaves existing ids alone, so when two tables share an id, the text of the
            // table loaded earlier stays.
            for (auto& [id, text] : column) it->second.valueByIdFor.emplace(id, std::move(text));
        }
    }
}

void TranslationManager::LoadTranslationDocuments() {
    // Tables are loaded once; ForgetTables has to empty them before a reload can happen.
    if (!traductionPerLangage.empty()) return;
    traductionPerLangage = {};
    // These come before the memories, so their texts win where ids collide.
    for (const auto& entry : pathEnds) LoadAFile(CSV_Reader::LoadDocument(storePath, engine::text::Remove(entry, '/')));
    for (const auto& entry : pathMemoriesEnd) LoadAFile(CSV_Reader::LoadDocument(storePath, "Memories/" + entry));
    // Key 0 is English, the first name in stringToLangageEnum.
    auto en = traductionPerLangage.find(0);
    const std::size_t english = en == traductionPerLangage.end() ? 0 : en->second.valueByIdFor.size();
    engine::Log::Info("traductionPerLangage.count " + std::to_string(traductionPerLangage.size()) + " and " +
                      std::to_string(english));
    if (GameData::instance && GameData::instance->dataForTheOption)
        ChangeLangage(static_cast<LangageEnum>(GameData::instance->dataForTheOption->currentLanguage), false);
    else
        SeekForSystemLanguageAndSetIt();
}

void TranslationManager::ChangeLangage(LangageEnum lanToChangeTo, bool force) {
    // A language without a table becomes English, and English is what gets recorded: asking for fr
    // with only en loaded sets currentLangage to en. If English is missing too, the empty map is
    // used.
    LangageEnum lang = traductionPerLangage.count(static_cast<int>(lanToChangeTo)) ? lanToChangeTo : LangageEnum::en;
    auto it = traductionPerLangage.find(static_cast<int>(lang));
    const auto* map = it == traductionPerLangage.end() ? &kNoTexts : &it->second.valueByIdFor;
    const LangageEnum current = instance ? instance->currentLangage : appliedLanguage_;
    // A language applied before the tables were loaded holds an empty map: swap in the loaded one.
    if (lang == current && !force && map == current_) return;
    if (instance) instance->currentLangage = lang;
    appliedLanguage_ = lang;
    current_ = map;
    Durvik::Porting::GameConfiguration::CurrentLanguage(ToSystemLanguage(lang));
}

// Forcing skips the early return, so the platform configuration is told the language again even if
// nothing changed.
void TranslationManager::ChangeLangage() { ChangeLangage(currentLangage, true); }

TranslationManager::LangageEnum TranslationManager::SeekForSystemLanguage() {
    switch (engine::services::Device::Instance().systemLanguage()) {
        case SystemLanguage::Chinese:
        // Chinese without a stated script is treated as simplified.
        case SystemLanguage::ChineseSimplified: return LangageEnum::sc;
        case SystemLanguage::French: return LangageEnum::fr;
        case SystemLanguage::German: return LangageEnum::de;
        case SystemLanguage::ChineseTraditional: return LangageEnum::tc;
        default: return LangageEnum::en;
    }
}

void TranslationManager::SeekForSystemLanguageAndSetIt() { ChangeLangage(SeekForSystemLanguage(), false); }

TranslationManager::SystemLanguage TranslationManager::ToSystemLanguage(LangageEnum lang) {
    switch (lang) {
        case LangageEnum::fr: return SystemLanguage::French;
        case LangageEnum::de: return SystemLanguage::German;
        case LangageEnum::tc: return SystemLanguage::ChineseTraditional;
        case LangageEnum::sc: return SystemLanguage::ChineseSimplified;
        // Covers none as well as en, so the platform is always given a real language.
        default: return SystemLanguage::English;
    }
}

int TranslationManager::stringToLangageEnum(std::string_view value) {
    // The position is the key in traductionPerLangage, and ChangeLangage looks up the same map by
    // the enum's integer value, so this order must match LangageEnum.
    static const char* const kNames[] = {"en", "fr", "de", "tc", "sc"};
    for (int i = 0; i < LanguageCount; ++i)
        if (value == kNames[i]) return i;
    return -1;
}

// Adding LanguageCount after the first remainder keeps negative input in range. With five
// languages, 4 wraps to 0, and -3 gives -2, then 3.
int TranslationManager::GetNextLanguage(int lang) { return ((lang + 1) % LanguageCount + LanguageCount) % LanguageCount; }
int TranslationManager::GetPreviousLanguage(int lang) {
    // Adding 4 steps back by one modulo five: 0 gives 4, and 3 gives 7 % 5 = 2.
    return ((lang + 4) % LanguageCount + LanguageCount) % LanguageCount;
}

std::optional<std::string> TranslationManager::GetTextFromId(const std::string& id) {
    const auto& map = currentTrad();
    auto it = map.find(id);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

// The key is the trimmed text name followed directly by the trimmed id, so "Intro" and " 12 " look
// up "Intro12". Whichever way the search ends, the result goes through PostProcessTags.
std::string TranslationManager::GetTextFromIdWithError(std::string_view defaultText, const std::string* id,
                                                       std::string_view textName) {
    if (!id) return PostProcessTags(std::string(defaultText));
    const std::string trimmedId = engine::text::Trim(*id);
    // This id takes the default text without logging or recording anything, as a null id does.
    if (trimmedId == "Screenplay_Dialogs") return PostProcessTags(std::string(defaultText));
    if (trimmedId.empty()) {
        engine::Log::Error("No id for choice : " + std::string(defaultText) + " | in file : " + std::string(textName));
        AddMissingId(textName, defaultText);
        return PostProcessTags(std::string(defaultText));
    }
    const std::string key = engine::text::Trim(textName) + trimmedId;
    auto found = GetTextFromId(key);
    // A blank translation counts as missing, so the default text is shown instead of an empty
    // line.
    if (found && !engine::text::Trim(*found).empty()) return PostProcessTags(*found);
    auto* hub = GameManager::instance.get();
    if (hub && hub->debugAndTools_manager && hub->debugAndTools_manager->displayErrorForVoiceLine)
        engine::Log::Error("No value for text " + std::string(defaultText) + " with id : ." + key + ".");
    return PostProcessTags(std::string(defaultText));
}

void TranslationManager::ForgetTables() {
    traductionPerLangage.clear();
    // The map it pointed into has just been cleared. A null pointer also differs from any map
    // ChangeLangage can choose, so the next call applies its language even if that language is
    // unchanged.
    current_ = nullptr;
    appliedLanguage_ = LangageEnum::none;
}
