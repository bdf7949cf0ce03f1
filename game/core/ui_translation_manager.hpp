#pragma once
// The interface text table ("UI/LocalizableUIText.csv" in the streaming data folder) and the text
// elements that show themselves in the interface language.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/translation_manager.hpp"

namespace engine::text {
class RichText;
}
namespace engine::ui {
class RectTransform;
}

class UITranslationManager {
public:
    enum class Tag : std::int32_t {
        Unset = 0,
        Quality_Ultra = 1, Quality_High = 2, Quality_Medium = 3, Quality_Low = 4,
        Popup_GotIt = 10, Popup_Confirm = 11, Popup_Cancel = 12, Popup_Yes = 13, Popup_No = 14,
        Popup_KeepEditing = 15, Popup_Close = 16,
        Popup_DeleteSaveGame = 20, Popup_TooManySaves_Title = 21, Popup_TooManySaves = 22, Popup_Quit = 23,
        Popup_StopWriting = 24, Popup_EndValidate = 25, Popup_ScriptValidated = 26, Popup_RebindTitle = 27,
        Popup_RebindKeyboard = 28, Popup_RebindGamepad = 29,
        Save_CompletedPercentage = 30,
        Screenplayer_Chapter = 40, Screenplayer_LastSavedTime = 41, Screenplayer_TimeAgo = 42,
        Input_ValidateButton = 50, Input_ChoiceUp = 51, Input_ChoiceDown = 52, Input_ForwardMemory = 53,
        Input_BackwardMemory = 54, Input_Pause = 55,
    };
    static std::string_view TagName(Tag tag);

    struct LocaleText {
        std::string id;
        std::array<std::optional<std::string>, TranslationManager::LanguageCount> textByLang;
        std::string GetText(int lang, int fallbackLang) const;
    };

    class Locale {
    public:
        bool loaded() const { return loaded_; }
        void loaded(bool value) { loaded_ = value; }
        // lang -1: the options' language; fallbackLang -1: none.
        std::string GetText(const std::string& translatableId, int lang = -1, int fallbackLang = -1,
                            std::optional<engine::Color> spritesColor = std::nullopt) const;
        std::string GetText(Tag translatableTag, int lang = -1, int fallbackLang = -1) const;
        std::string TagToId(Tag tag) const;
        void Parse(std::string_view fullLocalText);
        const LocaleText* AddLocaleText(LocaleText localeText);
        void Clear();
        std::size_t Count() const { return _idToLocaleText.size(); }

    private:
        bool loaded_ = false;
        std::map<std::string, LocaleText> _idToLocaleText;
        mutable std::map<Tag, std::string> _tagToStringId;
    };

    static Locale Loc;
    static inline bool isReady = false;
    static inline bool isLoading = false;
    static inline engine::Event<> OnReady;
    static inline engine::Event<> OnLanguageChanged;
    static constexpr char _CSVSplitDelimiter = '\t';
    static constexpr std::string_view _CSVSplitNewline = "\r\n";
    static inline const std::string FilePath = "UI/LocalizableUIText.csv";

    // The start-up load; a start while a load runs joins that load (its waiters get OnReady).
    static engine::Sequence StartupCoroutine();
    static engine::Sequence LoadLocalizedTextCoroutine();
    // Starts the load on a holder that lives across scene loads.
    static void StartLoading();
    static void ChangeLanguage(TranslationManager::LangageEnum toLang);
    static std::string GetLanguageLabel(int language);
    static std::string ConvertToTagString(std::string_view str, std::string_view prefix = {});
    static void Dispatch_OnReady();
    static void Dispatch_OnLanguageChanged() { OnLanguageChanged.Invoke(); }
    // The table's text as read from the file: UTF-16 LE with its byte-order mark (UTF-8 with one is
    // taken too); none when the bytes are not such a text.
    static std::optional<std::string> DecodeTable(std::string_view bytes);
    // Forgets the table and the state of the load (a fresh program).
    static void Reset();
};

// A text element that shows the interface text of its id in the interface language.
class UITranslatable : public engine::Component {
public:
    std::string univocalId = "GIVE ME AN ID!";
    bool colorizeSpriteTags = false;
    engine::Color spriteTagsColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool combineWithAnother = false;
    std::string otherUnivocalId = "GIVE ME AN ID #2!";
    std::string combineSeparator = "<br>";

    bool isReady() const { return isReady_; }
    static void DeclareFields(engine::FieldList<UITranslatable>& f) {
        f("univocalId", &UITranslatable::univocalId)("colorizeSpriteTags", &UITranslatable::colorizeSpriteTags);
        f("spriteTagsColor", &UITranslatable::spriteTagsColor)("combineWithAnother", &UITranslatable::combineWithAnother);
        f("otherUnivocalId", &UITranslatable::otherUnivocalId)("combineSeparator", &UITranslatable::combineSeparator);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void SetUp();
    bool isReady_ = false;
    engine::Ref<engine::ui::TextGraphic> _tf;
    std::string _originalText;
    bool _hasLanguageChangedListener = false;
    bool _listeningReady = false;
};

// Sizes a dialogue text from the options' text-size setting.
class FontSizeRatio : public engine::Component {
public:
    float ratio = 0.33f;
    bool ratioFromTheRect = false;
    bool isAlreadyScalingWithScreenSize = false;
    engine::Ref<engine::ui::RectTransform> myRectTransform;
    engine::Ref<engine::ui::Text> myText;
    engine::Ref<engine::text::RichText> myGlyph_Text;
    engine::Vector2 screenSize{};
    bool scheduleResize = false;
    bool forceResize = false;
    std::string prevText;

    void Resize();
    void ForceResizeIfScheduled();
    static void DeclareFields(engine::FieldList<FontSizeRatio>& f) {
        f("ratio", &FontSizeRatio::ratio)("ratioFromTheRect", &FontSizeRatio::ratioFromTheRect);
        f("isAlreadyScalingWithScreenSize", &FontSizeRatio::isAlreadyScalingWithScreenSize);
    }

    void Start() override;
    void OnActivate() override;
    void AfterUpdate() override;

private:
    bool started_ = false;
};

// Draws and fits the darkened square behind a subtitle.
class SubtitlesHelp : public engine::Component {
public:
    engine::Ref<engine::text::RichText> subtitlesToMimic;
    engine::Ref<engine::ui::Image> squareBehind;
    engine::Ref<engine::ui::RectTransform> self;
    float percentageAdd = 0.05f;
    bool dialog = true;
    bool settingsSample = false;
    float lastVal = 0.0f;
    static void DeclareFields(engine::FieldList<SubtitlesHelp>& f) {
        f("subtitlesToMimic", &SubtitlesHelp::subtitlesToMimic)("squareBehind", &SubtitlesHelp::squareBehind);
        f("self", &SubtitlesHelp::self)("percentageAdd", &SubtitlesHelp::percentageAdd)("dialog", &SubtitlesHelp::dialog);
        f("settingsSample", &SubtitlesHelp::settingsSample);
    }

    void Start() override;
    void Update() override;
};
