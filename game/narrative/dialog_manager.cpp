/*
 * Shows one dialogue line at a time through a single coroutine that fades the old line out,
 * changes text and colour while the box is transparent, and fades the new line in. ChangeDialogTo
 * stores the wanted text and id, then starts or redirects that coroutine; Swap reads them after
 * the fade-out. The flag rise marks the second half, when a request to empty the box has to
 * restart the change instead of joining it.
 */
#include "game/narrative/dialog_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/narrative/glyph_helper.hpp"

namespace {
const char* const kNoText = "Dialog_Manager has no dialogue text: the lines are not shown";
}

void Dialog_Manager::Init() {
    if (!dialog) {
        engine::Log::Error(kNoText);
        return;
    }
    dialog->SetText("");
    Glyph_Helper::ClearSubmeshes(dialog.get());
}

float Dialog_Manager::Delta() const { return unscaledTime ? engine::Time::unscaledDelta() : engine::Time::delta(); }

void Dialog_Manager::ChangeDialogTo(const std::string& dialogToSet, const std::string& id) {
    if (!dialog) return;
    if (dialogSwap.IsRunning()) {
        // Emptying while the old line still fades out: the running change ends with the empty box
        // instead of bringing a line in (two changes on one text would fight over its alpha).
        if (dialogToSet.empty() && !rise) {
            nextText_.clear();
            nextId_ = id;
            return;
        }
        // The new run starts from whatever alpha the stopped one reached, so an interrupted fade
        // does not jump.
        StopSequence(dialogSwap);
    }
    nextText_ = dialogToSet;
    nextId_ = id;
    dialogSwap = StartSequence(Swap());
}

engine::Sequence Dialog_Manager::Swap() {
    rise = false;
    // Alpha per second: 0.2 s gives 5, or about 12 steps of 1/60 s. A duration of zero or less
    // gives 0, which skips the fade-out loop and makes the fade-in jump straight to 1.
    const float speed = fadeDuration > 0.0f ? 1.0f / fadeDuration : 0.0f;
    while (dialog && dialog->alpha() > 0.0f && speed > 0.0f) {
        dialog->SetAlpha(std::max(0.0f, dialog->alpha() - speed * Delta()));
        if (unscaledTime) co_await engine::Wait::RealSeconds(1.0f / 60.0f);
        else co_await engine::Wait::Seconds(1.0f / 60.0f);
    }
    // The text may have been destroyed during a wait, so it is tested again after the loop.
    if (!dialog) co_return;
    // The speaker's colour, still transparent: the fade brings it in.
    const OptionData& options = Option ? *Option : GameManager::SharedOptions();
    engine::Color color = options.GetColorFromID(nextId_);
    color.a = 0.0f;
    dialog->color = color;
    dialog->SetText(nextText_);
    if (nextText_.empty()) co_return;
    rise = true;
    while (dialog && dialog->alpha() < 1.0f) {
        dialog->SetAlpha(speed > 0.0f ? std::min(1.0f, dialog->alpha() + speed * Delta()) : 1.0f);
        if (unscaledTime) co_await engine::Wait::RealSeconds(1.0f / 60.0f);
        else co_await engine::Wait::Seconds(1.0f / 60.0f);
    }
    dialogSwap.reset();
}

void Dialog_Manager::DeactivateAllText() {
    if (dialog) dialog->entity()->SetActive(false);
}

void Dialog_Manager::ReactivateText() {
    if (dialog) dialog->entity()->SetActive(true);
}
