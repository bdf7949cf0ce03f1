#include "game/interface/menu_os_resource.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/text/markup.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/menu_os.hpp"
#include "game/interface/bin_panel.hpp"
#include "game/interface/menu_os_components.hpp"
#include "game/interface/menu_os_debug.hpp"
#include "game/interface/menu_os_windows.hpp"
#include "game/interface/settings_panel.hpp"

namespace {

using namespace Mirevand::UI::MenuOS;
using namespace Mirevand::UI::MenuOS::MenuOSComponents;
using engine::Color;
using engine::Vector2;
using engine::text::TextAlignment;
using engine::ui::RectTransform;

void BadField(const std::string& field, const std::string& why) {
    engine::Log::Error("Menu data \"UI/MenuOS\": \"" + field + "\" " + why);
}

template <class T>
void Read(const nlohmann::json& data, const char* key, T& out) {
    if (!data.contains(key)) return;
    const auto& v = data.at(key);
    if (!v.is_number()) {
        BadField(key, "must be a number");
        return;
    }
    const double d = v.get<double>();
    if (d < 0.0 || d > 1000.0) {
        BadField(key, "must lie between 0 and 1000");
        return;
    }
    out = static_cast<T>(d);
}

RectTransform* Panel(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max) {
    auto* go = engine::ui::CreateUIObject(name, parent);
    auto* rect = go->GetComponent<RectTransform>();
    rect->SetAnchors(min, max);
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

engine::ui::Image* Backdrop(RectTransform* rect, Color color) {
    auto* image = rect->entity()->AddComponent<engine::ui::Image>();
    image->color = color;
    return image;
}

// A text shown in the interface language: the table's text of `id`, else `fallback`.
engine::text::RichText* Label(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max,
                              const std::string& id, const std::string& fallback, float size,
                              TextAlignment alignment = TextAlignment::Center) {
    auto* rect = Panel(name, parent, min, max);
    auto* text = rect->entity()->AddComponent<engine::text::RichText>();
    text->alignment = alignment;
    text->SetFontSize(size);
    text->raycastTarget = false;
    text->SetText(fallback);
    if (!id.empty()) rect->entity()->AddComponent<UITranslatable>()->univocalId = id;
    return text;
}

DeUIButton* Button(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max, const std::string& id,
                   const std::string& fallback, Color color = Color{0.2f, 0.22f, 0.3f, 1.0f}) {
    auto* rect = Panel(name, parent, min, max);
    auto* button = rect->entity()->AddComponent<DeUIButton>();
    button->targetGraphic = Backdrop(rect, color);
    Label("Label", rect, {0.0f, 0.0f}, {1.0f, 1.0f}, id, fallback, 28.0f);
    return button;
}

template <class P>
P* Window(const std::string& name, engine::Transform* parent, const std::string& titleId, const std::string& title) {
    auto* rect = Panel(name, parent, {0.2f, 0.18f}, {0.8f, 0.88f});
    Backdrop(rect, Color{0.93f, 0.92f, 0.88f, 1.0f});
    auto* panel = rect->entity()->AddComponent<P>();
    auto* bar = Panel("TitleBar", rect, {0.0f, 0.9f}, {1.0f, 1.0f});
    Backdrop(bar, Color{0.3f, 0.32f, 0.4f, 1.0f});
    Label("Title", bar, {0.05f, 0.0f}, {0.7f, 1.0f}, titleId, title, 30.0f, TextAlignment::Left);
    auto* close = Button("Close", bar, {0.8f, 0.1f}, {0.98f, 0.9f}, "Popup - Close", "Close");
    panel->_btClose = close;
    return panel;
}

// Screen-wide plain colour, not taking the pointer.
engine::ui::Image* Cover(const std::string& name, engine::Transform* parent, Color color) {
    auto* image = Backdrop(Panel(name, parent, {0.0f, 0.0f}, {1.0f, 1.0f}), color);
    image->raycastTarget = false;
    return image;
}

engine::Entity* BuildMenu(engine::Transform* parent) {
    std::string problem;
    auto values = engine::Resources::TryLoad<engine::JsonAsset>(MenuOS::_ResourcesPath, problem);
    const nlohmann::json data = values && values->data.is_object() ? values->data : nlohmann::json::object();
    if (!values) engine::Log::Warning("Menu data \"UI/MenuOS\" not read (" + problem + "): the menu takes its defaults");

    auto* root = engine::ui::CreateUIObject("MenuOS", parent);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = 100;
    if (!engine::Object::FindFirst<engine::ui::EventSystem>(true)) {
        auto* es = engine::Entity::Create("EventSystem");
        es->AddComponent<engine::ui::EventSystem>();
        engine::Object::KeepAcrossLoads(es);
    }
    engine::Transform* top = root->transform();

    auto* facade = root->AddComponent<OS_SaveAndScene>();
    facade->optionData = GameManager::instance && GameManager::instance->optionData ? GameManager::instance->optionData
                                                                                  : &GameManager::SharedOptions();

    // The desktop: wallpaper, top bar, dock, log-out button and the three windows.
    auto* desktopRect = Panel("Desktop", top, {0.0f, 0.0f}, {1.0f, 1.0f});
    Backdrop(desktopRect, Color{0.12f, 0.2f, 0.3f, 1.0f})->raycastTarget = false;
    auto* desktop = desktopRect->entity()->AddComponent<Desktop>();
    desktop->cg = desktopRect->entity()->AddComponent<engine::ui::CanvasGroup>();

    auto* topBar = Panel("TopBar", desktopRect, {0.0f, 0.95f}, {1.0f, 1.0f});
    Backdrop(topBar, Color{0.05f, 0.05f, 0.08f, 0.9f})->raycastTarget = false;
    auto* volume = BuildMiniVolume(topBar);

    auto* dockRect = Panel("DockBar", desktopRect, {0.3f, 0.02f}, {0.7f, 0.12f});
    Backdrop(dockRect, Color{0.05f, 0.05f, 0.08f, 0.8f})->raycastTarget = false;
    auto* dock = dockRect->entity()->AddComponent<DockBar>();
    struct DockEntry {
        const char* name;
        const char* id;
        const char* fallback;
        MenuOSSection section;
    };
    const DockEntry entries[] = {{"DockSettings", "Desktop - Settings", "Settings", MenuOSSection::settings},
                                 {"DockScreenplayer", "Desktop - Screenplayer", "Screenplayer", MenuOSSection::screenplayer},
                                 {"DockBin", "Desktop - Bin", "Bin", MenuOSSection::bin}};
    engine::Ref<DockBar> dockRef(dock);
    for (int i = 0; i < 3; ++i) {
        const float x0 = 0.02f + 0.33f * static_cast<float>(i);
        auto* button = Button(entries[i].name, dockRect, {x0, 0.1f}, {x0 + 0.3f, 0.9f}, entries[i].id, entries[i].fallback);
        const MenuOSSection section = entries[i].section;
        button->onClick.AddListener([dockRef, section] {
            if (!dockRef) return;
            // A second click on the open section closes it.
            if (dockRef->selected == section && MenuOS::I) {
                MenuOS::I->ClosePanel(section);
                return;
            }
            dockRef->SelectSection(section, false);
        });
    }
    auto* logout = Button("LogOut", desktopRect, {0.86f, 0.02f}, {0.98f, 0.08f}, "Desktop - Log Out", "Log out");

    auto* settings = Window<SettingsPanel>("SettingsWindow", desktopRect, "Settings - Title", "Settings");
    BuildSettingsWindow(settings);
    auto* bin = Window<BinPanel>("BinWindow", desktopRect, "Bin - Title", "Bin");
    BuildBinWindow(bin);
    auto* screenplayer = Window<ScreenplayerPanel>("ScreenplayerWindow", desktopRect, "Screenplayer - Title", "Screenplayer");
    auto* spRect = screenplayer->GetComponent<RectTransform>();
    auto* startup = Panel("StartupPage", spRect, {0.0f, 0.0f}, {1.0f, 0.9f});
    Label("Welcome", startup, {0.1f, 0.3f}, {0.9f, 0.9f}, "Screenplayer - Welcome", "Welcome back.", 32.0f);
    screenplayer->startupPage = startup->entity();
    auto* writerRect = Panel("WriterPage", spRect, {0.0f, 0.0f}, {1.0f, 0.9f});
    auto* writer = writerRect->entity()->AddComponent<ScreenplayerWriter>();
    writer->page = Label("Page", writerRect, {0.08f, 0.2f}, {0.92f, 0.97f}, "", "", 24.0f, TextAlignment::TopLeft);
    engine::Ref<ScreenplayerWriter> writerRef(writer);
    Button("ResumeWriting", writerRect, {0.1f, 0.04f}, {0.42f, 0.14f}, "Writer - Resume Writing", "Resume writing")
        ->onClick.AddListener([writerRef] {
            if (writerRef && !writerRef->theEnd) writerRef->ResumeWriting();
        });
    Button("StopWriting", writerRect, {0.58f, 0.04f}, {0.9f, 0.14f}, "Writer - Stop Writing", "Stop writing")
        ->onClick.AddListener([writerRef] {
            if (writerRef && !writerRef->theEnd) writerRef->StopWriting(true);
        });
    writer->btValidate = Button("Validate", writerRect, {0.34f, 0.04f}, {0.66f, 0.14f}, "Writer - Validate", "Validate");
    writer->btValidate->onClick.AddListener([writerRef] {
        if (writerRef && writerRef->theEnd) writerRef->ConfirmTheEnd();
    });
    screenplayer->writer = writer;

    // Over the desktop: the end credits, the pop-up and the black of the cross-fade.
    auto* creditsRect = Panel("EndCredits", top, {0.0f, 0.0f}, {1.0f, 1.0f});
    Backdrop(creditsRect, Color{0.0f, 0.0f, 0.0f, 1.0f})->raycastTarget = false;
    auto* credits = creditsRect->entity()->AddComponent<EndCreditsPanel>();
    credits->text = Label("Text", creditsRect, {0.1f, 0.1f}, {0.9f, 0.9f}, "Credits - Text", "Thank you for playing.", 36.0f);
    Read(data, "creditsFadeInDuration", credits->fadeInDuration);
    Read(data, "creditsScrollDuration", credits->scrollDuration);
    creditsRect->entity()->SetActive(false);

    auto* popupRect = Panel("Popup", top, {0.0f, 0.0f}, {1.0f, 1.0f});
    Backdrop(popupRect, Color{0.0f, 0.0f, 0.0f, 0.5f});  // takes the pointer: the pop-up is modal
    auto* box = engine::ui::CreateUIObject("Content", popupRect)->GetComponent<RectTransform>();
    box->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    box->SetSizeDelta({640.0f, 320.0f});
    Backdrop(box, Color{0.95f, 0.95f, 0.95f, 1.0f});
    auto* popup = popupRect->entity()->AddComponent<Popup>();
    auto* popupText = engine::ui::CreateUIObject("Text", box)->GetComponent<RectTransform>();
    popupText->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    popupText->SetPivot({0.5f, 0.0f});
    popupText->SetSizeDelta({560.0f, 120.0f});
    popup->_tf = popupText->entity()->AddComponent<engine::text::RichText>();
    popup->_tf->alignment = TextAlignment::Center;
    popup->_tf->SetFontSize(28.0f);
    popup->_tf->raycastTarget = false;
    auto popupButton = [box](const std::string& name) {
        auto* rect = engine::ui::CreateUIObject(name, box)->GetComponent<RectTransform>();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({300.0f, 56.0f});
        auto* button = rect->entity()->AddComponent<DeUIButton>();
        button->targetGraphic = Backdrop(rect, Color{0.2f, 0.22f, 0.3f, 1.0f});
        Label("Label", rect, {0.0f, 0.0f}, {1.0f, 1.0f}, "", "", 26.0f);
        return button;
    };
    popup->_contentRT = box;
    popup->_btConfirm = popupButton("Confirm");
    popup->_btCancel = popupButton("Cancel");
    Read(data, "popupTopMargin", popup->_topMargin);
    Read(data, "popupBottomMargin", popup->_bottomMargin);

    auto* debugPanel = BuildDebugPanel(top);
    auto* black = Cover("BlackCut", top, Color{0.0f, 0.0f, 0.0f, 1.0f});
    black->entity()->SetActive(false);

    // Last, so that every part of the menu has been created when the menu initialises.
    auto* menu = root->AddComponent<MenuOS>();
    Read(data, "maxPlayerSaves", menu->_maxPlayerSaves);
    Read(data, "delayBeforeResuming", menu->_delayBeforeResuming);
    Read(data, "pauseAudioDelay", menu->_pauseAudioDelay);
    Read(data, "crossFadeStepDuration", menu->_crossFadeStepDuration);
    Read(data, "endCreditsSpeed", menu->_endCreditsSpeed);
    ReadDebugOptions(data, *menu);
    menu->_debugPanel = debugPanel;
    menu->_desktop = desktop;
    menu->_loadingOSTemplate = [](engine::Transform* under) {
        return engine::ui::CreateUIObject("LoadingOS", under)->AddComponent<LoadingOS>();
    };
    menu->_blackCut = black;
    menu->_popup = popup;
    menu->_topBar = topBar;
    menu->_miniVolumeController = volume;
    menu->_dockBar = dock;
    menu->_settingsPanel = settings;
    menu->_screenplayerPanel = screenplayer;
    menu->_binPanel = bin;
    menu->_endCreditsPanel = credits;
    menu->_btLogout = logout;
    return root;
}

}  // namespace

void EnsureMenuOSResource() {
    std::string problem;
    if (engine::Resources::TryLoad<engine::Template>(MenuOS::_ResourcesPath, problem)) return;
    engine::Resources::RegisterTemplate(MenuOS::_ResourcesPath, BuildMenu);
}
