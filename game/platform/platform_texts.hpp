/*
 * Declares the state that the platform's interface shares: one global language choice, which
 * labels read, and one current player, which tags show. Both are static, so they outlast scene
 * changes, and components created later take their values from them. The remaining components are
 * small switches that act alone.
 */
#pragma once
// The language of the platform's own texts (dialogs, prompts), the labels that localise themselves,
// the player-name tags and the small per-platform switches of scene objects.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/services/device.hpp"
#include "engine/ui/canvas.hpp"

namespace Durvik::Porting {

using SystemLanguage = engine::services::SystemLanguage;

class GameConfiguration {
public:
    // Empty means that the device decides. A language set here is returned without a check against
    // supportedLanguages, and a label lacking an entry for it shows its default.
    static inline std::optional<SystemLanguage> currentLanguage;
    static inline const std::vector<SystemLanguage> supportedLanguages{
        SystemLanguage::English, SystemLanguage::French, SystemLanguage::German, SystemLanguage::ChineseSimplified,
        SystemLanguage::ChineseTraditional};
    // The language set, else the device's (Chinese as simplified; an unsupported one as English).
    static SystemLanguage CurrentLanguage();
    static void CurrentLanguage(SystemLanguage language) { currentLanguage = language; }
};

// GameConfiguration doesn't call listeners when the language is set; LocalizedText notices the
// change itself in Update, and this call applies a language directly.
class IChangeLocalizationListener {
public:
    virtual ~IChangeLocalizationListener() = default;
    virtual void OnChangeLocalization(SystemLanguage language) = 0;
};

class LocalizedText : public engine::Component, public IChangeLocalizationListener {
public:
    struct LocalizedEntry {
        SystemLanguage Language = SystemLanguage::English;
        std::string Text;
    };
    engine::ui::TextGraphic* Text = nullptr;
    // Runs on the chosen text at each Refresh, so a filled-in placeholder survives a change of
    // language. After setting it, call Refresh, or the old text stays until the language changes.
    std::function<std::string(const std::string&)> ProcessText;
    std::string DefaultValue;
    std::vector<LocalizedEntry> entries;
    // Set by Refresh; once true, OnCreate returns without reading the current language, so a label
    // filled in early keeps its text until Update compares languages.
    bool initialized = false;
    SystemLanguage language = SystemLanguage::English;

    void OnCreate() override;
    void Update() override;
    void OnChangeLocalization(SystemLanguage newLanguage) override;
    void Refresh();
};

class GamerTag : public engine::Component {
public:
    engine::ui::Image* Avatar = nullptr;
    engine::ui::TextGraphic* Name = nullptr;
    static inline std::shared_ptr<engine::ui::Sprite> CurrentSprite;
    static inline std::string CurrentName;
    static inline std::vector<GamerTag*> tags;

    void OnCreate() override;
    void OnDestroy() override;
    void Set(std::shared_ptr<engine::ui::Sprite> avatar, const std::string& name);
    void Hide();
    static void SetAll(std::shared_ptr<engine::ui::Sprite> avatar, const std::string& name);
    static void HideAll();
};

class PlatformAntialiasing : public engine::Component {
public:
    void OnCreate() override;
};

class QuitGameOnKeypress : public engine::Component {
public:
    int key = 27;  // Escape
    void Update() override;
};

// The object switches itself off as soon as it is activated, so while m_disableOnMobile is true,
// activating it doesn't keep it visible.
class DisableObjectByPlatform : public engine::Component {
public:
    bool m_disableOnSwitch = true;
    bool m_disableOnPS4 = true;
    bool m_disableOnXbox = true;
    bool m_disableOnMobile = true;
    void OnActivate() override;
};

// Another platform's scale; nothing on the phone.
class ScaleByPlatform : public engine::Component {
public:
    engine::Vector3 scaleOnSwitch{1.5f, 1.5f, 1.5f};
};

class StreamingAssetsUtils {
public:
    static inline std::string PathsText;
    // Before the first scene loads: the text resource "StreamingAssetPaths".
    static void Initialize();
};

}  // namespace Durvik::Porting
