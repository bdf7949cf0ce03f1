/*
 * Loads the interface text table, serves its texts by id and language, and keeps on-screen
 * elements in step with it. StartLoading runs a sequence that fetches the file, decodes it, parses
 * it into the shared Loc, sets isReady and then raises OnReady. A UITranslatable that starts
 * before that blanks itself and waits for the event; one that starts later fills itself at once,
 * and both refill on OnLanguageChanged. The events and flags are static, so listeners must remove
 * themselves before they die. The last two components work apart from the table: one sizes text
 * from the options, the other fits and fades a square behind subtitles.
 */
#include "game/core/ui_translation_manager.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/camera/screen.hpp"
#include "engine/core/application.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/narrative/though_utils.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/text/rich_text.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/interface/menu_os.hpp"
#include "game/narrative/glyph_helper.hpp"

UITranslationManager::Locale UITranslationManager::Loc;

namespace {

constexpr const char* kPrefix = "UITranslationManager \u25ba ";

// Runs the table's load: a holder that outlives scene loads, so a load begun in one scene ends.
class UITranslationLoader : public engine::Component {
public:
    // A load cut off with its engine is no load in progress: the next program start loads again.
    void OnDestroy() override { UITranslationManager::isLoading = false; }
};

// Reuses a holder that is already there, so repeated loads do not pile up entities that survive
// scene changes.
UITranslationLoader* Loader() {
    if (auto* l = engine::Object::FindFirst<UITranslationLoader>(true)) return l;
    auto* holder = engine::Entity::Create("UITranslationManager");
    engine::Object::KeepAcrossLoads(holder);
    return holder->AddComponent<UITranslationLoader>();
}

// Well-formed UTF-8 stays as it is; every byte that starts no valid sequence becomes U+FFFD.
std::string SanitiseUtf8(std::string_view s, bool& changed) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length: 0xC3 is 110 00011, so 2. A stray
        // continuation byte such as 0x80 matches no pattern and gets 0, which fails the check
        // below.
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A sequence cut short by the end of the text is refused here, before the loop could read
        // past it.
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; ok && k < len; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d >> 6) != 0x2) ok = false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (ok) {
            // Indexed by length, the smallest code point that needs that many bytes. It refuses
            // overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and values above 0x10FFFF
            // are refused too.
            static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= kMin[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (!ok) {
            out += "\xEF\xBF\xBD";
            changed = true;
            // Steps over one byte, not the whole claimed length, so a good character after a
            // broken lead survives: C3 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.append(s.substr(i, static_cast<std::size_t>(len)));
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// Turns a raw cell into its text: trims it, removes the outer quotes and halves doubled inner
// ones, so "say ""hi""" becomes say "hi". A cell of a single character is left alone.
std::string Unquote(std::string text) {
    text = engine::text::Trim(text);
    if (text.size() > 1) {
        if (text.front() == '"') {
            text = text.substr(1, text.size() - 2);
            std::string collapsed;
            for (std::size_t i = 0; i < text.size(); ++i) {
                collapsed += text[i];
                if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
            }
            text = std::move(collapsed);
        }
        // A leading backslash before a plus is an escape in the table: \+5 is shown as +5.
        if (text.size() > 1 && text[0] == '\\' && text[1] == '+') text.erase(0, 1);
    }
    return text;
}

// Keeps empty pieces, because a cell's position decides its language: "a", TAB, TAB, "b" gives
// three pieces with the middle one empty. An empty text gives one empty piece. The separator must
// not be empty, or start would never advance.
std::vector<std::string> SplitOn(std::string_view text, std::string_view sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            break;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + sep.size();
    }
    return out;
}

// Rounds half to even, as the colour's digits are written.
int Channel(float v) {
    // Clamps first, so the result stays within 0 to 255 and prints as two hex digits. For example
    // 0.5 gives 127.5, which rounds to 128.
    const float c = v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
    return static_cast<int>(std::nearbyint(c * 255.0f));
}

// The cast matters: isalnum is undefined for negative values, which the bytes of a non-ASCII
// character can be where char is signed.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "[logo_NAME]" -> an inline sprite at twice the text size.
std::string ReplaceLogos(const std::string& text, const std::string& colorAttribute) {
    static const std::string kOpen = "[logo_";
    std::string out;
    std::size_t i = 0;
    while (true) {
        const std::size_t at = text.find(kOpen, i);
        if (at == std::string::npos) break;
        std::size_t end = at + kOpen.size();
        while (end < text.size() && IsWordChar(text[end])) ++end;
        // Without a closing bracket right after the name this is no logo tag. The opening is
        // copied as plain text and the search goes on behind it, so the loop still advances.
        if (end >= text.size() || text[end] != ']') {
            out.append(text, i, at + kOpen.size() - i);
            i = at + kOpen.size();
            continue;
        }
        out.append(text, i, at - i);
        // With the colour attribute " color=#ffffffff", [logo_Cross] becomes <size=200%><sprite
        // name="Cross" color=#ffffffff></size>.
        out += "<size=200%><sprite name=\"" + text.substr(at + kOpen.size(), end - at - kOpen.size()) + "\"" +
               colorAttribute + "></size>";
        i = end + 1;
    }
    out.append(text, i, std::string::npos);
    return out;
}

// Asks the saved options first, then the live TranslationManager if it has a language, and settles
// on 0, English, when neither can answer.
int OptionsLanguage() {
    if (Mirevand::UI::MenuOS::MenuOS::I)
        if (auto* facade = Mirevand::UI::MenuOS::MenuOS::saveData()) return static_cast<int>(facade->GetLanguage());
    if (TranslationManager::instance && TranslationManager::instance->currentLangage != TranslationManager::LangageEnum::none)
        return static_cast<int>(TranslationManager::instance->currentLangage);
    return 0;
}

}  // namespace

std::string_view UITranslationManager::TagName(Tag tag) {
    switch (tag) {
// The macro turns the enumerator itself into the string, so a name cannot drift from its tag. A
// tag added to the enum also needs an entry here; a value without one yields an empty name.
#define TAG_NAME(n) case Tag::n: return #n;
        TAG_NAME(Unset) TAG_NAME(Quality_Ultra) TAG_NAME(Quality_High) TAG_NAME(Quality_Medium) TAG_NAME(Quality_Low)
        TAG_NAME(Popup_GotIt) TAG_NAME(Popup_Confirm) TAG_NAME(Popup_Cancel) TAG_NAME(Popup_Yes) TAG_NAME(Popup_No)
        TAG_NAME(Popup_KeepEditing) TAG_NAME(Popup_Close) TAG_NAME(Popup_DeleteSaveGame)
        TAG_NAME(Popup_TooManySaves_Title) TAG_NAME(Popup_TooManySaves) TAG_NAME(Popup_Quit)
        TAG_NAME(Popup_StopWriting) TAG_NAME(Popup_EndValidate) TAG_NAME(Popup_ScriptValidated)
        TAG_NAME(Popup_RebindTitle) TAG_NAME(Popup_RebindKeyboard) TAG_NAME(Popup_RebindGamepad)
        TAG_NAME(Save_CompletedPercentage) TAG_NAME(Screenplayer_Chapter) TAG_NAME(Screenplayer_LastSavedTime)
        TAG_NAME(Screenplayer_TimeAgo) TAG_NAME(Input_ValidateButton) TAG_NAME(Input_ChoiceUp)
        TAG_NAME(Input_ChoiceDown) TAG_NAME(Input_ForwardMemory) TAG_NAME(Input_BackwardMemory) TAG_NAME(Input_Pause)
#undef TAG_NAME
    }
    return {};
}

std::string UITranslationManager::LocaleText::GetText(int lang, int fallbackLang) const {
    // The language comes from the options file: anything outside the five has no text.
    if (lang < 0 || lang >= TranslationManager::LanguageCount) return {};
    // An absent cell and an empty one are treated alike: if German (2) is blank and the fallback
    // is 0, the English text is returned. With fallback -1 the result is simply empty.
    const auto& slot = textByLang[static_cast<std::size_t>(lang)];
    const bool fallbackValid = fallbackLang >= 0 && fallbackLang < TranslationManager::LanguageCount;
    if (fallbackValid && (!slot || slot->empty())) return textByLang[static_cast<std::size_t>(fallbackLang)].value_or("");
    return slot.value_or("");
}

std::string UITranslationManager::Locale::GetText(const std::string& id, int lang, int fallbackLang,
                                                  std::optional<engine::Color> spritesColor) const {
    if (lang == -1) lang = OptionsLanguage();
    std::string text;
    if (auto it = _idToLocaleText.find(id); it != _idToLocaleText.end())
        text = TranslationManager::PostProcessTags(it->second.GetText(lang, fallbackLang));
    // An unknown id and a text that is blank in both languages end here alike. Callers get an
    // empty string and must choose their own substitute, as UITranslatable::SetUp does.
    if (text.empty()) {
        engine::Log::Error(std::string(kPrefix) + "No text (including fallback language) could be found for ID \"" + id + "\"");
        return text;
    }
    std::string colour;
    if (spritesColor) {
        // Eight hex digits and the terminator need 9 characters. Red 1, green 0.5, blue 0, alpha 1
        // is written as ff8000ff.
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", Channel(spritesColor->r), Channel(spritesColor->g),
                      Channel(spritesColor->b), Channel(spritesColor->a));
        colour = std::string(" color=#") + buf;
    }
    return ReplaceLogos(text, colour);
}

std::string UITranslationManager::Locale::GetText(Tag tag, int lang, int fallbackLang) const {
    return GetText(TagToId(tag), lang, fallbackLang, std::nullopt);
}

// Builds the id from the tag's name on first use and caches it; the cache is mutable so that const
// lookups can fill it. The id depends on the tag alone, so the cache stays valid when the table is
// cleared and reloaded.
std::string UITranslationManager::Locale::TagToId(Tag tag) const {
    if (auto it = _tagToStringId.find(tag); it != _tagToStringId.end()) return it->second;
    return _tagToStringId[tag] = ConvertToTagString(TagName(tag));
}

void UITranslationManager::Locale::Parse(std::string_view fullLocalText) {
    const auto rows = SplitOn(fullLocalText, _CSVSplitNewline);
    bool first = true;
    for (const auto& row : rows) {
        // Empty rows, such as the piece after a final CR LF, are skipped before the first-row flag
        // is used up, so a header below blank rows is still recognised.
        if (row.empty()) continue;
        const bool isFirst = first;
        first = false;
        const auto cells = SplitOn(row, std::string_view(&_CSVSplitDelimiter, 1));
        if (cells.size() < 2 || cells[0].empty()) continue;
        if (isFirst && cells[0] == "TEXT ID") continue;
        LocaleText entry;
        entry.id = engine::text::Trim(cells[0]);
        // Cell 0 is the id and cell k + 1 holds language k, in the order of LangageEnum. A row
        // with an id and two texts fills en and fr and leaves the rest absent; cells beyond the
        // fifth language are ignored.
        for (std::size_t k = 0; k < entry.textByLang.size() && k + 1 < cells.size(); ++k)
            entry.textByLang[k] = Unquote(cells[k + 1]);
        AddLocaleText(std::move(entry));
    }
    loaded_ = true;
}

// The first entry with an id wins; a later duplicate is logged and dropped, and null is returned.
// Otherwise the returned pointer stays good until Clear, since map nodes do not move when others
// are added.
const UITranslationManager::LocaleText* UITranslationManager::Locale::AddLocaleText(LocaleText localeText) {
    if (_idToLocaleText.count(localeText.id)) {
        engine::Log::Error(std::string(kPrefix) + "The ID \"" + localeText.id +
                           "\" is used multiple times when instead every ID should be univocal");
        return nullptr;
    }
    // Moving the entry in the same call does not spoil the key: emplace takes references, and the
    // pair builds its key before its value.
    auto [it, inserted] = _idToLocaleText.emplace(localeText.id, std::move(localeText));
    (void)inserted;
    return &it->second;
}

void UITranslationManager::Locale::Clear() {
    loaded_ = false;
    _idToLocaleText.clear();
}

// Chooses the decoding by the byte-order mark: EF BB BF is UTF-8, FE FF goes to the engine's
// decoder with its mark, and anything else is read as UTF-16 LE. Damaged UTF-8 or UTF-16 LE does
// not stop the load; it is replaced and reported with one warning.
std::optional<std::string> UITranslationManager::DecodeTable(std::string_view bytes) {
    std::string text;
    bool replaced = false;
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        text = SanitiseUtf8(bytes.substr(3), replaced);
    } else if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF") {
        text = engine::text::DecodeText(bytes);
    } else {
        // UTF-16 LE, the table's own encoding, with or without its mark.
        if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE") bytes.remove_prefix(2);
        // A UTF-16 unit takes two bytes, so an odd last byte is half a unit and is dropped.
        if (bytes.size() % 2 != 0) {
            replaced = true;
            bytes.remove_suffix(1);
        }
        text = engine::text::Utf16LeToUtf8(bytes);
        if (text.find("\xEF\xBF\xBD") != std::string::npos) replaced = true;
    }
    if (replaced)
        engine::Log::Warning(std::string(kPrefix) + "The interface text table holds bytes that are no text; they show as \uFFFD");
    return text;
}

engine::Sequence UITranslationManager::StartupCoroutine() {
    isLoading = true;
    co_await LoadLocalizedTextCoroutine();
}

engine::Sequence UITranslationManager::LoadLocalizedTextCoroutine() {
    // Cleared before the fetch, since AddLocaleText refuses ids that are already present and a
    // reload would otherwise keep the old texts.
    Loc.Clear();
    const std::string path = engine::PathCombine(engine::Application::streamingAssetsPath(), FilePath);
    auto fetch = engine::Streaming::Fetch(path);
    co_await fetch;
    std::optional<std::string> text;
    if (fetch.result() == "Success") {
        const auto& data = fetch.data();
        const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
        // Three bytes or fewer, such as a bare byte-order mark, count as no table and lead to the
        // error below.
        if (bytes.size() > 3) text = DecodeTable(bytes);
        if (text && path.find("://") == std::string::npos) text = engine::text::Trim(*text);
    }
    if (!text || text->empty()) {
        const std::size_t at = path.rfind("StreamingAssets");
        // Shortens the path for the log to start up to 7 characters before the last
        // "StreamingAssets": found at 20, the shown part starts at 12 + 1 = 13.
        const std::string shown = at == std::string::npos ? path : path.substr(at >= 7 ? at - 7 : 0);
        engine::Log::Error("File \"" + shown + "\" doesn't exist. Maybe you never exported the texts to localize?");
        // Lowering the flag lets a later StartLoading try again. OnReady is not raised on this
        // path, so waiting elements go on waiting.
        isLoading = false;
        co_return;
    }
    Loc.Parse(*text);
    if (Loc.Count() == 0)
        engine::Log::Warning(std::string(kPrefix) + "The interface text table holds no text (rows end with CR LF, cells with TAB)");
    // Set before the optional wait, so an element starting during that half second fills itself
    // directly, while those already listening are served by OnReady afterwards.
    isReady = true;
    if (Mirevand::UI::MenuOS::MenuOS::I && Mirevand::UI::MenuOS::MenuOS::I->_debug.active)
        co_await engine::Wait::RealSeconds(0.5f);
    // Lowered before the event, so a listener that calls StartLoading is not turned away.
    isLoading = false;
    Dispatch_OnReady();
}

void UITranslationManager::StartLoading() {
    // A second start while a load runs would clear and parse the same table twice.
    if (isLoading) return;
    // Raised here as well as in the sequence, so a second call is refused even if the sequence has
    // not yet taken its first step.
    isLoading = true;
    Loader()->StartSequence(StartupCoroutine());
}

void UITranslationManager::ChangeLanguage(TranslationManager::LangageEnum toLang) {
    // The language must be applied before the event goes out, because the listeners read the
    // current language from TranslationManager while they refresh.
    TranslationManager::ChangeLangage(toLang, false);
    Dispatch_OnLanguageChanged();
}

// Names each language in its own script, numbered as in LangageEnum; any other number, including
// none (-1), gives "None".
std::string UITranslationManager::GetLanguageLabel(int language) {
    switch (language) {
        case 0: return "English";
        case 1: return "Fran\u00e7ais";
        case 2: return "Deutsch";
        case 3: return "\u7e41\u9ad4\u4e2d\u6587";
        case 4: return "\u7b80\u4f53\u4e2d\u6587";
        default: return "None";
    }
}

// Derives a table id from an enumerator's name: underscores become " - " and a space goes before a
// capital that follows a lower-case letter or digit. Popup_TooManySaves_Title becomes "Popup - Too
// Many Saves - Title". A run of capitals stays together, and the prefix is put in front unchanged.
std::string UITranslationManager::ConvertToTagString(std::string_view str, std::string_view prefix) {
    std::string dashed;
    for (char c : str) {
        if (c == '_')
            dashed += " - ";
        else
            dashed += c;
    }
    std::string out(prefix);
    for (std::size_t i = 0; i < dashed.size(); ++i) {
        const auto c = static_cast<unsigned char>(dashed[i]);
        if (i > 0 && std::isupper(c)) {
            const auto p = static_cast<unsigned char>(dashed[i - 1]);
            if (std::islower(p) || std::isdigit(p)) out += ' ';
        }
        out += dashed[i];
    }
    return out;
}

void UITranslationManager::Dispatch_OnReady() {
    engine::Log::Info(std::string(kPrefix) + "Loaded and ready");
    OnReady.Invoke();
}

void UITranslationManager::Reset() {
    Loc.Clear();
    isReady = false;
    isLoading = false;
    // The events outlive the elements listening to them, so their callbacks are dropped along with
    // the rest of the state.
    OnReady.Clear();
    OnLanguageChanged.Clear();
}

// UITranslatable ---------------------------------------------------------------------------------
void UITranslatable::Start() {
    _tf = GetComponent<engine::ui::TextGraphic>();
    // Taken before the text is blanked below; SetUp shows it when the table has nothing for the
    // id.
    if (_tf) _originalText = _tf->text();
    if (UITranslationManager::isReady) {
        SetUp();
        return;
    }
    if (_tf) {
        _tf->SetText("");
        if (auto* rich = dynamic_cast<engine::text::RichText*>(_tf.get())) Glyph_Helper::ClearSubmeshes(rich);
    }
    _listeningReady = true;
    UITranslationManager::OnReady.Add(this, [this] { SetUp(); });
}

// Fills the element from the table. It runs from Start or OnReady the first time and again on each
// language change, so it must bear repeating: the ready listener is dropped once used and the
// language listener is added once.
void UITranslatable::SetUp() {
    if (_listeningReady) {
        UITranslationManager::OnReady.RemoveAll(this);
        _listeningReady = false;
    }
    const int lang = TranslationManager::instance ? static_cast<int>(TranslationManager::instance->currentLangage) : 0;
    // No language chosen yet (-1) is shown as English. Passing -1 on would instead make
    // Loc.GetText look up the options' language.
    const int shownLang = lang < 0 ? 0 : lang;
    const auto colour = colorizeSpriteTags ? std::optional<engine::Color>(spriteTagsColor) : std::nullopt;
    std::string text = UITranslationManager::Loc.GetText(univocalId, shownLang, 0, colour);
    if (text.empty()) text = _originalText;
    // The second text is appended with its separator only if it was found, so a missing one leaves
    // no dangling line break.
    if (combineWithAnother && !otherUnivocalId.empty()) {
        const std::string other = UITranslationManager::Loc.GetText(otherUnivocalId, shownLang, 0, colour);
        if (!other.empty()) text += combineSeparator + other;
    }
    if (_tf) _tf->SetText(text);
    isReady_ = true;
    if (!_hasLanguageChangedListener) {
        _hasLanguageChangedListener = true;
        UITranslationManager::OnLanguageChanged.Add(this, [this] { SetUp(); });
    }
}

void UITranslatable::OnDestroy() {
    // Both callbacks capture this, and the static events would otherwise call into a destroyed
    // element.
    UITranslationManager::OnReady.RemoveAll(this);
    UITranslationManager::OnLanguageChanged.RemoveAll(this);
}

// FontSizeRatio -----------------------------------------------------------------------------------
namespace {

// The options of the scene in play; the opening's options stand in for the hub's before there is one.
OptionData* SceneOptions() {
    if (GameManager::instance && GameManager::instance->optionData) return GameManager::instance->optionData;
    return nullptr;
}

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace

void FontSizeRatio::Start() {
    // References that are already set are kept; only the missing ones are looked up on the same
    // entity.
    if (!myRectTransform) myRectTransform = GetComponent<engine::ui::RectTransform>();
    if (!myText) myText = GetComponent<engine::ui::Text>();
    if (!myGlyph_Text) myGlyph_Text = GetComponent<engine::text::RichText>();
    started_ = true;
    Resize();
    screenSize = ScreenSize();
}

void FontSizeRatio::OnActivate() {
    // An activation before Start is ignored, as the references may not be resolved yet; Start does
    // the first sizing itself.
    if (started_) Resize();
}

void FontSizeRatio::Resize() {
    // A thought choice's text is sized once it has been written.
    if (!forceResize && entity()->GetComponentInChildren<Though_Choice>(true)) {
        // Remembers the current text so that AfterUpdate can tell when the new one has been
        // written and do the postponed sizing.
        prevText = myGlyph_Text ? myGlyph_Text->text() : std::string();
        scheduleResize = true;
        return;
    }
    // The force lasts for one call; the next Resize of a thought choice is postponed again unless
    // it is forced anew.
    forceResize = false;
    const OptionData* options = SceneOptions();
    // For example, a multiplier of 1 with ratio 0.05 on a 1080-pixel-high screen gives 1.2 * 1080
    // * 0.05 = 64.8.
    const float m = options ? options->dialogueSizeMultiplier * 1.2f : 1.0f;
    float size = 0.0f;
    // The size follows the element's own height, or else the screen's. Where the layout already
    // scales with the screen, a fixed 1080 is used so that the scaling is not applied twice.
    // Without a rectangle the height counts as 0.
    if (ratioFromTheRect)
        size = m * ratio * (myRectTransform ? myRectTransform->rect().height : 0.0f);
    else
        size = m * (isAlreadyScalingWithScreenSize ? 1080.0f : static_cast<float>(engine::Screen::height())) * ratio;
    // The plain text component takes whole sizes, so 64.8 is cut to 64, while the rich text gets
    // the fraction.
    if (myText) myText->fontSize = static_cast<int>(size);
    if (myGlyph_Text) myGlyph_Text->SetFontSize(size);
}

// Acts when a postponed text has changed or the screen size differs from the last one seen. It
// forces the resize, since a thought choice would otherwise be postponed once more.
void FontSizeRatio::AfterUpdate() {
    const bool textChanged = scheduleResize && myGlyph_Text && myGlyph_Text->text() != prevText;
    if (!textChanged && ScreenSize() == screenSize) return;
    scheduleResize = false;
    forceResize = true;
    Resize();
    screenSize = ScreenSize();
}

// Resizes at once whether or not a resize was pending, and cancels a pending one so that
// AfterUpdate does not repeat it.
void FontSizeRatio::ForceResizeIfScheduled() {
    scheduleResize = false;
    forceResize = true;
    Resize();
}

// SubtitlesHelp -----------------------------------------------------------------------------------
void SubtitlesHelp::Start() {
    if (!squareBehind) engine::Log::Info("No square for subtitles here.");
    if (!self) self = GetComponent<engine::ui::RectTransform>();
}

void SubtitlesHelp::Update() {
    if (!squareBehind || !subtitlesToMimic) return;
    const float opacity = subtitlesToMimic->color.a;
    // Eases towards the subtitle's opacity: a 0.1 s frame closes 30% of the gap. The clamp stops
    // frames longer than a third of a second from overshooting.
    lastVal += (opacity - lastVal) * engine::math::Clamp01(engine::Time::delta() * 3.0f);
    // The settings sample takes the saved colour at full strength, without the fade, so a change
    // of the option shows directly.
    if (settingsSample) {
        auto* facade = Mirevand::UI::MenuOS::MenuOS::I ? Mirevand::UI::MenuOS::MenuOS::saveData() : nullptr;
        if (facade && facade->optionData) squareBehind->color = facade->optionData->darkBGDialog;
    } else if (const OptionData* options = SceneOptions()) {
        const float k = engine::math::Clamp01(lastVal);
        const engine::Color c = options->darkBGDialog;
        // All four channels are scaled, not just alpha: at k = 0.5, (0.2, 0.2, 0.2, 0.8) becomes
        // (0.1, 0.1, 0.1, 0.4).
        squareBehind->color = engine::Color{c.r * k, c.g * k, c.b * k, c.a * k};
    } else {
        return;  // no scene to take the options from
    }
    const auto bounds = subtitlesToMimic->textBounds();
    auto* square = squareBehind->GetComponent<engine::ui::RectTransform>();
    if (!square) return;
    // With percentageAdd 0.05, text bounds of 400 by 100 give a square of 420 by 105.
    square->SetSizeDelta(engine::Vector2{bounds.size.x, bounds.size.y} * (1.0f + percentageAdd));
    // For dialogue the square itself moves to the centre of the text. Otherwise this component's
    // own rectangle follows the subtitle's position and the square copies its rotation.
    if (dialog) {
        square->SetLocalPosition(bounds.center);
    } else if (self) {
        auto* subtitle = subtitlesToMimic->GetComponent<engine::ui::RectTransform>();
        if (subtitle) {
            self->SetLocalPosition(subtitle->localPosition());
            square->SetLocalRotation(subtitle->localRotation());
        }
    }
}
