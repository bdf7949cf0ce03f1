/*
 * Lets the player create, pick and delete screenplay slots in a window that swaps a startup page
 * with a writer page. Creating or clicking a slot dispatches a selection through MenuOSNotifier;
 * the window stores the index in MenuOS::currSelectedPlayerSaveIndex and opens the writer if the
 * startup page is showing. Slot contents are read through SlotInfo, which takes the debug mode's
 * fake slots while that mode is active and the save facade otherwise. Handlers added to the
 * notifier under `this` have to be removed in OnDestroy.
 */
#include "game/interface/screenplayer_panel.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/input/devices.hpp"
#include "engine/text/markup.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/ui/event_system.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/ui_translation_manager.hpp"
#include "game/interface/desktop.hpp"
#include "game/interface/menu_os.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

namespace tw = engine::tween;
using Tag = UITranslationManager::Tag;

namespace {

// Both tweens of the startup page carry this id. OverallUI::Show passes the same number to
// tween::KillAll, so the two have to change together.
constexpr int kTweenId = 97;

std::string Text(Tag tag) { return UITranslationManager::Loc.GetText(tag, -1, 0); }

// The menu's debug mode runs on its fake slots.
MenuOS::DebugOptions* FakeSlots() { return MenuOS::I && MenuOS::I->_debug.active ? &MenuOS::I->_debug : nullptr; }

OS_SaveAndScene::saveInfo SlotInfo(std::int32_t slot) {
    if (auto* fake = FakeSlots()) return fake->GetSaveInfoByIndex(slot);
    // Without a facade each slot reads as empty, so callers need no check of their own.
    auto* facade = MenuOS::saveData();
    return facade ? facade->Save_GetInfoFromSave(slot) : OS_SaveAndScene::saveInfo::emptyData();
}

// Without a menu the capacity falls back to the constant while the count in use is 0, so the
// startup page shows its no-saves welcome.
std::int32_t MaxSaves() { return MenuOS::I ? MenuOS::I->maxPlayerSaves() : OS_SaveAndScene::MAX_NUMBER_SAVEFILES; }
std::int32_t TotSaves() { return MenuOS::I ? MenuOS::I->totPlayerSaves() : 0; }

void PlayKeyboard() {
    if (Audio_Manager::instance) Audio_Manager::instance->Play_OS_Keyboard();
}

void TooManySaves() {
    Popup::Open(Text(Tag::Popup_TooManySaves_Title), Text(Tag::Popup_TooManySaves), Text(Tag::Popup_GotIt), {});
}

std::string StateName(ScreenplayerStartupPanel::State s) {
    switch (s) {
        case ScreenplayerStartupPanel::State::unset: return "unset";
        case ScreenplayerStartupPanel::State::welcomeNoSaves: return "welcomeNoSaves";
        case ScreenplayerStartupPanel::State::welcomeWithSaves: return "welcomeWithSaves";
        case ScreenplayerStartupPanel::State::createNew: return "createNew";
    }
    return std::to_string(static_cast<int>(s));
}

}  // namespace

// The window --------------------------------------------------------------------------------------

void ScreenplayerPanel::OnCreate() {
    ABSPanel::OnCreate();
    // The initialized flags keep a page that has already been set up from being set up again.
    if (_startupPanel && !_startupPanel->initialized) _startupPanel->Init();
    if (_writerPanel && !_writerPanel->initialized) _writerPanel->OnCreate();
    MenuOSNotifier::OnSaveInfoDeleted.Add(this, [this](std::int32_t slot) {
        // -1 stands for no selection, and the chapters bar tests for it. Deleting some other slot
        // leaves the selection alone.
        if (slot == MenuOS::currSelectedPlayerSaveIndex) MenuOS::currSelectedPlayerSaveIndex = -1;
    });
    MenuOSNotifier::OnSaveSlotSelected.Add(this, [this](std::int32_t slot) {
        MenuOS::currSelectedPlayerSaveIndex = slot;
        // A selection made while the startup page is hidden only changes the stored index; the
        // writer is not opened again.
        if (_startupPanel && _startupPanel->entity()->activeInHierarchy()) OpenSubsection(Subsection::writer);
    });
}

void ScreenplayerPanel::OnDestroy() {
    MenuOSNotifier::OnSaveInfoDeleted.RemoveAll(this);
    MenuOSNotifier::OnSaveSlotSelected.RemoveAll(this);
    ABSPanel::OnDestroy();
}

void ScreenplayerPanel::Update() {
    if (!_startupPanel || !_startupPanel->entity()->activeInHierarchy()) return;
    auto* pad = engine::Gamepad::current();
    if (pad && pad->buttonEast().wasPressedThisFrame()) Dispatch_OnCloseRequest();
}

void ScreenplayerPanel::OpenSubsection(Subsection subsection, bool isTheEnd, const std::string& endText,
                                       std::function<void()> onCancelEnding) {
    // The ending arguments matter only for the writer, which takes over onCancelEnding by move;
    // the startup page ignores them.
    _currSubsection = subsection;
    switch (subsection) {
        case Subsection::writer:
            if (_startupPanel) _startupPanel->Close();
            if (_writerPanel) {
                if (isTheEnd) _writerPanel->Open(true, endText, std::move(onCancelEnding));
                else _writerPanel->Open();
            }
            break;
        case Subsection::startupPanel:
            // Open has to come before SwitchState, because it runs Init, which collects the state
            // objects and builds the tween that SwitchState hides and restarts.
            if (_startupPanel) _startupPanel->Open();
            if (_writerPanel) _writerPanel->Close(false);
            if (_startupPanel)
                _startupPanel->SwitchState(TotSaves() <= 0 ? ScreenplayerStartupPanel::State::welcomeNoSaves
                                                           : ScreenplayerStartupPanel::State::welcomeWithSaves);
            break;
        case Subsection::unset: break;
    }
}

// The startup page ----------------------------------------------------------------------------------

void ScreenplayerStartupPanel::Init() {
    // Reached from the window's OnCreate and again from each Open. Without this guard the buttons
    // would gain a second set of listeners, and one click would act twice.
    if (initialized) return;
    initialized = true;
    if (_main) {
        // The resting position is recorded before any state shifts the container, as SwitchState
        // measures its offsets from it.
        _stateObjectsRootDefP = _main->anchoredPosition();
        for (auto* child : _main->children()) _stateGOs.emplace_back(child->entity());
        auto* cg = _main->GetComponent<engine::ui::CanvasGroup>();
        if (!cg) cg = _main->entity()->AddComponent<engine::ui::CanvasGroup>();
        engine::Ref<engine::ui::RectTransform> main = _main;
        engine::Ref<engine::ui::CanvasGroup> mainCG(cg);
        _switchTween = tw::NewSequence();
        _switchTween.Join(tw::AnchorYTo(main.get(), -25.0f, 0.25f).From(true).SetEase(tw::Ease::OutQuad));
        _switchTween.Join(tw::To<float>([] { return 0.65f; }, [mainCG](float a) { if (mainCG) mainCG->alpha = a; }, 1.0f, 0.25f)
                              .SetEase(tw::Ease::OutSine));
    } else {
        _switchTween = tw::NewSequence();
    }
    // Kept paused and alive after it ends, since SwitchState restarts the same tween for each
    // change of state; OnDestroy kills it.
    _switchTween.SetId(kTweenId).SetUpdate(true).SetAutoKill(false).Pause();
    auto* ownCG = GetComponent<engine::ui::CanvasGroup>();
    if (!ownCG) ownCG = entity()->AddComponent<engine::ui::CanvasGroup>();
    engine::Ref<engine::ui::CanvasGroup> pageCG(ownCG);
    _openTween = tw::NewSequence();
    _openTween.Join(tw::To<float>([] { return 0.0f; }, [pageCG](float a) { if (pageCG) pageCG->alpha = a; }, 1.0f, 0.25f)
                        .SetEase(tw::Ease::OutQuad));
    _openTween.SetId(kTweenId).SetUpdate(true).SetAutoKill(false).Pause();

    // The listeners hold a Ref and test it, so a callback that arrives after the page is gone does
    // nothing.
    engine::Ref<ScreenplayerStartupPanel> self(this);
    if (_btStartNew)
        _btStartNew->onClick.AddListener([self] {
            if (!self) return;
            // Every slot in use: the player would type a name for a screenplay that cannot be made.
            if (TotSaves() >= MaxSaves()) TooManySaves();
            else self->SwitchState(State::createNew);
        });
    if (_btStartNewAlt)
        _btStartNewAlt->onClick.AddListener([self] {
            if (!self) return;
            if (TotSaves() < MaxSaves()) self->SwitchState(State::createNew);
            else TooManySaves();
        });
    if (_btOpenMostRecent)
        _btOpenMostRecent->onClick.AddListener([] {
            // With no slot in use there is no recent save, and the click does nothing.
            if (auto recent = GetMostRecentSaveInfo()) MenuOSNotifier::Dispatch_OnSaveSlotSelected(recent->index);
        });
    if (_btCreate)
        _btCreate->onClick.AddListener([self] {
            if (self && self->_inputNewSaveId) self->SubmitNewSaveName(self->_inputNewSaveId->text());
        });
    if (_btCancel) _btCancel->onClick.AddListener([self] { if (self) self->SwitchToWelcome(); });
    if (_inputNewSaveId) {
        _inputNewSaveId->onValueChanged.AddListener([self](const std::string& value) {
            if (!self) return;
            // The key sound needs a real change of text. SwitchState stores the proposed name in
            // _lastInputStr before setting it, so that name does not count as a change.
            if (value != self->_lastInputStr) {
                self->_lastInputStr = value;
                if (!self->_skipInputSounds) PlayKeyboard();
            }
            // A name of spaces alone trims to nothing and keeps Create disabled.
            if (self->_btCreate) self->_btCreate->SetInteractable(!engine::text::Trim(value).empty());
        });
        _inputNewSaveId->onSubmit.AddListener([self](const std::string& value) {
            PlayKeyboard();
            // Text made only of spaces passes this test, but SubmitNewSaveName trims it and drops
            // it.
            if (self && !value.empty()) self->SubmitNewSaveName(value);
        });
        _inputNewSaveId->onEndEdit.AddListener([self](const std::string&) {
            if (!self || !self->_inputNewSaveId) return;
            self->_inputNewSaveId->DeactivateInputField();
            // An edit ended by the selection moving elsewhere (a press on Create) leaves the new
            // selection standing; only an edit ended in the field itself clears it.
            auto* es = engine::ui::EventSystem::current();
            if (es && !engine::ui::UISystem::Get().alreadySelecting()) es->SetSelected(nullptr);
        });
    }
    // Open sets isOpen before it calls Init, so a page being opened stays active here and one set
    // up in advance is hidden.
    if (!isOpen) entity()->SetActive(false);
    // Init may run before the engine's own creation step (the window calls it for a hidden page),
    // and a page that never had that step gets no destruction step either: the handler must not
    // outlive the page.
    MenuOSNotifier::OnSaveInfoChanged.Add(this, [self] {
        if (self) self->OnSaveInfoChanged();
    });
}

void ScreenplayerStartupPanel::OnDestroy() {
    MenuOSNotifier::OnSaveInfoChanged.RemoveAll(this);
    _openTween.Kill();
    _switchTween.Kill();
}

void ScreenplayerStartupPanel::OnSaveInfoChanged() {
    // Also runs during SubmitNewSaveName, where it takes the page out of createNew before the
    // writer opens.
    if (entity()->activeInHierarchy()) SwitchToWelcome();
}

void ScreenplayerStartupPanel::SwitchToWelcome() {
    SwitchState(TotSaves() <= 0 ? State::welcomeNoSaves : State::welcomeWithSaves);
}

void ScreenplayerStartupPanel::Open() {
    isOpen = true;
    entity()->SetActive(true);
    Init();
    _openTween.Restart();
}

void ScreenplayerStartupPanel::Close() {
    isOpen = false;
    entity()->SetActive(false);
}

const ScreenplayerStartupPanel::StateSetup* ScreenplayerStartupPanel::GetStateSetup(State state) const {
    for (const auto& s : _stateSetups)
        if (s.state == state) return &s;
    return nullptr;
}

void ScreenplayerStartupPanel::SwitchState(State to) {
    // Asking for the present state does nothing: no tween is replayed, and in createNew the text
    // already typed is not replaced by a new proposal.
    if (to == _currState) return;
    const StateSetup* setup = GetStateSetup(to);
    if (!setup) {
        engine::Log::Error("ScreenplayerStartupPanel \u25ba Can't find StateSetup for \"" + StateName(to) + "\"");
        return;
    }
    // Set only once a setup is found, so a failed request leaves both the state and the visible
    // objects as they were.
    _currState = to;
    // Everything is hidden first and the setup's own objects shown after, so an object listed by
    // both the old and the new state ends up visible.
    for (auto& go : _stateGOs)
        if (go) go->SetActive(false);
    for (const auto& go : setup->showGOs)
        if (go) go->SetActive(true);
    // The offset is added to the recorded rest position, so offsets do not pile up. With a rest x
    // of 100, a state offset by 40 sits at 140, and a following one offset by -20 sits at 80, not
    // 120.
    if (_main) _main->SetAnchoredPosition({_stateObjectsRootDefP.x + static_cast<float>(setup->xOffset), _stateObjectsRootDefP.y});
    if (to == State::unset) {
        entity()->SetActive(false);
        return;
    }
    if (to == State::createNew && _inputNewSaveId) {
        // The proposed name is not the player's typing: no key sound for it.
        _skipInputSounds = true;
        _lastInputStr = GetNewSaveName();
        _inputNewSaveId->SetText(_lastInputStr);
        if (auto* es = engine::ui::EventSystem::current()) es->SetSelected(_inputNewSaveId->entity());
        _inputNewSaveId->ActivateInputField();
        _skipInputSounds = false;
        // The proposed name is never blank, so Create can be enabled without waiting for a text
        // change.
        if (_btCreate) _btCreate->SetInteractable(true);
    }
    _switchTween.Restart();
}

std::string ScreenplayerStartupPanel::GetNewSaveName() const {
    int n = 1;
    std::string name = "Mirevand 01";
    const std::int32_t max = MaxSaves();
    for (std::int32_t slot = 0; slot < max; ++slot) {
        const auto info = SlotInfo(slot);
        if (!info.empty && info.id == name) {
            ++n;
            name = "Mirevand " + TwoDigits(n);
            // The loop's increment turns -1 into 0, so the new name is checked against all slots
            // again, including those already passed. With "Mirevand 02" in slot 0 and "Mirevand
            // 01" in slot 1, slot 1 rejects 01, the second pass rejects 02 at slot 0, and the
            // third returns "Mirevand 03". Each restart uses a new number, so the search ends once
            // the finite set of slots has no match.
            slot = -1;
        }
    }
    return name;
}

void ScreenplayerStartupPanel::SubmitNewSaveName(const std::string& typed) {
    // A blank name would make a screenplay no one can tell apart.
    const std::string name = engine::text::Trim(typed);
    if (name.empty()) return;
    auto* facade = MenuOS::saveData();
    // Fake slots take precedence, so the debug mode creates nothing through the facade. With
    // neither source the result is -1 and is handled as a failure.
    const std::int32_t slot = FakeSlots() ? FakeSlots()->InsertNewSaveNow(name) : facade ? facade->Save_CreateSave(name) : -1;
    if (slot < 0) {
        // No slot free: nothing to select, the page stays where it is.
        TooManySaves();
        return;
    }
    // Stored before the notifications, because a visible saves bar refreshes on the first one and
    // compares each entry with this index to mark the selected one.
    MenuOS::currSelectedPlayerSaveIndex = slot;
    MenuOS::currSelectedPlayerSaveIsNew = true;
    // The change goes out before the selection: the startup page returns to its welcome state
    // while still visible, and then the selection closes it and opens the writer. In the reverse
    // order the page would already be hidden, would ignore the change and would stay in createNew.
    MenuOSNotifier::Dispatch_OnSaveInfoChanged();
    MenuOSNotifier::Dispatch_OnSaveSlotSelected(slot);
}

std::optional<OS_SaveAndScene::saveInfo> ScreenplayerStartupPanel::GetMostRecentSaveInfo() {
    // A starting date older than a real save lets the first slot in use win. The comparison is
    // strict, so of two saves with the same date the lower slot is kept.
    engine::DateTime best{1000, 1, 1};
    std::optional<OS_SaveAndScene::saveInfo> out;
    const std::int32_t max = MaxSaves();
    for (std::int32_t slot = 0; slot < max; ++slot) {
        auto info = SlotInfo(slot);
        if (info.empty) continue;
        if (info.dateTime > best) {
            // The date is copied before info is moved from on the next step.
            best = info.dateTime;
            out = std::move(info);
        }
    }
    return out;
}

// Saves bar ---------------------------------------------------------------------------------------

void ScreenplayerSavesBar::OnCreate() {
    // Inactive entries are included, since an entry for an empty slot hides itself. Their places
    // among the siblings are recorded once, and Refresh hands out those same places in a new
    // order.
    for (auto* slot : GetComponentsInChildren<ScreenplayerSaveSlot>(true)) {
        _saveSlots.emplace_back(slot);
        _saveSlotsIndexes.push_back(slot->transform()->GetSiblingIndex());
    }
    MenuOSNotifier::OnSaveInfoChanged.Add(this, [this] {
        if (entity()->activeInHierarchy()) Refresh();
    });
}

// The change handler skips a hidden bar, so the bar catches up here when it is shown.
void ScreenplayerSavesBar::OnActivate() { Refresh(); }

void ScreenplayerSavesBar::OnDestroy() { MenuOSNotifier::OnSaveInfoChanged.RemoveAll(this); }

void ScreenplayerSavesBar::Refresh() {
    std::vector<ScreenplayerSaveSlot*> order;
    for (auto& s : _saveSlots) {
        if (!s) continue;
        // Each entry reloads its data before the sort, which compares the dates held in saveData.
        s->Refresh();
        order.push_back(s.get());
    }
    // Newest first, with equal dates keeping their order. If entries A, B and C hold places 1, 2
    // and 3 and are dated the 3rd, 5th and 4th of a month, the order becomes B, C, A, and they
    // receive places 1, 2 and 3.
    std::stable_sort(order.begin(), order.end(), [](const ScreenplayerSaveSlot* a, const ScreenplayerSaveSlot* b) {
        return a->saveData.dateTime > b->saveData.dateTime;
    });
    for (std::size_t i = 0; i < order.size() && i < _saveSlotsIndexes.size(); ++i)
        order[i]->transform()->SetSiblingIndex(_saveSlotsIndexes[i]);
}

// Save slot entry -----------------------------------------------------------------------------------

void ScreenplayerSaveSlot::OnCreate() {
    engine::Ref<ScreenplayerSaveSlot> self(this);
    if (_btDelete) _btDelete->onClick.AddListener([self] { if (self) self->DeleteMe(); });
    if (_bt) _bt->onToggleOn.Add(this, [self] { if (self) MenuOSNotifier::Dispatch_OnSaveSlotSelected(self->_index); });
}

bool ScreenplayerSaveSlot::Refresh() {
    saveData = SlotInfo(_index);
    // An empty slot hides its entry and leaves the labels untouched; they are filled again once
    // the slot is in use.
    if (saveData.empty) {
        entity()->SetActive(false);
        return false;
    }
    entity()->SetActive(true);
    const bool selected = _index == MenuOS::currSelectedPlayerSaveIndex;
    if (_bt) _bt->Toggle(selected, false);
    // The selected entry loses its delete button, so the screenplay in use cannot be deleted from
    // this list.
    if (_btDelete) _btDelete->entity()->SetActive(!selected);
    if (_tfLabel) _tfLabel->SetPlainText(saveData.id);
    const auto& d = saveData.dateTime;
    if (_tfDate) _tfDate->SetText(TwoDigits(d.day) + "/" + TwoDigits(d.month) + "/" + TwoDigits(d.year) + "   " + TwoDigits(d.hour) + ":" + TwoDigits(d.minute));
    // completion is a fraction, and the cast cuts off the decimals: 0.426 reads as 42%, while the
    // slider below receives the unrounded value.
    if (_tfCompletion)
        _tfCompletion->SetText(std::to_string(static_cast<int>(saveData.completion * 100.0f)) + "% " + Text(Tag::Save_CompletedPercentage));
    if (_completionSliderImg) _completionSliderImg->SetFillAmount(saveData.completion);
    return true;
}

void ScreenplayerSaveSlot::DeleteMe() {
    // The popup answers later, so its callback tests the Ref in case the entry has been destroyed
    // meanwhile.
    engine::Ref<ScreenplayerSaveSlot> self(this);
    // The title is rich text; the screenplay's name is the player's own and shown as typed.
    Popup::Open(Text(Tag::Popup_DeleteSaveGame) + " " + engine::text::EscapeMarkup(saveData.id) + "?", "",
                Text(Tag::Popup_Confirm), Text(Tag::Popup_Cancel), [self] { if (self) self->DeleteMe_Confirmed(); }, {});
}

void ScreenplayerSaveSlot::DeleteMe_Confirmed() {
    engine::Log::Info("Request deletion of " + saveData.id);
    if (Audio_Manager::instance) Audio_Manager::instance->Play_OS_BinSound();
    if (auto* fake = FakeSlots()) {
        // A fake slot is matched by its index field, not by its position in the list, and is only
        // marked empty; its record stays.
        for (auto& info : fake->saveInfos)
            if (info.index == _index) info.empty = true;
    } else if (auto* facade = MenuOS::saveData()) {
        facade->Save_DeleteSave(_index);
    }
    // Sent after the slot is emptied, so listeners that read it see the new state. The window's
    // handler clears the selection if it was this slot.
    MenuOSNotifier::Dispatch_OnSaveInfoDeleted(_index);
}

// Chapters bar ------------------------------------------------------------------------------------

void ScreenplayerChaptersBar::Refresh() {
    // The template serves only as a source for clones, each of which is activated after copying.
    if (_template) _template->entity()->SetActive(false);
    for (auto& b : _btChapters)
        if (b) engine::Object::Destroy(b->entity());
    // The old buttons go before the early returns below, so moving to a save whose ending has not
    // been seen leaves an empty bar rather than another save's chapters.
    _btChapters.clear();
    // Has to precede GetCurrPlayerSave, which is asked about the selected save.
    if (MenuOS::currSelectedPlayerSaveIndex == -1) return;
    if (!MenuOS::GetCurrPlayerSave().gameEndingSeen) return;
    auto* facade = MenuOS::saveData();
    if (!facade || !_template) return;
    const std::int32_t n = facade->Chapter_GetNumberOfChapter();
    for (std::int32_t i = 0; i < n; ++i) {
        const auto info = facade->Chapter_GetChapter(i);
        auto* clone = engine::Object::Clone(_template.get(), _template->transform()->parent());
        clone->entity()->SetActive(true);
        if (auto* label = clone->GetComponentInChildren<engine::ui::TextGraphic>(true)) label->SetPlainText(info.id);
        engine::Ref<ScreenplayerChaptersBar> self(this);
        // The index is captured by value, so each button keeps its own chapter after the loop has
        // moved on.
        clone->onClick.AddListener([self, i] { if (self) self->LoadChapter(i); });
        _btChapters.emplace_back(clone);
    }
}

void ScreenplayerChaptersBar::LoadChapter(std::int32_t index) {
    // The save index is read at the click, not when the buttons were built, so the chapter loads
    // into the slot selected at that moment.
    if (auto* facade = MenuOS::saveData()) facade->Chapter_LoadChapter(index, MenuOS::currSelectedPlayerSaveIndex);
}

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
