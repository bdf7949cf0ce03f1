#pragma once
// The dialogue text tables: every language's table loaded once per run, lookups by text id with the
// caller's own text as the fallback.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/services/device.hpp"

// Reads the tab-separated table resources.
class CSV_Reader {
public:
    // A table's cells addressed (column, row): (cells of the widest row + 1) columns by (rows + 1)
    // rows, where a cell that a row does not have is absent. Only the cells present are kept, so a
    // table costs memory in proportion to its text, however wide its widest row.
    class Grid {
    public:
        Grid() = default;
        explicit Grid(std::vector<std::vector<std::string>> rows);
        std::size_t columns() const { return rows_.empty() ? 0 : widest_ + 1; }
        std::size_t rows() const { return rows_.empty() ? 0 : rows_.size() + 1; }
        bool empty() const { return rows_.empty(); }
        // Null when the cell is absent.
        const std::string* cell(std::size_t column, std::size_t row) const {
            if (row >= rows_.size() || column >= rows_[row].size()) return nullptr;
            return &rows_[row][column];
        }
        // The file the table came from, for error lines; empty for a table made from a text.
        const std::string& source() const { return source_; }
        void setSource(std::string source) { source_ = std::move(source); }

    private:
        std::vector<std::vector<std::string>> rows_;
        std::size_t widest_ = 0;
        std::string source_;
    };
    static Grid LoadDocument(std::string_view docPath, std::string_view docName);
    static Grid SplitCsvGrid(std::string_view csvText);
    static std::vector<std::string> SplitCsvLine(std::string_view line);
};

class TranslationManager : public engine::Component {
public:
    enum class LangageEnum : int { none = -1, en = 0, fr = 1, de = 2, tc = 3, sc = 4 };
    static constexpr int LanguageCount = 5;
    using SystemLanguage = engine::services::SystemLanguage;

    struct TraductionData {
        std::unordered_map<std::string, std::string> valueByIdFor;
    };

    LangageEnum currentLangage = LangageEnum::none;
    static void DeclareFields(engine::FieldList<TranslationManager>& f) {
        f("currentLangage", &TranslationManager::currentLangage);
    }

    static inline engine::Ref<TranslationManager> instance;
    static inline std::unordered_map<int, TraductionData> traductionPerLangage;
    static inline const std::string storePath = "Resources/Translation/";
    static inline const std::vector<std::string> pathEnds{"1_Doctor/", "2_Diane/", "3_Alex/", "4_Astrid/",
                                                          "5_Marie/", "6_Screenplay/", "7_MenuAndMisc/"};
    static inline const std::vector<std::string> pathMemoriesEnd{
        "Key_01-ALL_OR_NOTHING", "Key_02-TRUST_ME", "Key_03-I_FEEL_NOTHING", "Key_04-CARE",
        "Key_05-NOT_THIS_TIME", "Key_06-FROM_THE_GROUND_UP", "Key_07-YOU_RE_HURT_TOO", "Key_08-UNBROKEN_PIECES",
        "Key_09-NOT_ENOUGH", "Key_10-STILL_WITH_ME", "Key_11-LIGHT_IN_THE_DARK", "Key_12-UNFAIR",
        "Key_13-YOUR FAULT"};

    // The map of the current language; an empty map before any language was applied.
    static const std::unordered_map<std::string, std::string>& currentTrad();

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    // Static: the tables are shared by the whole run, so a lookup needs no live component.
    static std::string GetTextFromIdWithError(std::string_view defaultText, const std::string* id,
                                              std::string_view textName);
    static std::string GetTextFromIdWithError(std::string_view defaultText, std::string_view id,
                                              std::string_view textName) {
        std::string s(id);
        return GetTextFromIdWithError(defaultText, &s, textName);
    }
    static std::optional<std::string> GetTextFromId(const std::string& id);

    static void ChangeLangage(LangageEnum lanToChangeTo, bool force);
    void ChangeLangage();
    static void LoadTranslationDocuments();
    void LoadTranslation();
    static LangageEnum SeekForSystemLanguage();
    static void SeekForSystemLanguageAndSetIt();
    static SystemLanguage ToSystemLanguage(LangageEnum lang);
    static int stringToLangageEnum(std::string_view value);
    static int GetNextLanguage(int lang);
    static int GetPreviousLanguage(int lang);
    static void AddMissingId(std::string_view fileName, std::string_view line) { (void)fileName, (void)line; }
    static std::string PostProcessTags(std::string input) { return input; }

    // Adds one table's grid (the merge rule of loading). A table whose header names no language, or
    // whose rows hold no text in any language column (commas for TABs), is an error line naming it.
    static void LoadAFile(const CSV_Reader::Grid& grid);
    // Forgets the loaded tables, as a new run would start without them.
    static void ForgetTables();

private:
    static const std::unordered_map<std::string, std::string>* current_;
    static LangageEnum appliedLanguage_;
};

template <>
struct engine::EnumNames<TranslationManager::LangageEnum> {
    using E = TranslationManager::LangageEnum;
    static constexpr bool flags = false;
    struct Entry {
        E value;
        std::string_view name;
    };
    static constexpr std::array<Entry, 6> values{
        {{E::none, "none"}, {E::en, "en"}, {E::fr, "fr"}, {E::de, "de"}, {E::tc, "tc"}, {E::sc, "sc"}}};
};
