/*
 * Supplies made-up save slots and screenplay lines for trying out the menu, and shows the menu's
 * current state in a side text. Init comes first, because it creates the three slots that the
 * other save functions fill or search. The panel works in two steps: UpdateSideInfo notes
 * differences in a snapshot, and AfterUpdate turns the snapshot into text when something has
 * changed.
 */
#include "game/interface/menu_os_debug.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/platform/timescale_manager.hpp"

namespace Mirevand::UI::MenuOS {

namespace {

using Line = ScreenplayerWriter::ScreenplayerLine;
using Type = GameData::lineInfo::lineType;

// GeneratePlayerLines draws its index with a literal 16 here and a literal 3 for the contexts, so
// adding or removing an entry means changing that number too.
const char* const kActors[] = {"Junon", "Doctor", "Diane", "Alex", "Astrid", "Fisherman", "YoungJunon", "YoungDiane",
                               "YoungAstrid", "BabyAstrid", "Marie", "Narrator", "Child", "ArtCritic", "Sascha", "Sound_effect"};
const char* const kContexts[] = {"Dialogs", "Thoughts", "Phone"};
constexpr const char* kSpeech = "I kept the letter in the drawer, under the maps, where nobody ever looks.";
constexpr const char* kExposition = "Morning light falls across the kitchen table; the kettle has gone cold.";

const char* ModeName(MenuOS::Mode m) {
    switch (m) {
        case MenuOS::Mode::startup: return "startup";
        case MenuOS::Mode::gamePause: return "gamePause";
        case MenuOS::Mode::gameEnd: return "gameEnd";
        default: return "unset";
    }
}
// Any value not listed is shown as "closed", so the closed state has no case of its own.
const char* StateName(MenuOS::State s) {
    switch (s) {
        case MenuOS::State::opening: return "opening";
        case MenuOS::State::open: return "open";
        case MenuOS::State::closing: return "closing";
        default: return "closed";
    }
}
const char* SectionName(MenuOSSection s) {
    switch (s) {
        case MenuOSSection::settings: return "settings";
        case MenuOSSection::screenplayer: return "screenplayer";
        case MenuOSSection::bin: return "bin";
        case MenuOSSection::achievements: return "achievements";
        default: return "unset";
    }
}

}  // namespace

// Fake data ---------------------------------------------------------------------------------------
void MenuOS::DebugOptions::Init() {
    // Fixes the number of slots; RegenerateSaveInfos loops over the existing size and adds none.
    saveInfos.assign(3, OS_SaveAndScene::saveInfo::emptyData());
    engine::Log::Warning("MenuOS \u25ba Using test data for save slots");
    RegenerateSaveInfos();
    GeneratePlayerLines();
}

std::int32_t MenuOS::DebugOptions::nonEmptyCount() const {
    std::int32_t n = 0;
    for (const auto& s : saveInfos) n += s.empty ? 0 : 1;
    return n;
}

void MenuOS::DebugOptions::RegenerateSaveInfos() {
    for (std::size_t i = 0; i < saveInfos.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        // Slot 0 is forced to be non-empty, so there is at least one save to select after each
        // regeneration.
        saveInfos[i] = CreateRandomSaveInfo(index, "Random Save", false, index == 0);
    }
    engine::Log::Info("MenuOS Debug \u25ba " + std::to_string(nonEmptyCount()) + " non-empty saveInfos generated");
}

OS_SaveAndScene::saveInfo MenuOS::DebugOptions::CreateRandomSaveInfo(std::int32_t index, const std::string& id, bool useNowAsDateTime,
                                                                     bool forceNonEmpty) {
    using engine::Random;
    // A forced slot skips the random draw altogether; for the others, a value below 0.5 makes the
    // slot empty.
    const bool empty = !forceNonEmpty && Random::value() < 0.5f;
    engine::DateTime date = engine::DateTime::Now();
    if (!useNowAsDateTime) {
        date = engine::DateTime{};
        date.year = Random::Range(2019, 2020);
        // The limits keep the date valid in any month: the day does not go past 26, so February
        // needs no special case.
        date.month = Random::Range(1, 11);
        date.day = Random::Range(1, 26);
        date.hour = Random::Range(0, 22);
        date.minute = Random::Range(0, 58);
        date.second = 0;
    }
    // The last argument is the index counted from one, so slot 0 gets 1.
    return OS_SaveAndScene::saveInfo(id, index, date, Random::Range(0.0f, 1.0f), {}, false, empty, index + 1);
}

// Fills the first empty slot and returns its position, which is also the index stored in the save.
// Returns -1 and logs an error when all slots are taken.
std::int32_t MenuOS::DebugOptions::InsertNewSaveNow(const std::string& id) {
    for (std::size_t i = 0; i < saveInfos.size(); ++i) {
        if (!saveInfos[i].empty) continue;
        const auto slot = static_cast<std::int32_t>(i);
        saveInfos[i] = CreateRandomSaveInfo(slot, id, true, false);
        // The random save may have been drawn as empty, since it was not forced; a save inserted
        // on purpose has to count as filled.
        saveInfos[i].empty = false;
        return slot;
    }
    engine::Log::Error("Debug save info couldn't find an empty slot");
    return -1;
}

// Compares the index stored in each save, not its position. With no match it logs an error and
// returns a default-constructed save, so the caller gets an object either way.
OS_SaveAndScene::saveInfo MenuOS::DebugOptions::GetSaveInfoByIndex(std::int32_t index) const {
    for (const auto& s : saveInfos)
        if (s.index == index) return s;
    engine::Log::Error("Debug MenuOS \u25ba Couldn't find saveInfo with index " + std::to_string(index));
    return {};
}

void MenuOS::DebugOptions::GeneratePlayerLines() {
    using engine::Random;
    playerLines.clear();
    bool lastWasGeneratedSpeech = false;
    for (int i = 0; i < 10; ++i) {
        Line line;
        if (lastWasGeneratedSpeech) {
            // The list cannot be empty here, because the flag is set just in a pass that goes on
            // to append a line.
            line = playerLines.back();
            lastWasGeneratedSpeech = false;  // a pair, then a fresh draw
        } else {
            line.type = Random::Range(0, 2) == 0 ? Type::speech : Type::exposition;
            line.actor = kActors[Random::Range(0, 16)];
            line.context = kContexts[Random::Range(0, 3)];
            lastWasGeneratedSpeech = line.type == Type::speech;
        }
        if (line.type == Type::speech) {
            line.text = kSpeech;
        } else {
            // Only the first exposition of a run gets the prefix: for speech, speech, exposition,
            // exposition, it goes on the third line and not on the fourth.
            const bool startsRun = playerLines.empty() || playerLines.back().type != Type::exposition;
            line.text = std::string(startsRun ? "An exposition description $ " : "") + kExposition;
        }
        playerLines.push_back(std::move(line));
    }
}

// Debug panel -------------------------------------------------------------------------------------
void MenuOSDebugPanel::UpdateSideInfo(MenuOSSection section) {
    auto& s = _infoSnapshot;
    if (s.currSection != section) s.currSection = section, s.changed = true;
    if (s.currMode != MenuOS::mode) s.currMode = MenuOS::mode, s.changed = true;
    if (s.currState != MenuOS::state) s.currState = MenuOS::state, s.changed = true;
    if (s.currSelectedSaveIndex != MenuOS::currSelectedPlayerSaveIndex)
        s.currSelectedSaveIndex = MenuOS::currSelectedPlayerSaveIndex, s.changed = true;
}

void MenuOSDebugPanel::AfterUpdate() {
    const float scale = Durvik::Porting::TimescaleManager::timeScale();
    // The time scale is polled here because UpdateSideInfo does not record it. The small tolerance
    // ignores rounding noise, while a step from 1.0 to 0.5 causes a rewrite even if the snapshot
    // is unchanged.
    if (!_infoSnapshot.changed && std::fabs(scale - _lastTimeScale) < 1e-6f) return;
    _infoSnapshot.changed = false;
    _lastTimeScale = scale;
    char timeScale[32];
    // Two decimals, so 0.5 is shown as 0.50; snprintf cuts off anything that would not fit the
    // buffer.
    std::snprintf(timeScale, sizeof timeScale, "%.2f", static_cast<double>(scale));
    // Counts the passes that got beyond the change test, including those where there is no text
    // field to write to.
    ++_rewrites;
    if (!_tfSideInfo) return;
    _tfSideInfo->SetText(std::string("<b>Mode:</b> ") + ModeName(_infoSnapshot.currMode) + "\n<b>State:</b> " +
                         StateName(_infoSnapshot.currState) + "\n<b>Section:</b> " + SectionName(_infoSnapshot.currSection) +
                         "\n<b>Save Index:</b> " + std::to_string(_infoSnapshot.currSelectedSaveIndex) + "\n<b>TimeScale</b>: " +
                         timeScale);
}

}  // namespace Mirevand::UI::MenuOS
