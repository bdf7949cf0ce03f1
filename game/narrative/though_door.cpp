/*
 * Runs a floating phrase that the player can look at, hover and tap to open a short ink story of
 * its own. Update picks a target colour from the door's state, fades the labels toward it and,
 * while the door is fully active, hands over to the tap and hover tests. A valid tap goes through
 * TestClickOnTDValidate to TestClickOnTD_OnClick, which builds the story and passes the door to
 * whichever manager the current scene has. After that the door's lines alternate between two glyph
 * slots, animated in and out by tweens. On the last day a door is also counted in the story's
 * thoughRunning, and countedByStory_ keeps that count balanced.
 */
#include "game/narrative/though_door.hpp"

#include <algorithm>

#include "engine/camera/camera.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/value_text.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/control_management.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/choice_manager.hpp"
#include "game/narrative/glyph_helper.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/scenes/bedroom_manager.hpp"
#include "game/scenes/crash_manager.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/platform/rumble.hpp"
#include "game/staging/timeline_manager.hpp"

using engine::Color;
using engine::Log;
using engine::text::RichText;

namespace {

// These lookups are repeated at each use and can give null, because the hub may be absent or may
// not hold that manager. Callers use a null manager to tell which kind of scene they are in.
GameManager* Hub() { return GameManager::instance.get(); }
Story_Manager* MainStory() { return Hub() ? Hub()->story_manager.get() : nullptr; }
UI_Manager* Ui() { return Hub() ? Hub()->ui_manager.get() : nullptr; }
Memorie_Manager* Memory() { return Hub() ? Hub()->memorie_manager.get() : nullptr; }
Audio_Manager* Audio() { return Audio_Manager::instance.get(); }

// Squared distance over all four channels, alpha included. Update compares it with 1e-10, which
// means colours closer than 0.00001 count as equal.
float SqrDistance(Color a, Color b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a;
}

// Each call builds a fresh story from the script text, so a door opened again starts from its
// first line. A null script gives a null story.
std::unique_ptr<ink::Story> StoryOf(const std::shared_ptr<engine::TextAsset>& script) {
    return script ? std::make_unique<ink::Story>(script->text) : nullptr;
}

std::string ScriptName(const std::shared_ptr<engine::TextAsset>& script) { return script ? script->name : ""; }

}  // namespace

// Only settings and label references are declared here. Run state such as inactive,
// colorGradientValue and countedByStory_ is left out.
void ThoughDoor::DeclareFields(engine::FieldList<ThoughDoor>& f) {
    f("activenessByTimeline", &ThoughDoor::activenessByTimeline)("needKey", &ThoughDoor::needKey);
    f("corresponding_ID", &ThoughDoor::corresponding_ID)("correspondingFlag", &ThoughDoor::correspondingFlag);
    f("textTD", &ThoughDoor::textTD)("textToPlay", &ThoughDoor::textToPlay)("textByStep", &ThoughDoor::textByStep);
    f("camToGo", &ThoughDoor::camToGo)("secondaryCamToGo", &ThoughDoor::secondaryCamToGo);
    f("ID_textToPlay", &ThoughDoor::ID_textToPlay)("WhatHappened", &ThoughDoor::WhatHappened);
    f("autoFocus", &ThoughDoor::autoFocus)("focusSpeed", &ThoughDoor::focusSpeed);
    f("overridePositionForFocusOnTD", &ThoughDoor::overridePositionForFocusOnTD);
    f("hiddenColor", &ThoughDoor::hiddenColor)("idleColor", &ThoughDoor::idleColor);
    f("overColor", &ThoughDoor::overColor)("grayColor", &ThoughDoor::grayColor);
    f("clickGradient", &ThoughDoor::clickGradient)("skipGradient", &ThoughDoor::skipGradient);
    f("colorSpeed", &ThoughDoor::colorSpeed)("colorQuitSpeed", &ThoughDoor::colorQuitSpeed);
    f("mirevand_skyIntensity", &ThoughDoor::mirevand_skyIntensity);
    f("thoughJitteringIntensity", &ThoughDoor::thoughJitteringIntensity);
    f("thoughJitteringRhythm", &ThoughDoor::thoughJitteringRhythm);
    f("canSkipDialogByClicking", &ThoughDoor::canSkipDialogByClicking);
    f("textsDoor", &ThoughDoor::textsDoor)("textsDoorBG", &ThoughDoor::textsDoorBG);
    f("pickingCamera", &ThoughDoor::pickingCamera);
}

// The same id serves as translation key and as the name under which the cursor tracks hovering, so
// it must not change while the door is focused, or the hover entry could not be removed.
std::string ThoughDoor::LabelId() const {
    return needKey ? engine::text::Trim(FlagUtils<KeyThough>::stringFromEnumValue(correspondingFlag)) : corresponding_ID;
}

// Reduces a name to lower case without underscores, so that different spellings compare equal:
// "NOT_ENOUGH" and "NotEnough" both give "notenough". Only ASCII capitals are converted; spaces
// and other characters stay.
std::string ThoughDoor::DoorNameKey(const std::string& name) {
    std::string out;
    for (char c : name)
        if (c != '_') out.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return out;
}

std::string ThoughDoor::DoorNameKey() const {
    return needKey ? DoorNameKey(FlagUtils<KeyThough>::stringFromEnumValue(correspondingFlag))
                   : DoorNameKey(engine::text::Trim(corresponding_ID));
}

// Creation and start ------------------------------------------------------------------------------
void ThoughDoor::MakeLabels() {
    // The phrase and a softer copy behind it, at a world scale that makes font points centimetres.
    for (int i = 0; i < 2; ++i) {
        // The background copy is made first, so it is index 0 of textsDoor, the label that Start
        // measures.
        engine::Entity* go = engine::ui::CreateUIObject(i == 0 ? "LabelBG" : "Label", transform());
        go->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        auto* text = go->AddComponent<RichText>();
        text->alignment = engine::text::TextAlignment::Center;
        text->enableWordWrapping = false;
        text->SetFontSize(40.0f);
        text->SetText(textTD);
        textsDoor.emplace_back(text);
        if (i == 0) textsDoorBG = text;
    }
}

void ThoughDoor::OnCreate() {
    // Labels are built only when the scene supplied none. The renderer list is then rebuilt from
    // textsDoor, whichever way the labels came about.
    if (textsDoor.empty()) MakeLabels();
    textsDoorRenderer.clear();
    for (const auto& text : textsDoor) textsDoorRenderer.emplace_back(text.get());
}

// Places a thin box over the label so that pointer events can hit it. It needs _tf_rect, so Start
// calls it last, and an existing collider is reused.
void ThoughDoor::FitCollider() {
    auto* rect = _tf_rect.get();
    if (!rect) return;
    auto* box = GetComponent<engine::BoxCollider>();
    if (!box) box = entity()->AddComponent<engine::BoxCollider>();
    const engine::Vector3 scale = rect->localScale();
    const engine::Rect r = rect->rect();
    const engine::Vector3 centre = rect->TransformPoint({r.center().x, r.center().y, 0.0f});
    box->center = transform()->InverseTransformPoint(centre);
    // The rectangle is measured in the label's own units, so it is scaled down to the door's: 300
    // by 50 at a scale of 0.01 gives a box of 3 by 0.5.
    box->size = {r.width * scale.x, r.height * scale.y, 0.05f};
}

void ThoughDoor::Start() {
    // The door's own relabelling, not the language change's.
    ThoughDoor::EditText();
    SetColorStart();
    engine::Vector2 size{};
    for (std::size_t i = 0; i < textsDoor.size(); ++i) {
        RichText* text = textsDoor[i].get();
        if (!text) continue;
        // The mesh is rebuilt now so that the bounds read below belong to the text just set.
        text->ForceMeshUpdate();
        // The first label sets the size for all of them, with two units added to each dimension. A
        // text of 120 by 30 gives a rectangle of 122 by 32.
        if (i == 0) size = {text->textBounds().size.x + 2.0f, text->textBounds().size.y + 2.0f};
    }
    for (const auto& text : textsDoor)
        if (auto* rect = text ? text->rectTransform() : nullptr) {
            rect->SetSizeDelta(size);
            // The last valid label wins, and its rectangle becomes the area used for taps and for
            // the collider.
            _tf_rect = rect;
        }
    for (const auto& text : textsDoor)
        if (text) text->SetAlpha(text == textsDoorBG ? 0.5f : 0.0f);
    auto* cameras = Hub() ? Hub()->camera_manager.get() : nullptr;
    // Camera focus needs a camera brain and a main story or crash scene. ActivateDoor sets
    // autoFocus again by its own rule, and Focus switches it off if the brain is missing.
    autoFocus = cameras && cameras->CameraHasCineBrain() && Hub() && (Hub()->story_manager || Hub()->crash_manager);
    FitCollider();
}

void ThoughDoor::OnDestroy() {
    StopTimelineWait();
    // A destroyed door must take its entry out of the cursor's hover list. Left there, it would
    // keep the hover count above zero and the other doors would never stop the hover sound.
    if (focusOn)
        if (auto* cursor = CursorEmulator::instance.get()) cursor->HoveringRemove(LabelId());
}

// Puts labels, renderers and colorValue in the hidden state together, so the next Update fades in
// from hiddenColor instead of jumping from the previous colour.
void ThoughDoor::SetColorStart() {
    for (const auto& text : textsDoor)
        if (text) text->color = hiddenColor;
    for (const auto& renderer : textsDoorRenderer)
        if (renderer) renderer->SetEnabled(false);
    colorValue = hiddenColor;
}

void ThoughDoor::EditText() {
    // With no translations loaded the labels keep the text they already have.
    if (TranslationManager::traductionPerLangage.empty()) return;
    const std::string text = TranslationManager::GetTextFromIdWithError(textTD, LabelId(), "");
    for (const auto& label : textsDoor)
        if (label) label->SetText(text);
}

// Each frame -----------------------------------------------------------------------------------
void ThoughDoor::Update() {
    // A pause freezes colours, gradients and input alike, because all of them advance from here.
    if (Hub() && Hub()->pause) return;
    const float dt = engine::Time::delta();
    if (inactive) {
        // A value of -1 means that no gradient is running. Otherwise the value climbs from 0 to 1
        // at colorQuitSpeed per second, so a speed of 0.5 makes the closing gradient last two
        // seconds.
        if (colorGradientValue != -1.0f) {
            // Full activeness is forced so that the blend with hiddenColor further down does not
            // dim the closing gradient.
            activenessByTimeline = 1.0f;
            colorGradientValue += dt * colorQuitSpeed;
            const engine::Gradient& g = skip ? skipGradient : clickGradient;
            if (colorGradientValue > 1.0f) {
                colorValueTarget = g.Evaluate(1.0f);
                // The gradient's last colour is the target for this frame only. From the next
                // frame the -1 sends the door to hiddenColor.
                colorGradientValue = -1.0f;
            } else {
                colorValueTarget = g.Evaluate(colorGradientValue);
            }
        } else {
            colorValueTarget = hiddenColor;
        }
        Focus(false);
    } else if ((Memory() && !Memory()->thoughFinish) || (MainStory() && Ui() && Ui()->TDalreadyActive())) {
        // While another thought is running the door stays visible but grey, and it cannot be
        // focused or opened because the click test is not reached.
        colorValueTarget = grayColor;
        Focus(false);
    } else if (activenessByTimeline == 1.0f) {
        auto* cameras = Hub() ? Hub()->camera_manager.get() : nullptr;
        TestClickOnTD(cameras ? cameras->getCurrentCamera() : engine::Camera::main());
    } else {
        colorValueTarget = idleColor;
        Focus(false);
    }

    // A partly active door is mixed with hiddenColor: at 0.25 it shows a quarter of its target
    // colour, and at 0 or below it is fully hidden.
    const Color target = activenessByTimeline != 1.0f
                             ? Color::Lerp(hiddenColor, colorValueTarget, engine::math::Clamp01(activenessByTimeline))
                             : colorValueTarget;
    // Each frame covers a share of the remaining distance: with a delta of 0.02 and a speed of 5
    // that is a tenth. The clamp keeps a long frame from overshooting, and the snap below ends a
    // fade that would otherwise only creep closer.
    if (SqrDistance(target, colorValue) >= 1e-10f)
        colorValue = Color::Lerp(colorValue, target, engine::math::Clamp(dt * colorSpeed, 0.0f, 1.0f));
    else
        colorValue = target;
    // Renderers are switched off once the colour has settled on hiddenColor, so a hidden door
    // draws nothing.
    const bool shown = SqrDistance(colorValue, hiddenColor) >= 1e-10f;
    for (const auto& text : textsDoor)
        if (text) text->color = colorValue;
    for (const auto& renderer : textsDoorRenderer)
        if (renderer) renderer->SetEnabled(shown);

    if (auto* rumble = Durvik::Porting::GenericRumbleManager::Instance()) {
        // Rumble follows the label's brightness, squared so that dim labels are barely felt. White
        // gives s = 1 and requests 0.4 and 0.7, while a yellow with no blue requests 0 and 0.2.
        const float s = (colorValue.r * colorValue.g) * (colorValue.r * colorValue.g);
        const bool blue = colorValue.b >= 0.5f;
        rumble->RequestFrequencyMotorSpeed(blue ? 0.4f * s : 0.0f, blue ? s * 0.7f : s * 0.2f);
    }
}

// Decides between tap, hover, gamepad focus and idle, in that order. It runs only for a door that
// is in play and fully active.
void ThoughDoor::TestClickOnTD(engine::Camera* cam) {
    bool onDoor = false;
    bool tapped = false;
    if (auto tap = ControlManagement::GetTouchTap()) {
        tapped = true;
        engine::Vector2 at = *tap;
        const engine::Camera* picking = pickingCamera.get();
        if (picking && cam) {
            // The tap is in the pixels of the displaying camera and must be rescaled when another
            // camera does the picking. An x of 960 on a width of 1920 becomes 320 on a picking
            // width of 640.
            at.x = at.x / static_cast<float>(cam->pixelWidth()) * static_cast<float>(picking->pixelWidth());
            at.y = at.y / static_cast<float>(cam->pixelHeight()) * static_cast<float>(picking->pixelHeight());
        }
        const engine::Camera* through = picking ? picking : cam;
        onDoor = _tf_rect && engine::ui::RectTransformUtility::RectangleContainsScreenPoint(_tf_rect.get(), at, through);
    }
    // A pointer click released on the door's collider is a tap on its label.
    if (pointerClickFrame_ == static_cast<std::uint64_t>(engine::Time::frame()) + 1) {
        // The stored frame number has to match the current frame, so a click that arrives while
        // the door is grey or paused lapses instead of opening it later.
        tapped = true;
        onDoor = true;
    }
    if (tapped && onDoor) {
        TestClickOnTDValidate(true);
        return;
    }
    if (pointerOver_) {
        colorValueTarget = overColor;
        Focus(true);
        return;
    }
    auto* cursor = CursorEmulator::instance.get();
    // Gamepad focus keeps the hover colour without a pointer over the door, but only as long as
    // the cursor is still in selection mode.
    if (!focusOn_byController || (cursor && !cursor->isUsingSelection)) {
        colorValueTarget = idleColor;
        Focus(false);
    } else {
        colorValueTarget = overColor;
    }
}

// Only sets the gradient up. It starts to advance once the door is inactive, and callers usually
// check for -1 first so that a running gradient is not restarted.
void ThoughDoor::StartGradient(bool skipping) {
    skip = skipping;
    colorGradientValue = 0.0f;
}

// Settles what being aimed at means for the door, and opens it if there was also a tap. The hover
// test through another camera uses it too, with or without a tap.
void ThoughDoor::TestClickOnTDValidate(bool tapped) {
    if (needKey) {
        Story_Manager* story = MainStory();
        if (story && !story->CurrentlyHaveKey(correspondingFlag)) {
            // A door whose key is missing leaves play as soon as it gets here, even without a tap.
            // It closes with the skip gradient, and the story is told not to wait for it.
            inactive = true;
            if (colorGradientValue == -1.0f) StartGradient(true);
            ReleaseStoryCount();
            return;
        }
        colorValueTarget = overColor;
    } else {
        if (ControlManagement::GetMouseClickUp(0) && !ControlManagement::IsClickUsed) {
            // Starting the click gradient here makes the -1 checks in TestClickOnTD_OnClick skip
            // their own start.
            StartGradient(false);
            colorValueTarget = clickGradient.Evaluate(0.0f);
        } else {
            colorValueTarget = overColor;
        }
        Focus(true);
    }
    if (tapped) TestClickOnTD_OnClick();
}

// Tests whether the given camera is looking at the label, using a point three units straight ahead
// of it. While it is, a tap anywhere on the screen counts as a tap on the door.
bool ThoughDoor::TestClickOnTD_otherCam(engine::Camera* cam) {
    if (!cam || !_tf_rect) return false;
    const engine::Vector3 ahead = cam->transform()->position() + cam->transform()->forward() * 3.0f;
    const engine::Vector3 screen = cam->WorldToScreenPoint(ahead);
    if (!engine::ui::RectTransformUtility::RectangleContainsScreenPoint(_tf_rect.get(), {screen.x, screen.y}, cam))
        return false;
    TestClickOnTDValidate(ControlManagement::GetTouchTap().has_value());
    return true;
}

// Opening --------------------------------------------------------------------------------------
void ThoughDoor::TestClickOnTD_OnClick() {
    GameManager* hub = Hub();
    if (hub && hub->cantClickOnTD) return;
    // The click is marked as used from here on, even if the door then turns out not to open.
    ControlManagement::IsClickUsed = true;
    if (!hub) return;
    const bool open = !inactive && activenessByTimeline == 1.0f;
    if (Story_Manager* story = hub->story_manager.get()) {
        if (story->onEnding) {
            Log::Error("OnClick_Door (ThoughDoor) call while on end");
            return;
        }
        if ((Ui() && Ui()->TDalreadyActive()) || !open) return;
        if (colorGradientValue == -1.0f) StartGradient(false);
        // A script id takes precedence over the script set on the door and replaces it.
        if (!ID_textToPlay.empty()) textToPlay = hub->SeekInkByName(ID_textToPlay);
        currentThoughStory = StoryOf(textToPlay);
        thoughAlreadyFInished = false;
        if (!currentThoughStory || !currentThoughStory->loaded()) {
            // Nothing to think: the door goes out of play and the story stops waiting for it.
            Log::Error("Thought door " + LabelId() + " has no thought to run (script ." +
                       (ID_textToPlay.empty() ? ScriptName(textToPlay) : ID_textToPlay) + ".)");
            currentThoughStory.reset();
            Focus(false);
            inactive = true;
            ReleaseStoryCount();
            return;
        }
        // From here the thought's end tells the story.
        countedByStory_ = false;
        if (Ui()) Ui()->LaunchThought(*this);
        Focus(false);
        inactive = true;
        if (Audio()) Audio()->Play_ClickThoughDoor(false);
        return;
    }
    if (Crash_Manager* crash = hub->crash_manager.get()) {
        // Unlike the story branch, this one does not ask the UI whether another thought is already
        // active.
        if (!open) return;
        if (colorGradientValue == -1.0f) StartGradient(false);
        currentThoughStory = StoryOf(WhatHappened ? WhatHappenedScript(*crash) : textToPlay);
        crash->LaunchThough(*this);
        Focus(false);
        inactive = true;
        if (Audio()) Audio()->Play_ClickThoughDoor(false);
        return;
    }
    if (Bedroom_Manager* bedroom = hub->bedroom_manager.get()) {
        if (!open) return;
        if (colorGradientValue == -1.0f) StartGradient(false);
        currentThoughStory = StoryOf(textToPlay);
        bedroom->LaunchThough(*this);
        if (bedroom->choiceMng) bedroom->choiceMng->CleanChoiceUI(false);
        Focus(false);
        inactive = true;
        if (Audio()) Audio()->Play_ClickThoughDoor(false);
        return;
    }
    if (Memorie_Manager* memory = hub->memorie_manager.get()) {
        Log::Info("Click memorie !");
        Log::Info("Click ? " + engine::ValueText(activenessByTimeline) + " and " + engine::ValueText(inactive));
        // In a memory scene a second thought cannot open until the current one has finished.
        if (!open || !memory->thoughFinish) return;
        if (colorGradientValue == -1.0f) StartGradient(false);
        if (camToGo) {
            // The camera is raised and recorded before the launch, so the memory manager already
            // knows which one this thought uses.
            camToGo->priority = 100;
            memory->currentCamToGo = camToGo;
        }
        if (secondaryCamToGo) memory->SecondaryCam_GoOn(secondaryCamToGo->transform());
        currentThoughStory = StoryOf(textToPlay);
        memory->LaunchThough(*this);
        Focus(false);
        inactive = true;
        if (auto* cursor = CursorEmulator::instance.get()) cursor->SetFree();
        if (Audio()) Audio()->Play_ClickThoughDoor(true);
    }
}

// Chooses the text by progress: entry 0 when there are no key flags to show, otherwise 1 plus one
// for each of the two keys held. Holding only STILL_WITH_ME gives entry 2 and holding both gives
// 3, so textByStep needs four entries.
std::shared_ptr<engine::TextAsset> ThoughDoor::WhatHappenedScript(const Crash_Manager& crash) const {
    std::size_t i = 0;
    if (!crash.keyFlagToShow.empty()) {
        // Without saved data no key counts as held, which selects entry 1.
        const KeyThough held = GameData::instance ? GameData::instance->keyMemories : KeyThough::None;
        i = 1 + ((held & KeyThough::NOT_ENOUGH) == KeyThough::NOT_ENOUGH ? 1 : 0) +
            ((held & KeyThough::STILL_WITH_ME) == KeyThough::STILL_WITH_ME ? 1 : 0);
    }
    return textByStep[i];
}

// Takes the door off the story's count if it is still on it. The flag is cleared before the call,
// so repeated or nested calls report the end only once.
void ThoughDoor::ReleaseStoryCount() {
    if (!countedByStory_) return;
    countedByStory_ = false;
    if (Story_Manager* story = MainStory()) story->ThoughFinish(true);
}

// Focus ----------------------------------------------------------------------------------------
void ThoughDoor::Focus(bool on) {
    // A request for focus is refused when the door is out of play or not fully active, and so
    // turns into a loss of focus.
    const bool value = inactive || activenessByTimeline != 1.0f ? false : on;
    // Acting only on a change keeps hover entries, sounds and camera moves paired, although Update
    // calls this every frame.
    if (value == focusOn) return;
    Memorie_Manager* memory = Memory();
    if (memory) memory->HoverTD(*this, value);
    auto* cursor = CursorEmulator::instance.get();
    const bool inMemory = memory != nullptr;
    if (value) {
        // The count is read before adding on the way in and after removing on the way out. With
        // two doors hovered, the sound therefore starts with the first and stops only when the
        // second is left.
        if ((!cursor || cursor->HoveringCount() == 0) && Audio()) Audio()->Play_HoverThoughDoor_Start(inMemory);
        if (cursor) cursor->HoveringAdd(LabelId());
    } else {
        if (cursor) cursor->HoveringRemove(LabelId());
        if ((!cursor || cursor->HoveringCount() == 0) && Audio()) Audio()->Play_HoverThoughDoor_Stop(inMemory);
    }
    focusOn = value;
    // Everything below moves the camera. Doors without autoFocus have finished their hover
    // handling by now.
    if (!autoFocus) return;
    auto* cameras = Hub() ? Hub()->camera_manager.get() : nullptr;
    if (!cameras || !cameras->CameraHasCineBrain()) {
        autoFocus = false;
        return;
    }
    cameras->ReloadFocusPoint();
    if (value) {
        const engine::Transform* at = overridePositionForFocusOnTD ? overridePositionForFocusOnTD.get() : transform();
        cameras->ChangeFocusTarget(at->position(), focusSpeed);
    } else {
        cameras->FocusBackOnOriginal();
    }
}

// A gamepad cannot gain focus while the crash or bedroom scene is in transition, but losing focus
// goes through at any time.
void ThoughDoor::Focus_ByController(bool on) {
    if (on && Hub()) {
        HubMemories_manager* hubDirector = Hub()->crash_manager ? static_cast<HubMemories_manager*>(Hub()->crash_manager.get())
                                                                : Hub()->bedroom_manager.get();
        if (hubDirector && hubDirector->transition.IsRunning()) return;
    }
    // The choice is remembered because Update would otherwise drop the focus on the next frame, as
    // no pointer is over the door.
    focusOn_byController = on;
    Focus(on);
}

void ThoughDoor::OnPointerEnter(engine::ui::PointerEventData&) { pointerOver_ = true; }
void ThoughDoor::OnPointerExit(engine::ui::PointerEventData&) { pointerOver_ = false; }
void ThoughDoor::OnPointerClick(engine::ui::PointerEventData& e) {
    // Taken by this frame's update, which runs after the pointer's events.
    pointerClickFrame_ = static_cast<std::uint64_t>(engine::Time::frame()) + 1;
    pointerClickAt_ = e.position;
}

// Activation -----------------------------------------------------------------------------------
void ThoughDoor::ActivateDoor(bool lastDay, bool crash) {
    inactive = false;
    autoFocus = lastDay || crash;
    ThoughDoor::EditText();
    SetColorStart();
    entity()->SetActive(true);
    if (Audio()) Audio()->Play_StopAllHover();
    // A door counts once however often it is switched on: its thought ends once.
    if (lastDay && !crash && !countedByStory_)
        if (Story_Manager* story = MainStory()) {
            // This is matched by ReleaseStoryCount when the door closes unopened, or by the end of
            // its thought once it has been opened.
            ++story->thoughRunning;
            countedByStory_ = true;
        }
}

void ThoughDoor::Activate() {
    ActivateDoor(!(Hub() && Hub()->memorie_manager), Hub() && Hub()->crash_manager);
}

// Takes the door out of play whether or not it was opened. Focus goes first, so that sound, cursor
// and camera are released, and the skip gradient plays only if the door was still active.
void ThoughDoor::DeactivateDoor(bool lastDay) {
    (void)lastDay;
    if (focusOn) Focus(false);
    if (Audio()) Audio()->Play_StopAllHover();
    StopTimelineWait();
    if (thoughIndex != -1 && Ui()) Ui()->FinishThough(*this);
    if (!inactive) {
        inactive = true;
        if (colorGradientValue == -1.0f) StartGradient(true);
    }
    ReleaseStoryCount();
}

// Without a gradient under way, the label simply fades to hiddenColor at colorSpeed.
void ThoughDoor::Vanish() { inactive = true; }

void ThoughDoor::ScatterChar() {
    inactive = true;
    if (colorGradientValue == -1.0f) StartGradient(true);
    ReleaseStoryCount();
}

// The timeline -----------------------------------------------------------------------------------
void ThoughDoor::StopTimelineWait() {
    if (timelinePauseSub_)
        if (auto* tl = dynamic_cast<Timeline_Manager*>(subscribedTimeline_.get())) tl->OnTimelinePause.Remove(timelinePauseSub_);
    timelinePauseSub_ = 0;
    subscribedTimeline_.reset();
}

void ThoughDoor::WaitForTimelinePause() {
    Timeline_Manager* tl = Hub() ? Hub()->timeline_manager.get() : nullptr;
    // If there is no timeline, or it is already paused, no pause event can be expected, so the
    // dialogue goes on at once.
    if (!tl || tl->currentSpeed == Timeline_Manager::SpeedState::paused) {
        if (Ui()) Ui()->PursutDialogFromTimelineEndOfWait(*this);
        return;
    }
    // Any earlier wait is dropped first, so a door has at most one subscription and continues once
    // per pause.
    StopTimelineWait();
    subscribedTimeline_ = tl;
    engine::Ref<ThoughDoor> self(this);
    timelinePauseSub_ = tl->OnTimelinePause.Add([self] {
        if (!self) return;
        auto* timeline = dynamic_cast<Timeline_Manager*>(self->subscribedTimeline_.get());
        // A pause with a continue already pending is not the one waited for. The subscription
        // stays in place for the next.
        if (timeline && timeline->HasContinueTimelinePending()) return;
        // Unsubscribing comes before continuing. In the other order, a new wait begun by the next
        // line would be removed straight away.
        self->StopTimelineWait();
        if (Ui()) Ui()->PursutDialogFromTimelineEndOfWait(*self);
    });
}

// Line slots -------------------------------------------------------------------------------------
RichText* ThoughDoor::GetCurrentGlyph_Text() const {
    const auto& slot = thoughGlyphText[static_cast<std::size_t>(indexCurrentThough % 2)];
    return slot ? slot->textGlyph.get() : nullptr;
}

std::string ThoughDoor::GetCurrentText() const {
    return currentThoughStory ? engine::text::Trim(currentThoughStory->currentText()) : std::string();
}

void ThoughDoor::SetGlyphAnimator(std::shared_ptr<engine::text::CharAnimator> one,
                                  std::shared_ptr<engine::text::CharAnimator> two) {
    // The first pair of animators is kept, and later calls change nothing once either one is set.
    if (_thoughAnim[0] || _thoughAnim[1]) return;
    _thoughAnim = {std::move(one), std::move(two)};
}

// Fades out the current slot and writes the new line into the other, so the index goes 0, 1, 0.
// Reusing the same slot would let the end of the old line's exit clear the new text.
void ThoughDoor::NextText(const std::string& text) {
    if (RichText* current = GetCurrentGlyph_Text()) current->raycastTarget = false;
    Disappear(indexCurrentThough, false);
    indexCurrentThough = (indexCurrentThough + 1) % 2;
    Appear(text);
}

void ThoughDoor::EmptyText() {
    if (RichText* current = GetCurrentGlyph_Text()) current->raycastTarget = false;
    Disappear(indexCurrentThough, false);
}

void ThoughDoor::Appear(const std::string& text) {
    if (_entrance_tween && _entrance_tween.IsActive()) {
        Log::Error("Two entrance tween at the same time !");
        _entrance_tween.Kill();
    }
    const int index = indexCurrentThough;
    auto slot = thoughGlyphText[static_cast<std::size_t>(index)];
    if (!slot || !slot->textGlyph) return;
    RichText* glyph = slot->textGlyph.get();
    glyph->raycastTarget = false;
    finishAppear = false;
    // The text stays transparent until its entrance starts, so it is not seen before its layout is
    // settled.
    glyph->SetAlpha(0.0f);
    slot->SetText(text);
    glyph->ForceMeshUpdate();
    // Only the latest line may enter. An entrance still waiting for the end of the frame is
    // cancelled.
    if (pendingEntrance_.IsRunning()) StopSequence(pendingEntrance_);
    pendingEntrance_ = StartSequence(EntranceAtEndOfFrame(glyph, index));
}

engine::Sequence ThoughDoor::EntranceAtEndOfFrame(engine::Ref<RichText> glyph, int index) {
    // The line has its place by the end of the frame.
    co_await engine::Wait::EndOfFrame();
    // The glyph may have been destroyed during the wait.
    if (!glyph) co_return;
    glyph->SetAlpha(0.0f);
    engine::tween::Sequence entrance = Glyph_Helper::ThoughAppearance(
        _thoughAnim[static_cast<std::size_t>(index)].get(), _though_entrance_duration, _though_entrance_displacement_factor);
    engine::Ref<ThoughDoor> self(this);
    // The line accepts taps and begins to jitter only once it has fully appeared. finishAppear is
    // the sign that it has.
    entrance.OnComplete([self, glyph] {
        if (!self) return;
        if (glyph) {
            glyph->SetAlpha(1.0f);
            glyph->raycastTarget = true;
        }
        self->StartJitter(self->thoughJitteringIntensity, self->thoughJitteringRhythm);
        self->finishAppear = true;
    });
    // A tween clears the member only if it is still the one stored there, so killing an old
    // entrance cannot erase a newer one. The weak pointer keeps the tween's callback from holding
    // the tween itself alive.
    entrance.OnKill([self, core = std::weak_ptr<engine::tween::detail::Core>(entrance.core())] {
        if (self && self->_entrance_tween.core() == core.lock()) self->_entrance_tween.reset();
    });
    _entrance_tween = entrance;
}

void ThoughDoor::Disappear(int slotIndex, bool forceExit) {
    auto slot = thoughGlyphText[static_cast<std::size_t>(slotIndex % 2)];
    if (!slot || !slot->textGlyph) return;
    // An empty slot has nothing to animate. It is freed at once, without a tween and without
    // raising disappearEnd.
    if (engine::text::Trim(slot->textGlyph->text()).empty()) {
        slot->taken = false;
        return;
    }
    if (_exit_tween && _exit_tween.IsActive()) {
        Log::Error("Two exit tween at the same time !");
        // An ordinary request gives way to the exit already running. A forced one blanks the other
        // slot and replaces that exit.
        if (!forceExit) return;
        if (auto other = thoughGlyphText[static_cast<std::size_t>((slotIndex + 1) % 2)]; other && other->textGlyph)
            other->textGlyph->SetText("");
    }
    finishAppear = false;
    slot->textGlyph->raycastTarget = false;
    if (_exit_tween && _exit_tween.IsActive()) _exit_tween.Kill();
    auto animator = _thoughAnim[static_cast<std::size_t>(slotIndex % 2)];
    engine::tween::Sequence exit =
        Glyph_Helper::ThoughDisappearance(animator.get(), _though_exit_duration, _though_exit_displacement_factor);
    engine::Ref<ThoughDoor> self(this);
    // The clean-up hangs on the kill, so an exit cut short by a forced one still clears its slot
    // and tells its listeners.
    exit.OnKill([self, slot, slotIndex, core = std::weak_ptr<engine::tween::detail::Core>(exit.core())] {
        if (self && self->_exit_tween.core() == core.lock()) self->_exit_tween.reset();
        slot->Clear();
        if (self && !self->disappearEnd.Empty()) {
            // The listeners are moved out before they are called, which makes them run once and
            // lets them register new ones for the next exit.
            engine::Event<int> raised = std::move(self->disappearEnd);
            self->disappearEnd.Clear();
            raised.Invoke(slotIndex % 2);
        }
    });
    _exit_tween = exit;
}

void ThoughDoor::ResetGlyph_Text() {
    StopJitter();
    if (pendingEntrance_.IsRunning()) StopSequence(pendingEntrance_);
    // Old listeners are dropped and the new one is added before the exits are forced, because
    // replacing a running exit can raise the event inside that very call.
    disappearEnd.Clear();
    engine::Ref<ThoughDoor> self(this);
    disappearEnd.Add([self](int slot) {
        if (!self) return;
        auto& held = self->thoughGlyphText[static_cast<std::size_t>(slot % 2)];
        if (held && held->textGlyph) {
            held->Clear();
            held->textGlyph->raycastTarget = false;
        }
        held.reset();
    });
    for (int slot = 0; slot < 2; ++slot)
        if (thoughGlyphText[static_cast<std::size_t>(slot)]) Disappear(slot, true);
}

// Shakes the characters of both slots, once per rhythm interval, until it is stopped: a rhythm of
// 0.1 gives about ten shifts a second. While it runs, a call with other values has no effect.
void ThoughDoor::StartJitter(float intensity, float rhythm) {
    if (_though_jitter_tween && _though_jitter_tween.IsActive()) return;
    auto a = _thoughAnim[0], b = _thoughAnim[1];
    engine::tween::Sequence loop = engine::tween::NewSequence();
    loop.AppendCallback([a, b, intensity] {
        Glyph_Helper::ApplyRandomCharVerticesShift(a.get(), intensity);
        Glyph_Helper::ApplyRandomCharVerticesShift(b.get(), intensity);
    });
    loop.AppendInterval(rhythm);
    // The loop is endless and carries the door's address as its id, so it can be found by the door
    // as well as through the stored tween.
    loop.SetLoops(-1).SetId(engine::tween::TweenId(static_cast<const ThoughDoor*>(this)));
    _though_jitter_tween = loop;
}

void ThoughDoor::StopJitter() {
    if (_though_jitter_tween && _though_jitter_tween.IsActive()) _though_jitter_tween.Kill();
    _though_jitter_tween.reset();
}
