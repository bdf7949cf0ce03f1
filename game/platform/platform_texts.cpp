/*
 * Picks the language for the platform's labels and keeps visible texts and player tags up to date.
 * Labels poll: each Update compares the current language with the one last shown and rewrites the
 * text on a difference. Player tags are pushed to instead: SetAll and HideAll store the current
 * player in static fields and walk the list of live tags, and a tag created later reads those
 * fields.
 */
#include "game/platform/platform_texts.hpp"

#include <algorithm>

#include "engine/camera/camera.hpp"
#include "engine/core/application.hpp"
#include "engine/core/resources.hpp"
#include "engine/input/devices.hpp"

namespace Durvik::Porting {

SystemLanguage GameConfiguration::CurrentLanguage() {
    if (currentLanguage) return *currentLanguage;
    const SystemLanguage device = engine::services::Device::Instance().systemLanguage();
    // Plain Chinese isn't in the supported list, so without this step it would end up as English.
    if (device == SystemLanguage::Chinese) return SystemLanguage::ChineseSimplified;
    if (std::find(supportedLanguages.begin(), supportedLanguages.end(), device) != supportedLanguages.end())
        return device;
    return SystemLanguage::English;
}

void LocalizedText::OnCreate() {
    if (initialized) return;
    language = GameConfiguration::CurrentLanguage();
    Refresh();
}

void LocalizedText::Update() {
    const SystemLanguage now = GameConfiguration::CurrentLanguage();
    if (now == language) return;
    language = now;
    Refresh();
}

void LocalizedText::OnChangeLocalization(SystemLanguage newLanguage) {
    language = newLanguage;
    Refresh();
    initialized = true;
}

void LocalizedText::Refresh() {
    // Stays in place when no entry matches; with duplicate entries for a language the first wins.
    // ProcessText is applied to the default as well.
    std::string text = DefaultValue;
    for (const auto& e : entries)
        if (e.Language == language) {
            text = e.Text;
            break;
        }
    if (ProcessText) text = ProcessText(text);
    if (Text) Text->SetText(std::move(text));
    initialized = true;
}

void GamerTag::OnCreate() {
    tags.push_back(this);
    if (CurrentSprite)
        Set(CurrentSprite, CurrentName);
    else
        Hide();
}

// The list holds raw pointers, so a destroyed tag must leave it before SetAll or HideAll walks it
// again.
void GamerTag::OnDestroy() { std::erase(tags, this); }

void GamerTag::Set(std::shared_ptr<engine::ui::Sprite> avatar, const std::string& name) {
    if (Avatar) {
        if (avatar) Avatar->entity()->SetActive(true);
        Avatar->sprite = std::move(avatar);
    }
    if (Name) Name->SetText(name);
}

void GamerTag::Hide() {
    if (Avatar) Avatar->entity()->SetActive(false);
    if (Name) Name->SetText("");
}

void GamerTag::SetAll(std::shared_ptr<engine::ui::Sprite> avatar, const std::string& name) {
    CurrentSprite = avatar;
    CurrentName = name;
    for (auto* tag : tags) tag->Set(avatar, name);
}

void GamerTag::HideAll() {
    CurrentSprite.reset();
    CurrentName.clear();
    for (auto* tag : tags) tag->Hide();
}

void PlatformAntialiasing::OnCreate() {
    if (auto* camera = entity()->GetComponent<engine::Camera>()) camera->antialiasing = 0;
}

void QuitGameOnKeypress::Update() {
    auto* keyboard = engine::Keyboard::current();
    if (!keyboard) return;
    // Code 27 is escape, and codes 33 to 126 become a one-character name, such as 113 to "q";
    // other codes do nothing. The string is declared outside the block because name points into it
    // until the lookup.
    const char* name = key == 27 ? "escape" : nullptr;
    std::string single;
    if (!name && key > 32 && key < 127) {
        single = std::string(1, static_cast<char>(key));
        name = single.c_str();
    }
    if (!name) return;
    if (auto* k = keyboard->key(name); k && k->wasPressedThisFrame()) engine::Application::Quit();
}

void DisableObjectByPlatform::OnActivate() {
    if (m_disableOnMobile) entity()->SetActive(false);
}

void StreamingAssetsUtils::Initialize() {
    auto text = engine::Resources::Load<engine::TextAsset>("StreamingAssetPaths");
    PathsText = text ? text->text : std::string();
}

}  // namespace Durvik::Porting
