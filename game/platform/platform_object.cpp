/*
 * Builds the platform's interface in code under one root entity: the dialogs and the pause image.
 * The helpers nest: an area carries a label, a label carries its translations, and a button is an
 * area with such a label inside. The root is inactive while the parts are made and is activated
 * last, so that MobileManager starts with its fields filled. Clicks in the two game service
 * dialogs go straight to MobileManager, while the two save dialogs keep their buttons in
 * components of their own.
 */
#include "game/platform/platform_object.hpp"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "game/platform/mobile_manager.hpp"
#include "game/platform/platform_dialogs.hpp"
#include "game/platform/platform_texts.hpp"

namespace Durvik::Porting {

namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using Texts = std::vector<LocalizedText::LocalizedEntry>;

RectTransform* Area(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max) {
    return engine::ui::CreateUIArea(name, parent, min, max);
}

// One entry per supported language; English is also the default.
LocalizedText* Localize(engine::ui::TextGraphic* text, Texts entries) {
    auto* label = text->entity()->AddComponent<LocalizedText>();
    label->Text = text;
    // The entries must not be empty, and the default has to be copied from the first one before
    // the list is moved away.
    label->DefaultValue = entries.front().Text;
    label->entries = std::move(entries);
    // Writes a text at once and marks the label initialized, so an OnCreate that runs afterwards
    // returns early; a differing language is then picked up by the label's Update.
    label->Refresh();
    return label;
}

engine::ui::Text* Label(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max) {
    auto* text = Area(name, parent, min, max)->entity()->AddComponent<engine::ui::Text>();
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->fontSize = 24;
    return text;
}

// English has to come first, because Localize takes the front entry as the default for a language
// without one of its own.
Texts Say(const char* en, const char* fr, const char* de, const char* zhHans, const char* zhHant) {
    return {{SystemLanguage::English, en},
            {SystemLanguage::French, fr},
            {SystemLanguage::German, de},
            {SystemLanguage::ChineseSimplified, zhHans},
            {SystemLanguage::ChineseTraditional, zhHant}};
}

// The label covers the button's full area, 0 to 1 on both axes, and serves as its target graphic.
// It is made with Label, as Message would switch off the pointer hits the button needs.
engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max, Texts texts) {
    auto* rect = Area(name, parent, min, max);
    auto* button = rect->entity()->AddComponent<engine::ui::Button>();
    auto* text = Label("Text", rect, {0.0f, 0.0f}, {1.0f, 1.0f});
    Localize(text, std::move(texts));
    button->targetGraphic = text;
    return button;
}

// A text that takes no pointer hits, so that the dialog's buttons stay its only targets.
engine::ui::Text* Message(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max) {
    auto* text = Label(name, parent, min, max);
    text->raycastTarget = false;
    return text;
}

// A hidden panel in the middle of the screen, drawn over whatever is behind it.
engine::Entity* Dialog(const std::string& name, engine::Transform* parent) {
    // Spans 0.15 to 0.85 across and 0.3 to 0.7 in height, so 70% by 40% of the parent. Areas
    // inside a dialog are fractions of this panel, not of the screen: a button 0.4 wide takes 0.4
    // x 0.7 = 28% of the parent's width.
    auto* rect = Area(name, parent, {0.15f, 0.3f}, {0.85f, 0.7f});
    auto* back = rect->entity()->AddComponent<engine::ui::Image>();
    back->color = engine::Color{0.05f, 0.05f, 0.08f, 0.92f};
    // Hidden from the start, so a dialog doesn't appear when the root is activated at the end of
    // CreatePlatformObject.
    rect->entity()->SetActive(false);
    return rect->entity();
}

Texts Retry() { return Say("Retry", "Réessayer", "Erneut versuchen", "重试", "重試"); }

}  // namespace

MobileManager* CreatePlatformObject() {
    if (MobileManager::Instance) return MobileManager::Instance.get();
    auto* root = engine::ui::CreateUIObject("MobileManager");
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    // Above the game's own interface: the player must answer these first.
    canvas->sortingOrder = 100;
    auto* mobile = root->AddComponent<MobileManager>();
    engine::Transform* top = root->transform();

    auto* error = Dialog("GSGErrorMessage", top);
    Localize(Message("Message", error->transform(), {0.05f, 0.45f}, {0.95f, 0.95f}),
             Say("The game service cannot be reached.", "Le service de jeu est injoignable.",
                 "Der Spieldienst ist nicht erreichbar.", "无法连接游戏服务。", "無法連線遊戲服務。"));
    // The listeners capture this checked reference instead of the raw pointer, so a click that
    // arrives after the component is gone does nothing.
    engine::Ref<MobileManager> self(mobile);
    MakeButton("RetryButton", error->transform(), {0.05f, 0.05f}, {0.45f, 0.35f}, Retry())
        ->onClick.AddListener([self] {
            if (self) self->OnRetry();
        });
    MakeButton("PlayOfflineButton", error->transform(), {0.55f, 0.05f}, {0.95f, 0.35f},
               Say("Play offline", "Jouer hors ligne", "Offline spielen", "离线游戏", "離線遊戲"))
        ->onClick.AddListener([self] {
            if (self) self->OnPlayOffline();
        });

    auto* conflict = Dialog("GSGConflictMessage", top);
    Localize(Message("Message", conflict->transform(), {0.05f, 0.7f}, {0.95f, 0.95f}),
             Say("Two saved games differ. Which one do you keep?",
                 "Deux sauvegardes diffèrent. Laquelle garder ?",
                 "Zwei Spielstände unterscheiden sich. Welchen behalten?", "两个存档不同。保留哪一个？",
                 "兩個存檔不同。保留哪一個？"));
    // Left column for the cloud copy, right for the local one: each date stands over the button
    // that keeps that copy. Moving a date or a button alone would make the player keep the wrong
    // save.
    auto* remoteDate = Message("ConflictDateRemote", conflict->transform(), {0.05f, 0.4f}, {0.45f, 0.6f});
    auto* localDate = Message("ConflictDateLocal", conflict->transform(), {0.55f, 0.4f}, {0.95f, 0.6f});
    MakeButton("KeepCloudButton", conflict->transform(), {0.05f, 0.05f}, {0.45f, 0.3f},
               Say("Keep the cloud copy", "Garder la copie en ligne", "Online-Kopie behalten", "保留云端存档",
                   "保留雲端存檔"))
        ->onClick.AddListener([self] {
            if (self) self->OnConflictChoiceRemote();
        });
    MakeButton("KeepLocalButton", conflict->transform(), {0.55f, 0.05f}, {0.95f, 0.3f},
               Say("Keep this device's copy", "Garder la copie de l'appareil", "Kopie des Geräts behalten",
                   "保留本机存档", "保留本機存檔"))
        ->onClick.AddListener([self] {
            if (self) self->OnConflictChoiceLocal();
        });

    auto* corruptedObject = Dialog("PlatformCorruptedUI", top);
    Localize(Message("Message", corruptedObject->transform(), {0.05f, 0.45f}, {0.95f, 0.95f}),
             Say("The saved game is damaged and cannot be read.", "La sauvegarde est endommagée.",
                 "Der Spielstand ist beschädigt.", "存档已损坏，无法读取。", "存檔已損壞，無法讀取。"));
    auto* corrupted = corruptedObject->AddComponent<PlatformCorruptedUI>();
    // No listeners are added here: the buttons are stored in the component, which also holds the
    // retry and delete callbacks handed to its Show.
    corrupted->RetryButton = MakeButton("RetryButton", corruptedObject->transform(), {0.05f, 0.05f}, {0.45f, 0.35f}, Retry());
    corrupted->DeleteButton =
        MakeButton("DeleteButton", corruptedObject->transform(), {0.55f, 0.05f}, {0.95f, 0.35f},
                   Say("Delete and start afresh", "Supprimer et recommencer", "Löschen und neu beginnen",
                       "删除并重新开始", "刪除並重新開始"));

    auto* noSpaceObject = Dialog("PlatformNoSpaceUI", top);
    auto* noSpace = noSpaceObject->AddComponent<PlatformNoSpaceUI>();
    // Each translation carries the {SIZE} mark, which Refresh leaves in the text unless the
    // label's ProcessText replaces it. The label is kept in Description so that the dialog can
    // reach it.
    noSpace->Description = Localize(Message("Description", noSpaceObject->transform(), {0.05f, 0.45f}, {0.95f, 0.95f}),
                                    Say("Not enough space to save: free {SIZE} MB.",
                                        "Pas assez d'espace pour sauvegarder : libérez {SIZE} Mo.",
                                        "Nicht genug Speicher: {SIZE} MB freigeben.", "空间不足，无法保存：请释放 {SIZE} MB。",
                                        "空間不足，無法儲存：請釋放 {SIZE} MB。"));
    noSpace->RetryButton = MakeButton("RetryButton", noSpaceObject->transform(), {0.05f, 0.05f}, {0.45f, 0.35f}, Retry());
    noSpace->CancelButton = MakeButton("CancelButton", noSpaceObject->transform(), {0.55f, 0.05f}, {0.95f, 0.35f},
                                       Say("Go on without saving", "Continuer sans sauvegarder",
                                           "Ohne Speichern weiter", "不保存继续", "不儲存繼續"));

    // An image without a Button component and with pointer hits off, so it doesn't catch touches
    // meant for what lies beneath. It starts hidden, like the dialogs.
    auto* pause = Area("PauseButton", top, {0.92f, 0.9f}, {0.99f, 0.99f})->entity();
    auto* pauseImage = pause->AddComponent<engine::ui::Image>();
    pauseImage->raycastTarget = false;
    pause->SetActive(false);

    mobile->GSGErrorMessage = error;
    mobile->GSGConflictMessage = conflict;
    mobile->ConflictDateRemote = remoteDate;
    mobile->ConflictDateLocal = localDate;
    mobile->PauseButton = pauseImage;
    mobile->CorruptedUI = corrupted;
    mobile->NoSpaceUI = noSpace;
    // The dialogs take clicks through the interface's events, which the first scene may not have yet.
    if (!engine::Object::FindFirst<engine::ui::EventSystem>(true)) {
        auto* events = engine::Entity::Create("EventSystem");
        events->AddComponent<engine::ui::EventSystem>();
        // Placed under the root, so the event system stays with the platform object instead of
        // being tied to the first scene.
        events->transform()->SetParent(top);
    }
    root->SetActive(true);
    return mobile;
}

}  // namespace Durvik::Porting
