/*
 * Builds the inner parts of the settings and bin windows, the top bar's volume control and the
 * debug panel, and reads the debug switches from the menu data. The Area helper wraps a parent and
 * creates wired controls on it by anchors; General, Sound and Controls use it to fill their pages
 * and store the controls in the matching panel fields. Callers make the outer frames first and
 * pass them in. Settings rows are made at once, while binding rows and thumbnails are given to
 * their panels as functions that create one item per call.
 */
#include "game/interface/menu_os_windows.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/bin_panel.hpp"
#include "game/interface/controls_settings.hpp"
#include "game/interface/menu_os.hpp"
#include "game/interface/menu_os_debug.hpp"
#include "game/interface/settings_panel.hpp"
#include "game/interface/small_components.hpp"

namespace Mirevand::UI::MenuOS {

namespace {

using namespace MenuOSComponents;
using engine::Color;
using engine::Vector2;
using engine::text::TextAlignment;
using engine::ui::RectTransform;

// Shared by buttons, slider fills and switch dots so that the controls look alike; kTrack is the
// lighter colour that lies beneath them.
const Color kControl{0.2f, 0.22f, 0.3f, 1.0f};
const Color kTrack{0.75f, 0.75f, 0.78f, 1.0f};

// Places children of one rectangle by anchors.
struct Area {
    // Not owned. An Area serves for the moment of building, often as a temporary wrapped round a
    // rectangle that has just been made.
    engine::Transform* parent;

    RectTransform* Rect(const std::string& name, Vector2 min, Vector2 max) const {
        return engine::ui::CreateUIArea(name, parent, min, max);
    }
    // Leaves raycastTarget as the image sets it, so a fill laid over a control has to have it
    // cleared where the pointer should pass through.
    engine::ui::Image* Fill(const std::string& name, Vector2 min, Vector2 max, Color color) const {
        auto* image = Rect(name, min, max)->entity()->AddComponent<engine::ui::Image>();
        image->color = color;
        return image;
    }
    engine::text::RichText* Text(const std::string& name, Vector2 min, Vector2 max, const std::string& id,
                                 const std::string& fallback, float size = 26.0f, TextAlignment align = TextAlignment::Left) const {
        return MenuText(name, parent, min, max, id, fallback, size, align);
    }
    // B can be another button class as long as it has targetGraphic; the bin viewer asks for the
    // plain engine button. The image sits on the button's own entity, so the coloured rectangle
    // and the clickable one are the same.
    template <class B = DeUIButton>
    B* Button(const std::string& name, Vector2 min, Vector2 max, const std::string& id, const std::string& fallback) const {
        auto* image = Fill(name, min, max, kControl);
        auto* button = image->entity()->template AddComponent<B>();
        button->targetGraphic = image;
        Area{image->transform()}.Text("Label", {0.0f, 0.0f}, {1.0f, 1.0f}, id, fallback, 24.0f, TextAlignment::Center);
        return button;
    }
    engine::ui::Slider* Slider(const std::string& name, Vector2 min, Vector2 max) const {
        auto* track = Fill(name, min, max, kTrack);
        auto* slider = track->entity()->AddComponent<engine::ui::Slider>();
        slider->targetGraphic = track;
        Area inside{track->transform()};
        // Fill and handle start with zero-width anchors at the track's left edge. The fill
        // therefore draws nothing at first, while the handle gets its 16 units from the size
        // delta, which keeps it equally wide on a long or a short track.
        slider->fillRect = inside.Fill("Fill", {0.0f, 0.0f}, {0.0f, 1.0f}, kControl)->GetComponent<RectTransform>();
        slider->handleRect = inside.Fill("Handle", {0.0f, 0.0f}, {0.0f, 1.0f}, Color{0.1f, 0.1f, 0.15f, 1.0f})->GetComponent<RectTransform>();
        slider->handleRect->SetSizeDelta({16.0f, 0.0f});
        return slider;
    }
    SliderToggle* Switch(const std::string& name, Vector2 min, Vector2 max) const {
        auto* back = Fill(name, min, max, kTrack);
        auto* toggle = back->entity()->AddComponent<SliderToggle>();
        toggle->targetGraphic = back;
        toggle->_isToggle = true;
        auto* dot = Area{back->transform()}.Fill("Dot", {0.0f, 0.0f}, {0.0f, 1.0f}, kControl)->GetComponent<RectTransform>();
        // With the pivot on its left edge the 36 unit dot starts flush with the track's left end
        // instead of half outside it.
        dot->SetPivot({0.0f, 0.5f});
        dot->SetSizeDelta({36.0f, 0.0f});
        toggle->_dot = dot;
        return toggle;
    }
    // Builds the control together with its list. The list model nests Template, Item and Item
    // Label; the dropdown gets the outermost and the innermost of these, and the single item is
    // the pattern for the options.
    DeUIDropdown* Dropdown(const std::string& name, Vector2 min, Vector2 max) const {
        auto* back = Fill(name, min, max, kTrack);
        auto* dropdown = back->entity()->AddComponent<DeUIDropdown>();
        dropdown->targetGraphic = back;
        Area inside{back->transform()};
        dropdown->captionText = inside.Text("Caption", {0.05f, 0.0f}, {0.95f, 1.0f}, "", "", 24.0f);
        // Anchors from -1 to 0 put the list directly below the control, at the control's own width
        // and height.
        auto* templ = inside.Fill("Template", {0.0f, -1.0f}, {1.0f, 0.0f}, Color{0.95f, 0.95f, 0.95f, 1.0f})->GetComponent<RectTransform>();
        auto* item = Area{templ}.Fill("Item", {0.0f, 0.0f}, {1.0f, 1.0f}, Color{0.95f, 0.95f, 0.95f, 1.0f});
        auto* toggle = item->entity()->AddComponent<engine::ui::Toggle>();
        toggle->targetGraphic = item;
        dropdown->itemText = Area{item->transform()}.Text("Item Label", {0.05f, 0.0f}, {0.95f, 1.0f}, "", "", 24.0f);
        dropdown->templ = templ;
        // Switched off once complete, so that the model list does not show on the page.
        templ->entity()->SetActive(false);
        return dropdown;
    }
};

// Row i of n stacked from the top of `area`, with its label on the left.
RectTransform* Row(const Area& area, int i, int n, const std::string& name, const std::string& id, const std::string& fallback) {
    // For i = 3 and n = 8, h is 0.125 and the row runs from 0.5 up to 0.625. An i of n or more
    // would fall below the area.
    const float h = 1.0f / static_cast<float>(n);
    auto* row = area.Rect(name, {0.0f, 1.0f - h * static_cast<float>(i + 1)}, {1.0f, 1.0f - h * static_cast<float>(i)});
    // The label ends at 0.45 and the callers place their controls from 0.5 on, so the two do not
    // overlap.
    Area{row}.Text("Label", {0.03f, 0.1f}, {0.45f, 0.9f}, id, fallback);
    return row;
}

// Shares of a row, not of the page, so these controls shrink with their row when a page gets more
// of them.
constexpr Vector2 kCtrlMin{0.5f, 0.15f}, kCtrlMax{0.95f, 0.85f};
constexpr Vector2 kSwitchMin{0.5f, 0.2f}, kSwitchMax{0.62f, 0.8f};

GeneralSettingsPanel* General(const Area& content) {
    auto* rect = content.Rect("GeneralSettings", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* panel = rect->entity()->AddComponent<GeneralSettingsPanel>();
    const Area a{rect};
    // Must match the rows made below, whose last index is 7. Adding a row means raising n, which
    // makes each row lower.
    const int n = 8;
    panel->_languageDropdown = Area{Row(a, 0, n, "LanguageRow", "Settings - Language", "Language")}.Dropdown("Language", kCtrlMin, kCtrlMax);
    panel->_resolutionDropdown =
        Area{Row(a, 1, n, "ResolutionRow", "Settings - Resolution", "Resolution")}.Dropdown("Resolution", kCtrlMin, kCtrlMax);
    panel->_qualityDropdown = Area{Row(a, 2, n, "QualityRow", "Settings - Quality", "Quality")}.Dropdown("Quality", kCtrlMin, kCtrlMax);
    const Area size{Row(a, 3, n, "TextSizeRow", "Settings - Text Size", "Text size")};
    panel->_sliderFontSize = size.Slider("TextSize", {0.5f, 0.3f}, {0.78f, 0.7f});
    panel->_btResetFontSize = size.Button("ResetTextSize", {0.8f, 0.15f}, {0.97f, 0.85f}, "Settings - Reset", "Reset");
    // Both gamepad hints take exactly the rectangle of the reset button, and what is stored is
    // their entities. They are alternatives, so at most one of the three should be active at a
    // time.
    panel->_btResetFontSizeGamepad = size.Text("ResetTextSizeGamepad", {0.8f, 0.15f}, {0.97f, 0.85f}, "Settings - Reset Gamepad",
                                               "[Y] Reset", 22.0f, TextAlignment::Center)->entity();
    panel->_btResetFontSizeGamepadSwitch =
        size.Text("ResetTextSizeGamepadSwitch", {0.8f, 0.15f}, {0.97f, 0.85f}, "Settings - Reset Gamepad Switch", "[X] Reset", 22.0f,
                  TextAlignment::Center)->entity();
    panel->_sliderSubtitlesBgOpacity = Area{Row(a, 4, n, "SubtitlesBgRow", "Settings - Subtitles Background", "Subtitle background")}
                                           .Slider("SubtitlesBg", {0.5f, 0.3f}, {0.95f, 0.7f});
    panel->_windowedToggle = Area{Row(a, 5, n, "WindowedRow", "Settings - Windowed", "Windowed")}.Switch("Windowed", kSwitchMin, kSwitchMax);
    panel->_motionSicknessToggle =
        Area{Row(a, 6, n, "MotionSicknessRow", "Settings - Motion Sickness", "Reduce motion")}.Switch("MotionSickness", kSwitchMin, kSwitchMax);
    panel->_streamingToggle =
        Area{Row(a, 7, n, "StreamingRow", "Settings - Streamer Mode", "Streamer mode")}.Switch("Streaming", kSwitchMin, kSwitchMax);
    return panel;
}

SoundSettingsPanel* Sound(const Area& content) {
    auto* rect = content.Rect("SoundSettings", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* panel = rect->entity()->AddComponent<SoundSettingsPanel>();
    const Area a{rect};
    struct Entry {
        const char* name;
        const char* id;
        const char* fallback;
        // Pointer to a member of the panel: each table entry names the field its slider goes into,
        // so a new volume needs an entry rather than another copy of the building code.
        engine::Ref<engine::ui::Slider> SoundSettingsPanel::*slider;
    };
    const Entry entries[] = {{"Main", "Sound - Main", "Main volume", &SoundSettingsPanel::_sliderMain},
                             {"Dialogues", "Sound - Dialogues", "Dialogues", &SoundSettingsPanel::_sliderDialogues},
                             {"Music", "Sound - Music", "Music", &SoundSettingsPanel::_sliderMusic},
                             {"UI", "Sound - Interface", "Interface", &SoundSettingsPanel::_sliderUI},
                             {"Other", "Sound - Other", "Other sounds", &SoundSettingsPanel::_sliderOther}};
    // The count 5 stands here and again as the row total, and both must follow the table; a
    // smaller bound would drop the last volumes and leave their fields unset.
    for (int i = 0; i < 5; ++i) {
        const auto& e = entries[i];
        panel->*e.slider = Area{Row(a, i, 5, std::string(e.name) + "Row", e.id, e.fallback)}.Slider(e.name, {0.5f, 0.3f}, {0.95f, 0.7f});
    }
    return panel;
}

ControlsSettingsPanel* Controls(const Area& content) {
    auto* rect = content.Rect("ControlsSettings", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* panel = rect->entity()->AddComponent<ControlsSettingsPanel>();
    rect->entity()->AddComponent<GamepadNavigation>();
    const Area a{rect};
    // The bindings take the upper part: a header and one row per action.
    auto* header = a.Rect("HeaderRow", {0.0f, 0.93f}, {1.0f, 1.0f});
    const Area h{header};
    h.Text("Action", {0.03f, 0.0f}, {0.4f, 1.0f}, "Controls - Action", "Action");
    h.Text("Keyboard", {0.42f, 0.0f}, {0.62f, 1.0f}, "Controls - Keyboard", "Keyboard", 26.0f, TextAlignment::Center);
    // The gamepad heading has a cell of its own and the panel gets the entity of the text inside
    // it, so hiding the heading leaves the cell in place.
    auto* padHeader = h.Rect("GamepadHeaderCell", {0.64f, 0.0f}, {0.84f, 1.0f});
    panel->_headerGamepad =
        Area{padHeader}.Text("GamepadHeader", {0.0f, 0.0f}, {1.0f, 1.0f}, "Controls - Gamepad", "Gamepad", 26.0f, TextAlignment::Center)->entity();
    auto* rows = a.Rect("Rows", {0.0f, 0.45f}, {1.0f, 0.93f});
    panel->_rowsParent = rows;
    panel->_rowTemplate = [](engine::Transform* parent) {
        // The row's place comes from the number of children present before it is added: with two
        // rows there, i is 2 and the new one runs from 4/7 to 5/7 of the height. The parent must
        // hold nothing but rows, and an eighth would fall below it.
        const int i = static_cast<int>(parent->childCount());
        const float step = 1.0f / 7.0f;
        auto* row = Area{parent}.Rect("Row", {0.0f, 1.0f - step * static_cast<float>(i + 1)}, {1.0f, 1.0f - step * static_cast<float>(i)});
        auto* block = row->entity()->AddComponent<ControlInputBlock>();
        const Area r{row};
        block->_tfLabel = r.Text("Label", {0.03f, 0.1f}, {0.4f, 0.9f}, "", "");
        // The columns repeat the header's anchors by hand, 0.42 to 0.62 for the keyboard and 0.64
        // to 0.84 for the gamepad, so a change has to be made in both places.
        block->btKeyboard = r.Button("Keyboard", {0.42f, 0.1f}, {0.62f, 0.9f}, "", "");
        block->btGamepad = r.Button("Gamepad", {0.64f, 0.1f}, {0.84f, 0.9f}, "", "");
        block->holdableToggle = r.Switch("Hold", {0.86f, 0.2f}, {0.97f, 0.8f});
        return block;
    };
    const Area lower{a.Rect("Settings", {0.0f, 0.0f}, {1.0f, 0.45f})};
    const int n = 6;
    panel->_sliderMouseSensibility = Area{Row(lower, 0, n, "MouseRow", "Controls - Mouse Sensitivity", "Mouse sensitivity")}
                                         .Slider("MouseSensitivity", {0.5f, 0.3f}, {0.95f, 0.7f});
    panel->_sliderGamepadSensibility = Area{Row(lower, 1, n, "GamepadRow", "Controls - Gamepad Sensitivity", "Gamepad sensitivity")}
                                           .Slider("GamepadSensitivity", {0.5f, 0.3f}, {0.95f, 0.7f});
    panel->_sliderPointerSpeed =
        Area{Row(lower, 2, n, "PointerRow", "Controls - Pointer Speed", "Pointer speed")}.Slider("PointerSpeed", {0.5f, 0.3f}, {0.95f, 0.7f});
    panel->_toggleEnableRumble = Area{Row(lower, 3, n, "RumbleRow", "Controls - Rumble", "Rumble")}.Switch("Rumble", kSwitchMin, kSwitchMax);
    panel->_switchHoldableToggle =
        Area{Row(lower, 4, n, "HoldRow", "Controls - Hold Memory Move", "Hold to move in memories")}.Switch("Hold", kSwitchMin, kSwitchMax);
    // Takes the sixth row's place, 0 to 1/6, directly instead of through Row, because it has a
    // centred button and no label. The fraction depends on n being 6.
    panel->_btReset = Area{lower.Rect("ResetRow", {0.0f, 0.0f}, {1.0f, 1.0f / 6.0f})}.Button("ResetAll", {0.35f, 0.1f}, {0.65f, 0.9f},
                                                                                            "Controls - Reset All", "Reset all");
    return panel;
}

}  // namespace

// Common maker of menu texts, used here and by the resource builder. The text does not take the
// pointer, so it can lie over a button without catching its clicks.
engine::text::RichText* MenuText(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max, const std::string& id,
                                 const std::string& fallback, float size, TextAlignment alignment) {
    auto* rect = Area{parent}.Rect(name, min, max);
    auto* text = rect->entity()->AddComponent<engine::text::RichText>();
    text->alignment = alignment;
    text->SetFontSize(size);
    text->raycastTarget = false;
    text->SetText(fallback);
    // A non-empty id ties the text to the translation table; otherwise the fallback stays until
    // code writes to it. The component is added after SetText so that the fallback cannot
    // overwrite a translated text.
    if (!id.empty()) rect->entity()->AddComponent<UITranslatable>()->univocalId = id;
    return text;
}

// Fills a window whose frame exists already. credits is a page built by the caller and may be
// null: the other pages are still made and _creditsPanel is stored as null.
void BuildSettingsWindow(SettingsPanel* panel, engine::Entity* credits) {
    const Area window{panel->transform()};
    auto* tabs = window.Rect("Tabs", {0.0f, 0.82f}, {1.0f, 0.9f});
    const Area t{tabs};
    auto tab = [&](int i, const char* name, const char* id, const char* fallback) {
        // Tabs are 0.23 wide and start 0.245 apart: index 1 begins at 0.265 and index 3 ends at
        // 0.985, so four fill the strip.
        const float x = 0.02f + 0.245f * static_cast<float>(i);
        auto* button = t.Button(name, {x, 0.1f}, {x + 0.23f, 0.9f}, id, fallback);
        button->_isToggle = true;
        button->_isToggleGroup = true;
        button->_groupId = "SettingsTabs";
        // Copying the normal colour set first keeps the other tints the same in both states; just
        // the resting colour then differs, to mark the open tab.
        button->toggledColors = button->colors;
        button->toggledColors.normalColor = Color{0.45f, 0.5f, 0.65f, 1.0f};
        return button;
    };
    panel->_generalSettingsToggle = tab(0, "GeneralTab", "Settings - General", "General");
    panel->_soundSettingsToggle = tab(1, "SoundTab", "Settings - Sound", "Sound");
    panel->_controlsToggle = tab(2, "ControlsTab", "Settings - Controls", "Controls");
    panel->_creditsToggle = tab(3, "CreditsTab", "Settings - Credits", "Credits");

    auto* content = window.Rect("Content", {0.03f, 0.03f}, {0.97f, 0.8f});
    // The group covers the whole content area, so the pages can be faded or blocked together,
    // whichever is showing.
    panel->_contentCG = content->entity()->AddComponent<engine::ui::CanvasGroup>();
    const Area c{content};
    // The pages fill the same content area and lie over one another, so one should be active at a
    // time.
    panel->_generalSettingsPanel = General(c);
    panel->_soundSettingsPanel = Sound(c);
    panel->_controlsPanel = Controls(c);
    if (credits) {
        // The page arrives with anchors chosen for the window itself. Under the smaller content
        // area they would leave it inset, so it is stretched to the full extent; size and position
        // are cleared because they add to what the anchors give.
        credits->transform()->SetParent(content, false);
        if (auto* rect = credits->GetComponent<RectTransform>()) {
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
    panel->_creditsPanel = credits;
}

void BuildBinWindow(BinPanel* panel) {
    const Area window{panel->transform()};
    auto* view = window.Rect("ScrollView", {0.03f, 0.03f}, {0.97f, 0.88f});
    auto* scroll = view->entity()->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    // Anchors of zero height at the view's top edge plus the size delta give 600 units, room for
    // three rows of 200. The top pivot makes extra height extend downwards.
    auto* container = Area{view}.Rect("Thumbnails", {0.0f, 1.0f}, {1.0f, 1.0f});
    container->SetPivot({0.5f, 1.0f});
    container->SetSizeDelta({0.0f, 600.0f});
    scroll->content = container;
    panel->_scrollView = scroll;
    panel->_thumbnailsContainer = container;
    // Makes one thumbnail per call, placed by how many children the container already has. The
    // container must hold nothing but thumbnails, or the grid shifts.
    panel->_thumbnailTemplate = [](engine::Transform* parent) {
        // Four to a row, in the order they come.
        const int i = static_cast<int>(parent->childCount());
        // Index 5 is the second place in the second row: x is 0.265 and y is -200. The container's
        // height stays at 600 up to index 11 and becomes 800 at index 12.
        const float x = 0.02f + 0.245f * static_cast<float>(i % 4);
        const float y = -200.0f * static_cast<float>(i / 4);
        auto* rect = Area{parent}.Rect("Thumbnail", {x, 1.0f}, {x + 0.23f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        // 190 units in a row step of 200 leave a gap of 10 between rows.
        rect->SetSizeDelta({0.0f, 190.0f});
        rect->SetAnchoredPosition({0.0f, y});
        // The container grows with its rows, so that the view scrolls over them all.
        if (auto* container = dynamic_cast<RectTransform*>(parent))
            container->SetSizeDelta({container->sizeDelta().x, std::max(container->sizeDelta().y, 200.0f * static_cast<float>(i / 4 + 1))});
        auto* thumbnail = rect->entity()->AddComponent<BinThumbnail>();
        auto* hit = rect->entity()->AddComponent<engine::ui::Image>();
        // Fully transparent, so it is not seen, but it gives the button a graphic over the whole
        // cell, label included.
        hit->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
        auto* button = rect->entity()->AddComponent<engine::ui::Button>();
        button->targetGraphic = hit;
        thumbnail->button = button;
        const Area r{rect};
        thumbnail->_imageContainer = r.Rect("ImageContainer", {0.05f, 0.25f}, {0.95f, 1.0f});
        thumbnail->_image = Area{thumbnail->_imageContainer.get()}.Fill("Image", {0.0f, 0.0f}, {1.0f, 1.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f});
        thumbnail->_image->raycastTarget = false;
        thumbnail->_tf = r.Text("Label", {0.0f, 0.0f}, {1.0f, 0.22f}, "", "", 22.0f, TextAlignment::Center);
        return thumbnail;
    };
    // Made after the scroll view and over the full window, title bar included, so it is drawn on
    // top. Its background keeps raycastTarget, which stops clicks from reaching the thumbnails
    // behind.
    auto* viewerRect = window.Rect("ImageViewer", {0.0f, 0.0f}, {1.0f, 1.0f});
    viewerRect->entity()->AddComponent<engine::ui::Image>()->color = Color{0.1f, 0.1f, 0.12f, 0.95f};
    auto* viewer = viewerRect->entity()->AddComponent<BinImageViewerPanel>();
    const Area v{viewerRect};
    viewer->_image = v.Fill("Image", {0.05f, 0.12f}, {0.95f, 0.88f}, Color{1.0f, 1.0f, 1.0f, 1.0f});
    viewer->_image->raycastTarget = false;
    viewer->_tfLabel = v.Text("Label", {0.05f, 0.02f}, {0.7f, 0.1f}, "", "", 26.0f);
    // This button lies almost exactly over the one in the window's title bar, so while the viewer
    // is shown a click there goes to the viewer's Close and not to the window's.
    viewer->_btClose = v.Button<engine::ui::Button>("Close", {0.8f, 0.9f}, {0.98f, 0.98f}, "Popup - Close", "Close");
    panel->_imageViewer = viewer;
}

MiniVolumeController* BuildMiniVolume(RectTransform* topBar) {
    const Area bar{topBar};
    auto* icon = bar.Fill("Volume", {0.7f, 0.0f}, {0.78f, 1.0f}, Color{0.2f, 0.22f, 0.3f, 1.0f});
    auto* control = icon->entity()->AddComponent<MiniVolumeController>();
    control->targetGraphic = icon;
    Area{icon->transform()}.Text("Label", {0.0f, 0.0f}, {1.0f, 1.0f}, "Desktop - Volume", "Volume", 20.0f, TextAlignment::Center);
    // Below the icon and overlapping it, so the pointer can go down to the slider without leaving.
    auto* container = Area{icon->transform()}.Fill("SliderContainer", {0.0f, -4.0f}, {1.0f, 0.5f}, Color{0.05f, 0.05f, 0.08f, 0.9f});
    // The group holds the background and the slider inside it, so the drop-down can be shown,
    // hidden or blocked as one.
    control->_volumeSliderContainer = container->entity()->AddComponent<engine::ui::CanvasGroup>();
    auto* slider = Area{container->transform()}.Slider("VolumeSlider", {0.35f, 0.05f}, {0.65f, 0.85f});
    slider->direction = engine::ui::SliderDirection::BottomToTop;
    control->_volumeSlider = slider;
    return control;
}

// The panel lets the pointer through, so it does not block the menu beneath it, and it starts
// inactive. The caller keeps the returned pointer, which is needed to switch it on.
MenuOSDebugPanel* BuildDebugPanel(engine::Transform* parent) {
    auto* back = Area{parent}.Fill("DebugPanel", {0.0f, 0.7f}, {0.2f, 0.95f}, Color{0.0f, 0.0f, 0.0f, 0.6f});
    back->raycastTarget = false;
    auto* panel = back->entity()->AddComponent<MenuOSDebugPanel>();
    panel->_tfSideInfo = Area{back->transform()}.Text("SideInfo", {0.05f, 0.05f}, {0.95f, 0.95f}, "", "", 18.0f, TextAlignment::TopLeft);
    back->entity()->SetActive(false);
    return panel;
}

// Overrides the menu's debug switches from the optional debug object. Without that object they
// keep their values, and a faulty entry is logged and skipped while the others are still read.
void ReadDebugOptions(const nlohmann::json& data, MenuOS& menu) {
    if (!data.contains("debug")) return;
    const auto& d = data.at("debug");
    if (!d.is_object()) {
        engine::Log::Error("Menu data \"UI/MenuOS\": \"debug\" must be an object of switches");
        return;
    }
    auto flag = [&](const char* key, bool& out) {
        if (!d.contains(key)) return;
        // Booleans only: a 1 or a quoted "true" in the data is reported and the switch keeps its
        // value instead of being converted.
        if (!d.at(key).is_boolean()) {
            engine::Log::Error(std::string("Menu data \"UI/MenuOS\": \"debug.") + key + "\" must be true or false");
            return;
        }
        out = d.at(key).get<bool>();
    };
    // The data keys carry no leading underscore even where the fields do, so showDebugPanel in the
    // data sets _showDebugPanel.
    flag("active", menu._debug.active);
    flag("showDebugPanel", menu._debug._showDebugPanel);
    flag("forceShowChapters", menu._debug._forceShowChapters);
}

}  // namespace Mirevand::UI::MenuOS
