/*
 * Shows the story's choices in a fixed set of slots and sends the player's pick back.
 * ChangeChoiceTo empties the slots, keeps the locked choices aside and gives each open one to
 * ChoiceProcess, which finds its text and starts a fade-in; UnlockChoice later sends a locked one
 * down the same path. The first finished fade-in raises the on flag, which lets Update animate the
 * hover and OnChoiceMade accept a pick. A pick clears the slots first, then goes to the story
 * manager or, without one, to the bedroom manager. Each slot has one fade-in and one fade-out
 * handle, and a running fade must be stopped before the slot is reused.
 */
#include "game/audio/audio_manager.hpp"
#include "game/audio/audio_markers.hpp"
#include "game/narrative/choice_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/time.hpp"
#include "game/core/control_management.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/option_data.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/scenes/bedroom_manager.hpp"
#include "game/scenes/crash_manager.hpp"
#include "game/narrative/story_manager.hpp"

using engine::Log;
using engine::text::Trim;

namespace {
// These marks split a choice's raw text: the shown words come before the note, the translation id
// after it, and a lock mark ends the id.
const char* const kNote = "♪";
const char* const kLock = "🔒";

Audio_Manager* Audio() { return Audio_Manager::instance.get(); }

bool DeveloperErrors() {
    auto* hub = GameManager::instance.get();
    return hub && hub->debugAndTools_manager && hub->debugAndTools_manager->displayErrorForVoiceLine;
}

// k is not limited here: 0 gives a, 1 gives b, and anything above overshoots. Update clamps it
// before calling. Alpha is blended along with the colour.
engine::Color Lerp(engine::Color a, engine::Color b, float k) { return a + (b - a) * k; }

void SetAlpha(engine::ui::Graphic* g, float a) {
    if (g) g->color.a = a;
}
}  // namespace

// Returns null for a slot out of range as well as for an unset reference, so callers can loop over
// kSlots without knowing how many texts the scene has.
engine::text::RichText* Choice_Manager::Txt(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= choiceTxt.size()) return nullptr;
    return choiceTxt[static_cast<std::size_t>(slot)].get();
}

engine::ui::Image* Choice_Manager::Img(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= choiceImg.size()) return nullptr;
    return choiceImg[static_cast<std::size_t>(slot)].get();
}

// The text's parent is what gets switched on and off; a text without a parent stands for its own
// button.
engine::Entity* Choice_Manager::ButtonOf(int slot) const {
    auto* text = Txt(slot);
    if (!text) return nullptr;
    auto* parent = text->transform()->parent();
    return parent ? parent->entity() : text->entity();
}

// Looks at the whole hierarchy, so a slot under a switched-off parent counts as hidden too.
bool Choice_Manager::Shown(int slot) const {
    auto* text = Txt(slot);
    return text && text->entity()->activeInHierarchy();
}

// Turns a position among the visible choices into a slot number. With slots 0 and 2 shown, index 1
// gives slot 2, because a hidden slot does not advance the count; index 2 gives -1.
int Choice_Manager::ShownSlot(int index) const {
    if (index < 0) return -1;
    int seen = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        if (Shown(slot) && seen++ == index) return slot;
    return -1;
}

// Setup and sizing -------------------------------------------------------------------------------
void Choice_Manager::Init() {
    v = GetComponentInChildren<engine::ui::VerticalLayoutGroup>(true);
    cleanUI_Coroutine.assign(kSlots, engine::SequenceHandle{});
    for (int slot = 0; slot < kSlots; ++slot)
        if (!Txt(slot)) Log::Error("Choice_Manager has no text for choice slot " + std::to_string(slot));
    CleanChoiceUI(true);
    ReSizeButton();
}

void Choice_Manager::ReSizeButton() {
    // Without a choiceBox the height is 0, and so are all the sizes derived from it.
    const float H = choiceBox ? choiceBox->rect().height : 0.0f;
    const OptionData* options = GameManager::instance && GameManager::instance->optionData
                                    ? GameManager::instance->optionData
                                    : &GameManager::SharedOptions();
    const float m = options->dialogueSizeMultiplier;
    for (int slot = 0; slot < kSlots; ++slot) {
        auto* text = Txt(slot);
        if (!text) continue;
        // The text height grows with the size option, the icon height below with its square. With
        // H 100, both proportions 0.5 and m 2, the text gets 140 and the icon 200.
        const float height = H * 1.4f * txtProportion * m;
        if (auto* parent = dynamic_cast<engine::ui::RectTransform*>(text->transform()->parent()))
            parent->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, height);
        text->fontSizeMax = height;
    }
    for (int slot = 0; slot < kSlots; ++slot)
        if (auto* image = Img(slot))
            if (auto* rect = image->rectTransform())
                rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, H * buttonProportion * m * m);
    for (int slot = 0; slot < kSlots; ++slot) RepositionIcon(Txt(slot), Img(slot), slot);
    if (v) {
        // Switched off and on so that the group lays its children out again with the new heights.
        v->SetEnabled(false);
        v->SetEnabled(true);
    }
}

// Works out the x that puts the arrow beside the first letter and remembers it in posForImg, the
// rest position Update starts from. A first letter at -100, an icon rect x of -20 and an offset of
// 1.5 give -130.
float Choice_Manager::RecalculateIconPosition(engine::text::RichText* text, engine::ui::Image* image, int slot) {
    const bool known = slot >= 0 && static_cast<std::size_t>(slot) < posForImg.size();
    const float previous = known ? posForImg[static_cast<std::size_t>(slot)] : 0.0f;
    // An empty slot has no first character: its arrow stays where it was.
    if (!text || !image || !image->rectTransform() || text->characterCount() == 0) return previous;
    const float x = text->textInfo().characterInfo[0].topLeft.x + image->rectTransform()->rect().x * choiceImgOffset;
    if (known) posForImg[static_cast<std::size_t>(slot)] = x;
    return x;
}

void Choice_Manager::RepositionIcon(engine::text::RichText* text, engine::ui::Image* image, int slot) {
    if (!image || !image->rectTransform()) return;
    auto* rect = image->rectTransform();
    // Just x is computed; y stays where the scene put it.
    rect->SetAnchoredPosition({RecalculateIconPosition(text, image, slot), rect->anchoredPosition().y});
}

// A choice point ---------------------------------------------------------------------------------
void Choice_Manager::ChangeChoiceTo(const std::vector<ink::Choice>& choicesToDisplay,
                                    const std::map<int, ink::Choice>& lockChoice, const std::string& fileName) {
    Log::Info("Change choice To in chance manager");
    // The direct form matters: the fade-outs begun by the last pick may still be running, and
    // would blank the new choices when they end.
    CleanChoiceUI(true);
    choiceLocked = lockChoice;
    // Lock numbers belong to one choice point, so those opened at the previous one are forgotten.
    unlockedHere_.clear();
    currentTextName = fileName;
    posForImg.assign(kSlots, 0.0f);
    if (fileName.empty()) Log::Error("Choices shown without a script name: their ids have no script prefix");
    if (choicesToDisplay.empty())
        Log::Error(lockChoice.empty() ? "A choice point with no choice to show"
                                      : "Every choice is hidden: the choice point waits for an unlock");
    // Played once for the whole set, not for each choice.
    if (!choicesToDisplay.empty() && Audio()) Audio()->Play_UnlockChoice();
    for (const auto& choice : choicesToDisplay) ChoiceProcess(choice, false);
    // Sizes and arrows are set once all the labels have their text, since an arrow is placed from
    // its label's first character.
    ReSizeButton();
}

void Choice_Manager::ChoiceProcess(const ink::Choice& choice, bool direct) {
    // The ink index is the slot number itself. OnChoiceMade relies on this when it hands the slot
    // back to the story as the choice.
    const int slot = choice.index;
    const std::string& text = choice.text;
    if (slot < 0 || slot >= kSlots || !Txt(slot)) {
        Log::Error("No slot for choice " + text + " (ink index " + std::to_string(slot) + ")");
        return;
    }
    std::string shown;
    const auto note = text.find(kNote);
    if (note != std::string::npos) {
        // The note is skipped by its length in bytes, as find returns a byte position. In script
        // Day1, the text Go home♪_04🔒2 first gives Day1_04🔒2, and the cut at the lock leaves
        // Day1_04.
        std::string id = Trim(currentTextName) + Trim(text.substr(note + std::string(kNote).size()));
        if (const auto lock = id.find(kLock); lock != std::string::npos) id = id.substr(0, lock);
        auto found = TranslationManager::GetTextFromId(Trim(id));
        // A translation made of blanks counts as none.
        if (found && !Trim(*found).empty()) {
            shown = *found;
        } else {
            // Falls back to the words before the note, so the id never reaches the player.
            shown = text.substr(0, note);
            if (DeveloperErrors()) Log::Error("No value for choice " + text + " with id : " + id);
        }
    } else {
        Log::Error("No id for choice : " + text + " | in file : " + currentTextName);
        // A text without a note has no id to look up: it is recorded as missing and shown as it
        // is.
        TranslationManager::AddMissingId(currentTextName, text);
        shown = text;
    }
    // A fade-out still running on the slot would clear it again.
    auto& out = cleanUI_Coroutine[static_cast<std::size_t>(slot)];
    if (out) StopSequence(out);
    out.reset();
    auto* label = Txt(slot);
    label->SetText(shown);
    // Starts transparent for the fade-in. The white is provisional: Update eases it towards the
    // colour of the slot's current look.
    label->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    if (auto* button = ButtonOf(slot)) button->SetActive(true);
    label->ForceMeshUpdate();
    auto& fade = fadeIn_[static_cast<std::size_t>(slot)];
    // Two fade-ins on one slot would both write its alpha, so the older one stops first.
    if (fade) StopSequence(fade);
    fade = StartSequence(littleFrameOffset(slot, direct));
    ++numerChoice;
}

// The icon is always set; the text follows only with withText, which lets the icon be hidden alone
// before it is placed.
void Choice_Manager::SetSlotAlpha(int slot, float alpha, bool withText) {
    SetAlpha(Img(slot), alpha);
    if (withText) SetAlpha(Txt(slot), alpha);
}

// Fades a slot in. The icon stays invisible until the end of the frame, when it is placed against
// the text, so it is not seen jumping there.
engine::Sequence Choice_Manager::littleFrameOffset(int slot, bool direct) {
    SetSlotAlpha(slot, 0.0f, false);
    co_await engine::Wait::EndOfFrame();
    RepositionIcon(Txt(slot), Img(slot), slot);
    if (!direct) {
        float a = 0.0f;
        while (a < 1.0f) {
            SetSlotAlpha(slot, a, true);
            // The alpha gains 3 per second of frame time: at 60 frames a second that is 0.05 a
            // step, about twenty steps.
            a += engine::Time::delta() * 3.0f;
            co_await engine::Wait::Seconds(1.0f / 60.0f);
        }
    }
    // The loop leaves with the last written alpha still below 1, so the full value is set here.
    SetSlotAlpha(slot, 1.0f, true);
    // From here Update runs and picks are accepted. With direct false, a click during the first
    // fade-in is therefore ignored.
    on = true;
    fadeIn_[static_cast<std::size_t>(slot)].reset();
}

void Choice_Manager::UnlockChoice(int indexChoice) {
    auto* story = GameManager::instance ? GameManager::instance->story_manager.get() : nullptr;
    // While the story is not at a choice point there is no slot to fill, so it is given the number
    // to keep. Without a story manager the search goes straight to choiceLocked.
    if (story && !story->onChoice) {
        story->AddChoiceToUnlock(indexChoice);
        return;
    }
    auto it = choiceLocked.find(indexChoice);
    if (it == choiceLocked.end()) {
        // Two thoughts may hold the same key: the second finds its choice on screen already. A key
        // for a choice of some other choice point has nothing to show here.
        if (AlreadyShown(indexChoice))
            Log::Info("The choice under the lock number " + std::to_string(indexChoice) + " is shown already");
        else
            Log::Warning("No hidden choice under the lock number " + std::to_string(indexChoice));
        return;
    }
    // Taken out of the hidden ones: a second unlock of the number shows nothing more.
    const ink::Choice choice = it->second;
    // The choice was copied above because erasing destroys the element the iterator points to.
    choiceLocked.erase(it);
    unlockedHere_.insert(indexChoice);
    // Added beside the choices already on screen, in the slot of its own ink index, which need not
    // equal the lock number.
    ChoiceProcess(choice, false);
    if (Audio()) Audio()->Play_UnlockChoice();
}

// A number counts as shown if it was unlocked at this choice point or is in the story's
// choiceToUnlock list.
bool Choice_Manager::AlreadyShown(int lockNumber) const {
    if (unlockedHere_.count(lockNumber)) return true;
    const auto* story = GameManager::instance ? GameManager::instance->story_manager.get() : nullptr;
    return story && std::find(story->choiceToUnlock.begin(), story->choiceToUnlock.end(), lockNumber) !=
                        story->choiceToUnlock.end();
}

// Clearing ---------------------------------------------------------------------------------------
void Choice_Manager::CleanChoiceUI(bool direct) {
    // Makes room for the handles when this runs before Init has assigned them.
    if (cleanUI_Coroutine.size() < static_cast<std::size_t>(kSlots)) cleanUI_Coroutine.resize(kSlots);
    for (int slot = 0; slot < kSlots; ++slot) {
        auto& out = cleanUI_Coroutine[static_cast<std::size_t>(slot)];
        // Both fades are stopped before the slot changes, or a leftover one would go on writing
        // its alpha.
        if (out) StopSequence(out);
        out.reset();
        auto& in = fadeIn_[static_cast<std::size_t>(slot)];
        if (in) StopSequence(in);
        in.reset();
        if (direct)
            CleanChoiceUI_Direct(slot);
        else
            out = StartSequence(FadeOut(slot));
    }
    numerChoice = 0;
    indexUse = -1;
    // Lowered at once even when the slots still fade out, so hover animation stops and a second
    // pick is refused during the fade.
    on = false;
}

// Twice as fast as the fade-in: 6 per second, or 0.1 a step at 60 frames a second. Only when the
// alpha reaches 0 is the text emptied and the button switched off.
engine::Sequence Choice_Manager::FadeOut(int slot) {
    float a = 1.0f;
    while (a > 0.0f) {
        SetSlotAlpha(slot, a, true);
        a -= engine::Time::delta() * 6.0f;
        co_await engine::Wait::Seconds(1.0f / 60.0f);
    }
    SetSlotAlpha(slot, 0.0f, true);
    CleanChoiceUI_Direct(slot);
    // Drops its own finished handle, so the next cleaning has nothing to stop for this slot.
    cleanUI_Coroutine[static_cast<std::size_t>(slot)].reset();
}

void Choice_Manager::CleanChoiceUI_Direct(int slot) {
    auto* text = Txt(slot);
    if (text) text->SetText("");
    if (auto* button = ButtonOf(slot)) button->SetActive(false);
    // The colours are written here too, because ReturnDefault leaves a slot alone once its text is
    // inactive.
    if (text) text->color = idleValue.colorTxt;
    if (auto* image = Img(slot)) image->color = idleValue.colorImg;
    ReturnDefault(text, Img(slot), posForImg[static_cast<std::size_t>(slot)], idleValue);
}

void Choice_Manager::ReturnDefault(engine::text::RichText* text, engine::ui::Image* image, float x,
                                   const choiceValue& look) {
    // Acts on a visible slot that has both text and icon; otherwise nothing is touched.
    if (!text || !image || !text->entity()->activeInHierarchy()) return;
    text->color = look.colorTxt;
    image->color = look.colorImg;
    text->transform()->SetLocalScale(engine::Vector3{look.sizeTxt, look.sizeTxt, look.sizeTxt});
    image->transform()->SetLocalScale(engine::Vector3{look.sizeImg, look.sizeImg, look.sizeImg});
    if (auto* rect = image->rectTransform()) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

// Hides the buttons and nothing else: texts, locked choices and running fades stay. OnChoiceMade
// refuses a hidden slot, so none can be picked meanwhile.
void Choice_Manager::DeactivateAllText() {
    for (int slot = 0; slot < kSlots; ++slot)
        if (auto* button = ButtonOf(slot)) button->SetActive(false);
}

// Hover, focus and the pick ----------------------------------------------------------------------
void Choice_Manager::Update() {
    if (!on) return;
    for (int slot = 0; slot < kSlots; ++slot) RecalculateIconPosition(Txt(slot), Img(slot), slot);
    // The share of the remaining distance covered this frame, about 0.07 at 60 frames a second.
    // Frames longer than a quarter of a second are held at 1, which lands on the target instead of
    // passing it.
    const float k = engine::math::Clamp(engine::Time::delta() * 4.0f, 0.0f, 1.0f);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!Shown(slot)) continue;
        // With no hover every slot looks idle. With slot 1 hovered, slot 1 takes overValue and the
        // others notCValue.
        const choiceValue& look = indexUse == -1 ? idleValue : indexUse == slot ? overValue : notCValue;
        auto* text = Txt(slot);
        text->color = Lerp(text->color, look.colorTxt, k);
        const float ts = engine::math::Lerp(text->transform()->localScale().x, look.sizeTxt, k);
        text->transform()->SetLocalScale(engine::Vector3{ts, ts, ts});
        auto* image = Img(slot);
        if (!image) continue;
        image->color = Lerp(image->color, look.colorImg, k);
        const float is = engine::math::Lerp(image->transform()->localScale().x, look.sizeImg, k);
        image->transform()->SetLocalScale(engine::Vector3{is, is, is});
        if (auto* rect = image->rectTransform()) {
            // movementArrow counts in icon widths from the rest position: 0.5 with a width of 40
            // and a rest at -130 gives -110.
            const float target = look.movementArrow * rect->rect().width + posForImg[static_cast<std::size_t>(slot)];
            rect->SetAnchoredPosition({engine::math::Lerp(rect->anchoredPosition().x, target, k), rect->anchoredPosition().y});
        }
    }
}

void Choice_Manager::StartOver(int index, bool fromUI) {
    // The pad's highlight goes first: clearing it unhovers its slot, which must not undo this hover.
    if (fromUI)
        if (auto* control = engine::Object::FindFirst<ControlManagement>()) control->CleanControllerHighlight();
    // Holds a slot number, not a position among the visible choices; the controller methods
    // convert before calling.
    indexUse = index;
    if (Audio()) Audio()->Play_HoverChoice();
}

void Choice_Manager::EndOver(int index, bool fromUI) {
    (void)fromUI;
    // Compared first, so a late exit from slot 1 does not cancel a hover already moved to slot 2.
    if (indexUse == index) indexUse = -1;
}

// The controller counts the visible choices, so its index goes through ShownSlot; one past the
// last visible choice does nothing.
void Choice_Manager::StartOver_ByController(int index) {
    const int slot = ShownSlot(index);
    if (slot != -1) StartOver(slot, false);
}

void Choice_Manager::EndOver_ByController(int index) {
    const int slot = ShownSlot(index);
    // Ends the hover only if that slot still holds it.
    if (slot != -1 && slot == indexUse) EndOver(slot, false);
}

void Choice_Manager::ChoiceMade_ByController(int index) {
    const int slot = ShownSlot(index);
    // Goes straight to OnChoiceMade, past the isUsingSelection check that ChoiceMade applies.
    if (slot != -1) OnChoiceMade(slot);
}

void Choice_Manager::ChoiceMade(int indexChoice) {
    // While the cursor emulator is in selection mode this route is ignored, leaving the pick to
    // ChoiceMade_ByController or a direct OnChoiceMade.
    if (CursorEmulator::instance && CursorEmulator::instance->isUsingSelection) return;
    OnChoiceMade(indexChoice);
}

void Choice_Manager::OnChoiceMade(int indexChoice) {
    // A slot with nothing on screen (empty, or holding a hidden choice) offers nothing to pick.
    if (!on || !Shown(indexChoice) || Txt(indexChoice)->text().empty()) return;
    // Cleared before the story hears of the pick: the chosen branch may reach the next choice point
    // at once, and that one must stay on screen.
    CleanChoiceUI(false);
    auto* hub = GameManager::instance.get();
    // The story manager comes first; the bedroom manager gets the pick only when the hub has no
    // story manager.
    if (hub && hub->story_manager)
        hub->story_manager->Choose(indexChoice);
    else if (hub && hub->bedroom_manager)
        hub->bedroom_manager->Choose(indexChoice);
}

void Choice_Manager::TestChoice() {
    ReSizeButton();
    std::vector<ink::Choice> samples(kSlots);
    for (int i = 0; i < kSlots; ++i) {
        // The index places each sample in its own slot; the label counts from 1. With no note in
        // the text, the samples are shown word for word.
        samples[static_cast<std::size_t>(i)].index = i;
        samples[static_cast<std::size_t>(i)].text = "Choice " + std::to_string(i + 1);
    }
    ChangeChoiceTo(samples, {}, "");
}
