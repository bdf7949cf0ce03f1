/*
 * Builds the desktop menu's object tree in code and hands it to the engine as a template under one
 * resource path. EnsureMenuOSResource registers BuildMenu, which loads the JSON settings of the
 * same path, lays out the desktop, dock, windows, end credits, pop-up and black cover from back to
 * front, then adds the MenuOS component and fills its references. Small helpers create a rectangle
 * and put an image, text or button on it, while the inner parts of the settings and bin windows
 * come from menu_os_windows. Settings that are absent or out of range leave the components' own
 * defaults standing.
 */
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
#include "game/interface/credits.hpp"
#include "game/interface/desktop.hpp"
#include "game/interface/screenplayer_panel.hpp"
#include "engine/ui/controls.hpp"

namespace {

using namespace Mirevand::UI::MenuOS;
using namespace Mirevand::UI::MenuOS::MenuOSComponents;
using Mirevand::UI::MenuOS::MenuOSComponents::Desktop;
using Mirevand::UI::MenuOS::MenuOSComponents::DockBar;
using Mirevand::UI::MenuOS::MenuOSComponents::EndCreditsPanel;
using Mirevand::UI::MenuOS::MenuOSComponents::LoadingOS;
using Mirevand::UI::MenuOS::MenuOSComponents::ScreenplayerPanel;
using Mirevand::UI::MenuOS::MenuOSComponents::ScreenplayerWriter;
using engine::Color;
using engine::Vector2;
using engine::text::TextAlignment;
using engine::ui::RectTransform;

// Logs the problem under the menu's data name and the offending key, then returns. Nothing is
// thrown, so a bad value costs its own setting and the rest of the menu is still built.
void BadField(const std::string& field, const std::string& why) {
    engine::Log::Error("Menu data \"UI/MenuOS\": \"" + field + "\" " + why);
}

// Copies one numeric setting into out, which must already hold its default: a missing key leaves
// it alone silently, while a value of the wrong type or outside 0 to 1000 leaves it alone with an
// error in the log.
template <class T>
void Read(const nlohmann::json& data, const char* key, T& out) {
    if (!data.contains(key)) return;
    const auto& v = data.at(key);
    if (!v.is_number()) {
        BadField(key, "must be a number");
        return;
    }
    // The range is checked on the double before the cast, because converting a double that does
    // not fit an integer target is undefined behaviour.
    const double d = v.get<double>();
    if (d < 0.0 || d > 1000.0) {
        BadField(key, "must lie between 0 and 1000");
        return;
    }
    // For an integer target the cast drops the fraction, so 2.9 is stored as 2.
    out = static_cast<T>(d);
}

// min and max are anchors, shares of the parent's rectangle counted from its lower left corner:
// the top bar's {0, 0.95} to {1, 1} is the upper twentieth at full width.
RectTransform* Panel(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max) {
    return engine::ui::CreateUIArea(name, parent, min, max);
}

// The image goes on the rectangle's own entity and can take the pointer; callers clear
// raycastTarget where a plain decoration would otherwise catch clicks meant for what lies behind
// it.
engine::ui::Image* Backdrop(RectTransform* rect, Color color) {
    auto* image = rect->entity()->AddComponent<engine::ui::Image>();
    image->color = color;
    return image;
}

// A text shown in the interface language: the table's text of `id`, else `fallback`.
engine::text::RichText* Label(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max,
                              const std::string& id, const std::string& fallback, float size,
                              TextAlignment alignment = TextAlignment::Center) {
    return MenuText(name, parent, min, max, id, fallback, size, alignment);
}

// Background and button share one entity, and the button gets that image as its target graphic.
// The label is a child whose text does not take the pointer, so a click on the words still reaches
// the button.
DeUIButton* Button(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max, const std::string& id,
                   const std::string& fallback, Color color = Color{0.2f, 0.22f, 0.3f, 1.0f}) {
    auto* rect = Panel(name, parent, min, max);
    auto* button = rect->entity()->AddComponent<DeUIButton>();
    button->targetGraphic = Backdrop(rect, color);
    Label("Label", rect, {0.0f, 0.0f}, {1.0f, 1.0f}, id, fallback, 28.0f);
    return button;
}

// Common frame of the three desktop windows. P is put on the window's own rectangle and must have
// a _btClose field that accepts a DeUIButton pointer. The title bar takes the top tenth, so
// whatever a caller adds to the returned panel should stay below 0.9 of its height.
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

// The boot animation: a content warning, three rings, the motto and the name over the progress bar,
// and two logos.
LoadingOS* BuildLoadingOS(engine::Transform* under) {
    engine::BuildScope scope;
    auto* root = Panel("LoadingOS", under, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* boot = root->entity()->AddComponent<LoadingOS>();
    // The black background comes first: later siblings are drawn over earlier ones, so moving it
    // down would hide the warning, the rings and the texts.
    boot->_bg = Cover("BG", root, Color{0.0f, 0.0f, 0.0f, 1.0f});
    auto* warning = Panel("TriggerWarning", root, {0.15f, 0.4f}, {0.85f, 0.6f});
    boot->_triggerWarning = warning->entity()->AddComponent<engine::ui::CanvasGroup>();
    boot->_triggerWarning->alpha = 0.0f;
    Label("Text", warning, {0.0f, 0.0f}, {1.0f, 1.0f}, "Loading - Warning", "", 30.0f);
    auto* circles = Panel("Circles", root, {0.4f, 0.4f}, {0.6f, 0.6f});
    boot->_circles.container = circles->entity();
    // Each ring is inset by a further 0.12 on every side: the insets are 0, 0.12 and 0.24, which
    // leaves 1, 0.76 and 0.52 of the container's width.
    for (int i = 0; i < 3; ++i) {
        const float inset = 0.12f * static_cast<float>(i);
        auto* ring = Backdrop(Panel("Circle" + std::to_string(i), circles, {inset, inset}, {1.0f - inset, 1.0f - inset}),
                              Color{1.0f, 1.0f, 1.0f, 0.8f});
        // A radially filled image shows the share of the circle given by its fill amount, so at 0
        // the ring is in place but draws nothing until that amount is raised.
        ring->type = engine::ui::Image::Type::Filled;
        ring->fillMethod = engine::ui::Image::FillMethod::Radial360;
        ring->SetFillAmount(0.0f);
        ring->raycastTarget = false;
        boot->_circles.circles.emplace_back(ring);
    }
    auto* content = Panel("LoadingContent", root, {0.2f, 0.1f}, {0.8f, 0.35f});
    auto& lc = boot->_loadingContent;
    lc.container = content->entity();
    // Motto, name and caption are hidden through the alpha of their own colour and the progress
    // bar through a canvas group, so each can be faded in separately. Code that shows one has to
    // raise the matching value.
    lc.motto = Backdrop(Panel("Motto", content, {0.3f, 0.75f}, {0.7f, 0.8f}), Color{1.0f, 1.0f, 1.0f, 0.0f});
    lc.motto->raycastTarget = false;
    lc.tfJunon = Label("Name", content, {0.0f, 0.5f}, {1.0f, 0.75f}, "", "JUNON OS", 40.0f);
    lc.tfJunon->color.a = 0.0f;
    lc.tfLoading = Label("Loading", content, {0.0f, 0.3f}, {1.0f, 0.45f}, "Loading - Loading", "Loading...", 22.0f);
    lc.tfLoading->color.a = 0.0f;
    auto* slider = Panel("Slider", content, {0.2f, 0.2f}, {0.8f, 0.25f});
    lc.sliderCG = slider->entity()->AddComponent<engine::ui::CanvasGroup>();
    lc.sliderCG->alpha = 0.0f;
    auto* bar = engine::ui::CreateUIObject("Bar", slider)->GetComponent<RectTransform>();
    // Both horizontal anchors sit on the left edge, so the size delta alone gives the width, 720
    // units, while the height follows the slider. With the pivot on the left too, changing the
    // width moves only the right end.
    bar->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    bar->SetPivot({0.0f, 0.5f});
    bar->SetSizeDelta({720.0f, 0.0f});
    Backdrop(bar, Color{1.0f, 1.0f, 1.0f, 1.0f})->raycastTarget = false;
    lc.sliderBar = bar;
    auto* logos = Panel("Logos", root, {0.3f, 0.5f}, {0.7f, 0.7f});
    boot->_logos.container = logos->entity();
    const char* names[] = {"MIREVAND STUDIO", "DURVIK ENGINE"};
    for (const char* name : names) {
        // Both logos fill the same area, one over the other, each in a canvas group that starts
        // transparent. Showing the two at once would overlap their texts.
        auto* group = Panel(name, logos, {0.0f, 0.0f}, {1.0f, 1.0f});
        auto* cg = group->entity()->AddComponent<engine::ui::CanvasGroup>();
        cg->alpha = 0.0f;
        Label("Text", group, {0.0f, 0.0f}, {1.0f, 1.0f}, "", name, 44.0f);
        boot->_logos.groups.emplace_back(cg);
    }
    return boot;
}

// Template function for the menu: makes the tree under parent and returns its root. Creation order
// matters here, since siblings made later are drawn over earlier ones.
engine::Entity* BuildMenu(engine::Transform* parent) {
    std::string problem;
    auto values = engine::Resources::TryLoad<engine::JsonAsset>(MenuOS::_ResourcesPath, problem);
    // A file that fails to load and one whose top level is not an object both become an empty
    // object, so the Read calls below find no key and the defaults stay.
    const nlohmann::json data = values && values->data.is_object() ? values->data : nlohmann::json::object();
    if (!values) engine::Log::Warning("Menu data \"UI/MenuOS\" not read (" + problem + "): the menu takes its defaults");

    auto* root = engine::ui::CreateUIObject("MenuOS", parent);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = 100;
    // An event system is made only when the lookup finds none. It stands outside the menu's root
    // and is kept across scene loads, so it does not go away with this menu.
    if (!engine::Object::FindFirst<engine::ui::EventSystem>(true)) {
        auto* es = engine::Entity::Create("EventSystem");
        es->AddComponent<engine::ui::EventSystem>();
        // Added after the event system, because UIInputDebugger looks that component up on its own
        // entity when it is created.
        es->AddComponent<UIInputDebugger>();
        engine::Object::KeepAcrossLoads(es);
    }
    engine::Transform* top = root->transform();

    auto* facade = root->AddComponent<OS_SaveAndScene>();
    // Uses the game manager's options when there is a manager and it has some, otherwise the
    // shared ones, so the pointer is set even when the menu runs without a GameManager.
    facade->optionData = GameManager::instance && GameManager::instance->optionData ? GameManager::instance->optionData
                                                                                  : &GameManager::SharedOptions();

    // The desktop: wallpaper, its blurred copy for the boot, and the content (top bar, dock, log-out
    // button and the three windows).
    auto* desktopRect = Panel("Desktop", top, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* desktop = desktopRect->entity()->AddComponent<Desktop>();
    // Within the desktop the order is wallpaper, blurred copy, then Main. The blurred copy starts
    // inactive; while active it covers the wallpaper but stays behind the top bar, dock and
    // windows.
    desktop->_bg = Cover("BG", desktopRect, Color{0.12f, 0.2f, 0.3f, 1.0f});
    desktop->_blurBG = Cover("BlurBG", desktopRect, Color{0.08f, 0.12f, 0.18f, 1.0f});
    desktop->_blurBG->entity()->SetActive(false);
    auto* mainRect = Panel("Main", desktopRect, {0.0f, 0.0f}, {1.0f, 1.0f});
    desktop->_main = mainRect->entity();

    auto* topBar = Panel("TopBar", mainRect, {0.0f, 0.95f}, {1.0f, 1.0f});
    Backdrop(topBar, Color{0.05f, 0.05f, 0.08f, 0.9f})->raycastTarget = false;
    auto* volume = BuildMiniVolume(topBar);
    auto* clock = Label("Clock", topBar, {0.8f, 0.0f}, {0.99f, 1.0f}, "", "", 22.0f, TextAlignment::Right);
    clock->entity()->AddComponent<CurrentDateComponent>()->_tf = clock;

    auto* dockRect = Panel("DockBar", mainRect, {0.3f, 0.02f}, {0.7f, 0.12f});
    Backdrop(dockRect, Color{0.05f, 0.05f, 0.08f, 0.8f})->raycastTarget = false;
    auto* dock = dockRect->entity()->AddComponent<DockBar>();
    // x0 is the button's left edge as a share of the dock. With a width of 0.22 and starts 0.245
    // apart, the four buttons run from 0.02 to 0.975 with gaps of 0.025; a fifth would need new
    // figures.
    auto dockButton = [dockRect](const char* name, float x0, const char* id, const char* fallback, bool toggle) {
        auto* rect = Panel(name, dockRect, {x0, 0.1f}, {x0 + 0.22f, 0.9f});
        auto* button = rect->entity()->AddComponent<DockBarButton>();
        button->targetGraphic = Backdrop(rect, Color{0.2f, 0.22f, 0.3f, 1.0f});
        auto* content = Panel("Content", rect, {0.0f, 0.0f}, {1.0f, 1.0f});
        Label("Label", content, {0.0f, 0.0f}, {1.0f, 1.0f}, id, fallback, 26.0f);
        button->_content = content;
        // The negative anchors hang the dot below the button, between 0.02 and 0.12 of its height
        // under the edge. It starts transparent, so the mark is invisible until its alpha is
        // raised.
        button->_dot = Backdrop(Panel("Dot", rect, {0.45f, -0.12f}, {0.55f, -0.02f}), Color{1.0f, 1.0f, 1.0f, 0.0f});
        button->_dot->raycastTarget = false;
        // The three sections share one group, so that opening one closes the mark of the other.
        button->_isToggle = toggle;
        button->_isToggleGroup = toggle;
        button->_groupId = toggle ? "DockSections" : "";
        return button;
    };
    dock->_settingsToggle = dockButton("DockSettings", 0.02f, "Desktop - Settings", "Settings", true);
    dock->_screenplayerToggle = dockButton("DockScreenplayer", 0.265f, "Desktop - Screenplayer", "Screenplayer", true);
    dock->_binToggle = dockButton("DockBin", 0.51f, "Desktop - Bin", "Bin", true);
    dock->_achievementsToggle = dockButton("DockAchievements", 0.755f, "Desktop - Trophies", "Trophies", false);
    // The achievements button is built and assigned but its entity is switched off, so the dock
    // starts with three visible buttons while the fourth reference is still set.
    dock->_achievementsToggle->entity()->SetActive(false);
    auto* logout = Button("LogOut", mainRect, {0.86f, 0.02f}, {0.98f, 0.08f}, "Desktop - Log Out", "Log out");

    auto* settings = Window<SettingsPanel>("SettingsWindow", mainRect, "Settings - Title", "Settings");
    {
        // These anchors are provisional: BuildSettingsWindow moves the finished tab under the
        // window's content area and stretches it over that, so changing them here has no lasting
        // effect.
        auto* tab = Panel("CreditsTab", settings->GetComponent<RectTransform>(), {0.05f, 0.05f}, {0.95f, 0.85f});
        Label("Heading", tab, {0.0f, 0.9f}, {1.0f, 1.0f}, "Settings - Credits", "Credits", 28.0f, TextAlignment::Left);
        auto* view = Panel("View", tab, {0.0f, 0.0f}, {1.0f, 0.88f});
        auto* scroll = view->entity()->AddComponent<engine::ui::ScrollRect>();
        auto* content = engine::ui::CreateUIObject("Content", view)->GetComponent<RectTransform>();
        // The content hangs from the top edge of the view with a fixed height of 900 units, and
        // its top pivot keeps the first line in place if that height changes.
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, 900.0f});
        Label("Text", content, {0.0f, 0.0f}, {1.0f, 1.0f}, "Credits - Text", "", 24.0f, TextAlignment::Top);
        scroll->content = content;
        scroll->viewport = view;
        scroll->horizontal = false;
        tab->entity()->AddComponent<CreditsPanel>()->_scrollRect = scroll;
        BuildSettingsWindow(settings, tab->entity());
    }
    auto* bin = Window<BinPanel>("BinWindow", mainRect, "Bin - Title", "Bin");
    BuildBinWindow(bin);
    auto* screenplayer = Window<ScreenplayerPanel>("ScreenplayerWindow", mainRect, "Screenplayer - Title", "Screenplayer");
    auto* spRect = screenplayer->GetComponent<RectTransform>();

    // The startup page: one object per state under its main rectangle.
    auto* startupRect = Panel("StartupPage", spRect, {0.0f, 0.0f}, {1.0f, 0.9f});
    auto* startup = startupRect->entity()->AddComponent<ScreenplayerStartupPanel>();
    auto* statesRect = Panel("States", startupRect, {0.0f, 0.0f}, {1.0f, 1.0f});
    startup->_main = statesRect;
    auto* noSaves = Panel("WelcomeNoSaves", statesRect, {0.0f, 0.0f}, {1.0f, 1.0f});
    Label("Welcome", noSaves, {0.1f, 0.5f}, {0.9f, 0.9f}, "Screenplayer - Welcome", "Welcome back.", 32.0f);
    startup->_btStartNew = Button("StartNew", noSaves, {0.3f, 0.3f}, {0.7f, 0.42f}, "Screenplayer - Start New", "New screenplay");
    auto* withSaves = Panel("WelcomeWithSaves", statesRect, {0.0f, 0.0f}, {1.0f, 1.0f});
    Label("Welcome", withSaves, {0.1f, 0.82f}, {0.9f, 0.98f}, "Screenplayer - Welcome", "Welcome back.", 30.0f);
    auto* barRect = Panel("SavesBar", withSaves, {0.05f, 0.2f}, {0.95f, 0.8f});
    for (int i = 0; i < OS_SaveAndScene::MAX_NUMBER_SAVEFILES; ++i) {
        // Slots are 0.31 high at a pitch of 0.33: slot 0 covers 0.69 to 1 and slot 2 covers 0.03
        // to 0.34. A fourth would have its top at 0.01 and hang out of the bar, so a larger
        // MAX_NUMBER_SAVEFILES needs a smaller pitch.
        const float y1 = 1.0f - 0.33f * static_cast<float>(i);
        auto* slotRect = Panel("Slot" + std::to_string(i), barRect, {0.0f, y1 - 0.31f}, {1.0f, y1});
        auto* slot = slotRect->entity()->AddComponent<ScreenplayerSaveSlot>();
        slot->_index = i;
        auto* toggle = slotRect->entity()->AddComponent<DeUIButton>();
        toggle->targetGraphic = Backdrop(slotRect, Color{0.85f, 0.84f, 0.8f, 1.0f});
        toggle->_isToggle = true;
        slot->_bt = toggle;
        slot->_tfLabel = Label("Label", slotRect, {0.02f, 0.5f}, {0.6f, 1.0f}, "", "", 26.0f, TextAlignment::Left);
        slot->_tfDate = Label("Date", slotRect, {0.02f, 0.0f}, {0.6f, 0.5f}, "", "", 20.0f, TextAlignment::Left);
        slot->_tfCompletion = Label("Completion", slotRect, {0.6f, 0.5f}, {0.8f, 1.0f}, "", "", 20.0f);
        auto* fill = Backdrop(Panel("CompletionBar", slotRect, {0.6f, 0.15f}, {0.8f, 0.35f}), Color{0.3f, 0.5f, 0.3f, 1.0f});
        // Filled horizontally, so progress is shown by the fill amount and the rectangle keeps its
        // size.
        fill->type = engine::ui::Image::Type::Filled;
        fill->fillMethod = engine::ui::Image::FillMethod::Horizontal;
        fill->raycastTarget = false;
        slot->_completionSliderImg = fill;
        slot->_btDelete = Button("Delete", slotRect, {0.82f, 0.2f}, {0.98f, 0.8f}, "Screenplayer - Delete", "Delete");
    }
    // Added once the slots are children of this rectangle. They are not passed to the component
    // here, so keep them under barRect and made before this line.
    barRect->entity()->AddComponent<ScreenplayerSavesBar>();
    startup->_btStartNewAlt = Button("StartNewAlt", withSaves, {0.05f, 0.04f}, {0.45f, 0.16f}, "Screenplayer - Start New", "New screenplay");
    startup->_btOpenMostRecent =
        Button("OpenMostRecent", withSaves, {0.55f, 0.04f}, {0.95f, 0.16f}, "Screenplayer - Open Most Recent", "Continue the latest");
    auto* createNew = Panel("CreateNew", statesRect, {0.0f, 0.0f}, {1.0f, 1.0f});
    Label("Prompt", createNew, {0.1f, 0.65f}, {0.9f, 0.8f}, "Screenplayer - Name Prompt", "Name your screenplay", 30.0f);
    {
        auto* inputRect = Panel("Name", createNew, {0.15f, 0.48f}, {0.85f, 0.6f});
        auto* input = inputRect->entity()->AddComponent<engine::ui::InputField>();
        input->targetGraphic = Backdrop(inputRect, Color{1.0f, 1.0f, 1.0f, 1.0f});
        input->textComponent = Label("Text", inputRect, {0.02f, 0.0f}, {0.98f, 1.0f}, "", "", 28.0f, TextAlignment::Left);
        input->characterLimit = 40;
        startup->_inputNewSaveId = input;
    }
    startup->_btCreate = Button("Create", createNew, {0.55f, 0.25f}, {0.85f, 0.37f}, "Screenplayer - Create", "Create");
    startup->_btCancel = Button("Cancel", createNew, {0.15f, 0.25f}, {0.45f, 0.37f}, "Popup - Cancel", "Cancel");
    using State = ScreenplayerStartupPanel::State;
    // Each entry names a state and the entities that belong to it, and unset lists none. The three
    // state objects fill the same area, so a new state needs an entry here as well as its object.
    startup->_stateSetups = {{State::welcomeNoSaves, 0, {noSaves->entity()}},
                             {State::welcomeWithSaves, 0, {withSaves->entity()}},
                             {State::createNew, 0, {createNew->entity()}},
                             {State::unset, 0, {}}};
    screenplayer->_startupPanel = startup;

    // The writer page: the sheet, the held-back paragraph under it, the buttons, the time since the
    // last save and the chapter replays.
    auto* writerRect = Panel("WriterPage", spRect, {0.0f, 0.0f}, {1.0f, 0.9f});
    auto* writer = writerRect->entity()->AddComponent<ScreenplayerWriter>();
    auto* pageRect = Panel("Page", writerRect, {0.08f, 0.18f}, {0.92f, 0.98f});
    Backdrop(pageRect, Color{1.0f, 1.0f, 0.98f, 1.0f})->raycastTarget = false;
    writer->_pageRT = pageRect;
    // Two texts share one sheet: the main one takes the page from 0.2 up to 0.98, the other the
    // strip from 0.02 to 0.2. Moving the common edge means changing both lines.
    writer->_tfPage = Label("Text", pageRect, {0.04f, 0.2f}, {0.96f, 0.98f}, "", "", 22.0f, TextAlignment::TopLeft);
    writer->_tfResume = Label("Resume", pageRect, {0.04f, 0.02f}, {0.96f, 0.2f}, "", "", 22.0f, TextAlignment::TopLeft);
    auto* buttonsRect = Panel("Buttons", writerRect, {0.0f, 0.02f}, {1.0f, 0.16f});
    // One canvas group spans both buttons, so they can be faded or blocked together with a single
    // value.
    writer->_cgButtons = buttonsRect->entity()->AddComponent<engine::ui::CanvasGroup>();
    writer->_btResume = Button("ResumeWriting", buttonsRect, {0.1f, 0.1f}, {0.42f, 0.9f}, "Writer - Resume Writing", "Resume writing");
    writer->_btStop = Button("StopWriting", buttonsRect, {0.58f, 0.1f}, {0.9f, 0.9f}, "Writer - Stop Writing", "Stop writing");
    auto* lastSaved = Panel("LastSaved", writerRect, {0.7f, 0.9f}, {0.98f, 1.0f});
    Label("Caption", lastSaved, {0.0f, 0.0f}, {0.55f, 1.0f}, "Screenplayer - Last Saved Time", "Last saved", 18.0f, TextAlignment::Right);
    // Hours, minutes and seconds are separate texts in fixed cells 0.14 wide, so a digit that
    // changes width in one does not shift the others.
    writer->_tfLastSavedHH = Label("HH", lastSaved, {0.57f, 0.0f}, {0.71f, 1.0f}, "", "00", 18.0f);
    writer->_tfLastSavedMM = Label("MM", lastSaved, {0.71f, 0.0f}, {0.85f, 1.0f}, "", "00", 18.0f);
    writer->_tfLastSavedSS = Label("SS", lastSaved, {0.85f, 0.0f}, {0.99f, 1.0f}, "", "00", 18.0f);
    writer->_lastSavedContent = lastSaved->entity();
    auto* chaptersRect = Panel("Chapters", writerRect, {0.0f, 0.9f}, {0.68f, 1.0f});
    auto* chapters = chaptersRect->entity()->AddComponent<ScreenplayerChaptersBar>();
    chapters->_canvasGroup = chaptersRect->entity()->AddComponent<engine::ui::CanvasGroup>();
    {
        auto* t = Panel("Chapter", chaptersRect, {0.0f, 0.0f}, {0.3f, 1.0f});
        auto* b = t->entity()->AddComponent<DeUIButton>();
        b->targetGraphic = Backdrop(t, Color{0.2f, 0.22f, 0.3f, 1.0f});
        Label("Label", t, {0.0f, 0.0f}, {1.0f, 1.0f}, "", "", 18.0f);
        t->entity()->AddComponent<engine::ui::HorizontalLayoutGroup>();
        // Model for the chapter buttons: the bar keeps a reference to it, and the entity is then
        // switched off so that it does not show up as a chapter itself.
        chapters->_template = b;
        t->entity()->SetActive(false);
    }
    chaptersRect->entity()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    writer->_chaptersBar = chapters;
    // Writer and startup page cover exactly the same area, so the writer starts inactive and the
    // window begins with the startup page; showing one calls for hiding the other.
    writerRect->entity()->SetActive(false);
    screenplayer->_writerPanel = writer;

    // Over the desktop: the end credits, the pop-up and the black of the cross-fade.
    auto* creditsRect = Panel("EndCredits", top, {0.0f, 0.0f}, {1.0f, 1.0f});
    Backdrop(creditsRect, Color{0.0f, 0.0f, 0.0f, 1.0f})->raycastTarget = false;
    auto* credits = creditsRect->entity()->AddComponent<EndCreditsPanel>();
    {
        auto* textRect = engine::ui::CreateUIObject("Text", creditsRect)->GetComponent<RectTransform>();
        // The anchors coincide at the screen's centre, so the 1200 by 900 units come from the size
        // delta. With the top pivot, an anchored position of 0 puts the text's upper edge at
        // mid-screen.
        textRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        textRect->SetPivot({0.5f, 1.0f});
        textRect->SetSizeDelta({1200.0f, 900.0f});
        credits->_tf = textRect->entity()->AddComponent<engine::text::RichText>();
        credits->_tf->alignment = TextAlignment::Top;
        credits->_tf->SetFontSize(36.0f);
        credits->_tf->raycastTarget = false;
        // Same text id as in the credits tab of the settings window, so one table entry feeds both
        // places.
        textRect->entity()->AddComponent<UITranslatable>()->univocalId = "Credits - Text";
        auto* coverRect = engine::ui::CreateUIObject("BookCover", textRect)->GetComponent<RectTransform>();
        // As a child of the text the cover moves along with it, its top edge on the text's top
        // edge.
        coverRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        coverRect->SetPivot({0.5f, 1.0f});
        coverRect->SetSizeDelta({400.0f, 600.0f});
        credits->_bookCover = Backdrop(coverRect, Color{0.55f, 0.4f, 0.3f, 1.0f});
        credits->_bookCover->raycastTarget = false;
    }

    auto* popupRect = Panel("Popup", top, {0.0f, 0.0f}, {1.0f, 1.0f});
    Backdrop(popupRect, Color{0.0f, 0.0f, 0.0f, 0.5f});  // takes the pointer: the pop-up is modal
    auto* box = engine::ui::CreateUIObject("Content", popupRect)->GetComponent<RectTransform>();
    box->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    box->SetSizeDelta({640.0f, 320.0f});
    Backdrop(box, Color{0.95f, 0.95f, 0.95f, 1.0f});
    auto* popup = popupRect->entity()->AddComponent<Popup>();
    auto* popupText = engine::ui::CreateUIObject("Text", box)->GetComponent<RectTransform>();
    popupText->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The text is held by its bottom edge and the buttons by their top edge, so a taller text
    // grows upwards, away from the buttons.
    popupText->SetPivot({0.5f, 0.0f});
    popupText->SetSizeDelta({560.0f, 120.0f});
    popup->_tf = popupText->entity()->AddComponent<engine::text::RichText>();
    popup->_tf->alignment = TextAlignment::Center;
    popup->_tf->SetFontSize(28.0f);
    popup->_tf->raycastTarget = false;
    // Both buttons come out at the same spot, since no position is given here; placing them and
    // setting their labels is left to later code.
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
    // Made after the debug panel, so it is drawn over the other parts of the menu. It starts
    // inactive, and since Cover clears raycastTarget it does not catch clicks while shown.
    auto* black = Cover("BlackCut", top, Color{0.0f, 0.0f, 0.0f, 1.0f});
    black->entity()->SetActive(false);

    // Last, so that every part of the menu has been created when the menu initialises.
    auto* menu = root->AddComponent<MenuOS>();
    // This setting does not change the number of slot widgets, which the loop above takes from
    // MAX_NUMBER_SAVEFILES. Like the other numbers here it passes only the general 0 to 1000
    // check.
    Read(data, "maxPlayerSaves", menu->_maxPlayerSaves);
    Read(data, "delayBeforeResuming", menu->_delayBeforeResuming);
    Read(data, "pauseAudioDelay", menu->_pauseAudioDelay);
    Read(data, "crossFadeStepDuration", menu->_crossFadeStepDuration);
    Read(data, "endCreditsSpeed", menu->_endCreditsSpeed);
    ReadDebugOptions(data, *menu);
    menu->_debugPanel = debugPanel;
    menu->_desktop = desktop;
    // A function is stored, not an object: no boot screen exists until it is called with a parent,
    // and each call builds a fresh one.
    menu->_loadingOSTemplate = BuildLoadingOS;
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

// Can be called repeatedly: once the template is registered, the lookup finds it and the function
// returns. It hands over the builder without running it, so no menu object is made yet.
void EnsureMenuOSResource() {
    std::string problem;
    // The JSON settings share this path and are told apart by the asset type asked for. A failed
    // lookup is the normal case on the first call, so the message in problem is dropped.
    if (engine::Resources::TryLoad<engine::Template>(MenuOS::_ResourcesPath, problem)) return;
    engine::Resources::RegisterTemplate(MenuOS::_ResourcesPath, BuildMenu);
}
