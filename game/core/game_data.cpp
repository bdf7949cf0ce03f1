/*
 * Keeps the game's progress in one object that outlives scene loads, and turns it into a save
 * record and back. The first object created claims the shared instance; a later one destroys its
 * entity. Scene code shares its door, variable and bridge lists with this object, so a reset or a
 * load puts new lists in place and does not empty the old ones. Screenplay lines go into a short
 * record that drops its oldest entry, and their texts are looked up by id when asked for.
 */
#include "game/core/game_data.hpp"

#include <functional>

#include "engine/core/strings.hpp"
#include "engine/core/value_text.hpp"
#include "game/core/checkpoint.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/interface/menu_os.hpp"
#include "game/core/translation_manager.hpp"
#include "game/narrative/story_manager.hpp"

namespace {

// The table follows the numeric order of lineActor, so a new actor needs its name at the same
// index and a higher bound. A value outside 0 to 16 comes back as its number: 17 gives "17".
std::string ActorName(GameData::lineInfo::lineActor a) {
    static const char* const kNames[] = {"None", "Junon", "Doctor", "Diane", "Alex", "Astrid", "Fisherman",
                                         "YoungJunon", "YoungDiane", "YoungAstrid", "BabyAstrid", "Marie",
                                         "Narrator", "Child", "ArtCritic", "Sascha", "Sound_effect"};
    const int i = static_cast<int>(a);
    return i >= 0 && i <= 16 ? kNames[i] : std::to_string(i);
}

std::string ContextName(GameData::lineInfo::lineContext c) {
    static const char* const kNames[] = {"None", "Dialogs", "Thoughts", "Phone"};
    const int i = static_cast<int>(c);
    return i >= 0 && i <= 3 ? kNames[i] : std::to_string(i);
}

}  // namespace

// Takes in the four fields that Equals compares, so equal lines hash alike. Lines that match under
// operator== by text id alone may still hash differently, so a hashed container must compare with
// Equals.
std::size_t GameData::lineInfo::GetHashCode() const {
    std::size_t h = std::hash<std::string>{}(textID);
    h = h * 31 + static_cast<std::size_t>(type);
    h = h * 31 + static_cast<std::size_t>(actor);
    h = h * 31 + static_cast<std::size_t>(context);
    return h;
}

std::string GameData::lineInfo::GetActorText() const {
    if (actor == lineActor::None) return "";
    const std::string name = ActorName(actor);
    return TranslationManager::GetTextFromIdWithError("(" + name + ")", "Screenplay_" + name, "");
}

std::string GameData::lineInfo::GetContextText() const {
    if (context == lineContext::None) return "";
    const std::string name = ContextName(context);
    return TranslationManager::GetTextFromIdWithError("(" + name + ")", "Screenplay_" + name, "");
}

std::string GameData::lineInfo::GetText() const {
    if (engine::text::Trim(textID).empty()) return "";
    std::string text = TranslationManager::GetTextFromIdWithError("Translation id missing or null.", textID, "");
    // Tags and brackets go before the name test, which looks at the start of the text: "[Diane] :
    // Hi" must first become "Diane : Hi" to match.
    for (const char* tag : {"[", "]", "<nobr>", "</nobr>", "<br>"}) text = engine::text::Replace(text, tag, "");
    // Cuts one of these names when it opens the text, with or without a space before the colon.
    // "Diane : Hi" loses 7 characters and gives " Hi", with the space after the colon kept.
    for (const char* name : {"Junon", "Doctor", "Diane", "Alex", "Astrid"}) {
        const std::string spaced = std::string(name) + " :";
        const std::string tight = std::string(name) + ":";
        if (engine::text::StartsWith(text, spaced)) return text.substr(spaced.size());
        if (engine::text::StartsWith(text, tight)) return text.substr(tight.size());
    }
    return text;
}

void GameData::OnCreate() {
    if (instance && instance.get() != this) {
        engine::Object::Destroy(entity());
        return;
    }
    instance = this;
    engine::Object::KeepAcrossLoads(entity());
}

void GameData::OnDestroy() {
    // The test keeps a destroyed duplicate from clearing an instance that belongs to the first
    // object.
    if (instance.get() == this) instance.reset();
}

void GameData::addLineInfo(const lineInfo& line) {
    if (!screenplayText) screenplayText = std::make_shared<std::vector<lineInfo>>();
    auto& record = *screenplayText;
    // Lines compare by text id, so a checkpoint added twice in a row leaves one line; the same id
    // further back does not stop a new entry.
    if (!record.empty() && record.back() == line) return;
    // The oldest line leaves before the new one enters, so a record of 16 drops to 15 and ends at
    // 16 again.
    if (record.size() >= static_cast<std::size_t>(screenplayText_MAXLINEINFO)) record.erase(record.begin());
    record.push_back(line);
}

std::vector<GameData::lineInfo> GameData::DefaultScreenplay() {
    return {lineInfo("Checkpoint_Intro_001"), lineInfo("Checkpoint_Doctor_001")};
}

// The lists get new vectors because scene code may hold the same pointers, and clearing them would
// empty its lists as well. The slot that SaveDataInSystem chose is dropped; the option pointer
// stays.
void GameData::ResetData() {
    reachableMemories = KeyThough::None;
    keyMemories = KeyThough::None;
    lastUnlockedMemories = KeyThough::None;
    screenplayText = std::make_shared<std::vector<lineInfo>>(DefaultScreenplay());
    listDoorMet = std::make_shared<std::vector<std::shared_ptr<FlagKeyTimeInfo>>>();
    currentVariable = std::make_shared<std::vector<StoryVariable>>();
    jumpingBridges = std::make_shared<std::vector<engine::Vector2>>();
    failSafe.reset();
    lastCheckpoint.reset();
    gameEndingSeen = false;
    currentChapter = 0;
    empty = true;
    saveSlotIndex = -1;
    outro_ink.clear();
    currentID.clear();
    outro_currentIncrement = 0;
    outro_flagToTpTo = TimelineFlagEnum::ParkingOutro;
}

// Lists are copied, but doors, fail-safe and checkpoint go in as shared pointers. SetName
// therefore changes the live objects although this method is const, and the record sees the name
// even when it is set after the copy.
GameData::SaveData GameData::GetSerializeData() const {
    SaveData d;
    d._failSafe = failSafe;
    // A saved position names its script; the script itself is found again by that name.
    if (failSafe) failSafe->timeStamp.SetName();
    d._lastCheckpoint = lastCheckpoint;
    if (screenplayText) d._screenplayText = *screenplayText;
    d._outro_currentIncrement = outro_currentIncrement;
    d._outro_flagToTpTo = static_cast<std::int32_t>(outro_flagToTpTo);
    d._gameEndingSeen = gameEndingSeen;
    d._currentChapter = currentChapter;
    if (!outro_ink.empty()) d._outro_ink_name = outro_ink;
    d._reachableMemories = static_cast<std::int32_t>(reachableMemories);
    d._keyMemories = static_cast<std::int32_t>(keyMemories);
    if (listDoorMet) {
        d._listDoorMet = *listDoorMet;
        for (const auto& door : d._listDoorMet)
            if (door) door->timeStamp.SetName();
    }
    if (currentVariable) d._currentVariable = *currentVariable;
    if (jumpingBridges)
        for (const auto& p : *jumpingBridges) d._jumpingBridges.push_back({p.x, p.y});
    return d;
}

void GameData::LoadDataFromSystem(const SaveData& d) {
    failSafe = d._failSafe;
    lastCheckpoint = d._lastCheckpoint;
    outro_currentIncrement = d._outro_currentIncrement;
    gameEndingSeen = d._gameEndingSeen;
    currentChapter = d._currentChapter;
    outro_flagToTpTo = static_cast<TimelineFlagEnum>(d._outro_flagToTpTo);
    reachableMemories = static_cast<KeyThough>(d._reachableMemories);
    keyMemories = static_cast<KeyThough>(d._keyMemories);
    // The outro script is looked up by name when it is needed; none when the record names none.
    outro_ink.clear();
    // Needs a current hub, which holds the list of scripts. An unknown name, or a load before a
    // hub exists, leaves the outro script empty.
    if (d._outro_ink_name && !d._outro_ink_name->empty() && GameManager::instance &&
        GameManager::instance->SeekInkByName(*d._outro_ink_name))
        outro_ink = *d._outro_ink_name;
    // A record from outside may hold more lines than the record keeps: only the last ones count.
    auto lines = d._screenplayText;
    // With 20 lines, end minus 16 points at the fifth, so the first four go and the limit of
    // addLineInfo holds.
    if (lines.size() > static_cast<std::size_t>(screenplayText_MAXLINEINFO))
        lines.erase(lines.begin(), lines.end() - screenplayText_MAXLINEINFO);
    screenplayText = std::make_shared<std::vector<lineInfo>>(std::move(lines));
    listDoorMet = std::make_shared<std::vector<std::shared_ptr<FlagKeyTimeInfo>>>();
    for (const auto& door : d._listDoorMet)
        if (door) listDoorMet->push_back(door);
    currentVariable = std::make_shared<std::vector<StoryVariable>>(d._currentVariable);
    jumpingBridges = std::make_shared<std::vector<engine::Vector2>>();
    // A damaged record may hold a pair that is not a pair: it is left out.
    for (const auto& p : d._jumpingBridges)
        if (p.size() >= 2) jumpingBridges->push_back(engine::Vector2{p[0], p[1]});
    empty = false;
}

// Flag and chapter are set first because Checkpoint writes the slot from this object. The empty id
// reuses the last checkpoint's id; without a last checkpoint nothing is written.
void GameData::TheEndConfirmed() {
    gameEndingSeen = true;
    currentChapter = 6;
    if (GameManager::instance) GameManager::instance->Checkpoint("", false);
    if (Mirevand::UI::MenuOS::MenuOS::I)
        if (auto* facade = Mirevand::UI::MenuOS::MenuOS::saveData()) facade->ReachAllExistingSave();
}

GameData::SaveData GameData::SaveDataInSystem(std::int32_t index, const std::string& id) {
    // Stored before the write, and kept because GameManager::Checkpoint passes the same slot and
    // id when it saves later.
    saveSlotIndex = index;
    currentID = id;
    return StreamSaveAndLoad::SaveSaveFile(*this, index, id);
}
