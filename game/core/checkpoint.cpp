/*
 * Makes checkpoint records and puts the story back at one. The TPData constructor copies the doors
 * met and splits the jump positions into two arrays of floats; TeleportHere rebuilds the stamps,
 * joins the arrays again and hands the result to the story and timeline managers. The story gets
 * its own lists of doors and variables, separate from those of the record, while failSafe is
 * shared with it.
 */
#include "game/core/checkpoint.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"
#include "game/staging/timeline_manager.hpp"

using engine::Log;

std::shared_ptr<FlagKeyTimeInfo> FlagKeyTimeInfo::CopyOf(const FlagKeyTimeInfo& source) {
    Story_Manager::TimeStamp from = source.timeStamp;
    const auto script = from.GetTextAsset();
    std::vector<int> choices;
    std::vector<std::string> knots;
    std::vector<std::shared_ptr<Story_Manager::VariableTable>> snapshots;
    // A missing list becomes an empty one. The vectors are new, but the snapshots in them are
    // still the source's own tables, copied by pointer.
    if (from.choiceTaken) choices.assign(from.choiceTaken->begin(), from.choiceTaken->end());
    if (from.knotTaken) knots.assign(from.knotTaken->begin(), from.knotTaken->end());
    if (from.inkVariableAtEachChoice)
        snapshots.assign(from.inkVariableAtEachChoice->begin(), from.inkVariableAtEachChoice->end());
    Story_Manager::TimeStamp stamp(from.scene, script, choices, knots, snapshots, from.numberStepOnDialog,
                                   from.timelineTiming, from.onPlay, from.camInfo);
    // A script that cannot be found here (a hub with no scripts loaded) keeps its name for later.
    if (!script) stamp.textAsset_name = source.timeStamp.textAsset_name;
    auto copy = std::make_shared<FlagKeyTimeInfo>(source.id, std::move(stamp));
    copy->visited = source.visited;
    return copy;
}

TPData::TPData(std::string idIn, Story_Manager::TimeStamp stamp,
               const std::vector<std::shared_ptr<FlagKeyTimeInfo>>* doors, KeyThough reachable, KeyThough keys,
               std::shared_ptr<std::vector<Story_Manager::storyVariable>> variables,
               std::shared_ptr<FlagKeyTimeInfo> failSafeIn, const std::vector<engine::Vector2>* jumps,
               std::shared_ptr<Audio_Manager::SoundSave> soundSave)
    : timeStamp(std::move(stamp)),
      reachableMemories(reachable),
      keyMemories(keys),
      currentVariable(std::move(variables)),
      failSafe(std::move(failSafeIn)),
      jumpingBridges_X(std::vector<float>{}),
      jumpingBridges_Y(std::vector<float>{}),
      id(std::move(idIn)),
      _soundSave(std::move(soundSave)) {
    if (doors)
        for (const auto& door : *doors)
            if (door) listDoorMet.push_back(FlagKeyTimeInfo::CopyOf(*door));
    if (jumps)
        for (const auto& p : *jumps) {
            // Points (3, 7) and (5, 1) become X {3, 5} and Y {7, 1}. Without jumps both arrays
            // stay present but empty, which TeleportHere tells apart from a record of the older
            // form.
            jumpingBridges_X->push_back(p.x);
            jumpingBridges_Y->push_back(p.y);
        }
}

void TPData::TeleportHere() {
    GameManager* hub = GameManager::instance.get();
    Story_Manager* story = hub ? hub->story_manager.get() : nullptr;
    if (!story) return;
    // The stamps are rebuilt before the doors are copied, because CopyOf reads the script and the
    // lists out of them.
    timeStamp.Reconstruct();
    for (const auto& door : listDoorMet)
        if (door) door->timeStamp.Reconstruct();

    auto doors = std::make_shared<std::vector<std::shared_ptr<FlagKeyTimeInfo>>>();
    for (const auto& door : listDoorMet)
        if (door) doors->push_back(FlagKeyTimeInfo::CopyOf(*door));
    story->listDoorMet = doors;
    story->reachableMemories = reachableMemories;
    story->keyMemories = keyMemories;
    // Recorded variables replace the story's. An empty record leaves them as they are, and a
    // record with none only makes sure that the story has a list.
    if (currentVariable && !currentVariable->empty())
        story->currentVariable = std::make_shared<std::vector<Story_Manager::storyVariable>>(*currentVariable);
    else if (!currentVariable && !story->currentVariable)
        story->currentVariable = std::make_shared<std::vector<Story_Manager::storyVariable>>();
    story->failSafe = failSafe;

    auto jumps = std::make_shared<std::vector<engine::Vector2>>();
    if (!jumpingBridges_X) {
        Log::Info("Old way to store TP is use !");
    } else {
        // A damaged record may hold arrays of unequal lengths: only whole pairs count.
        const std::size_t n = std::min(jumpingBridges_X->size(), jumpingBridges_Y ? jumpingBridges_Y->size() : 0);
        // With three X and two Y values n is 2 and the third X is dropped.
        for (std::size_t i = 0; i < n; ++i) jumps->push_back(engine::Vector2{(*jumpingBridges_X)[i], (*jumpingBridges_Y)[i]});
    }
    if (hub->timeline_manager) hub->timeline_manager->jumpingBridges = jumps;

    // Comes last, so the rewind finds the doors, memories, variables and jumps of the checkpoint
    // already in place.
    story->GoesBackInTime(timeStamp, RewindData::typeOfRewind::tp);
}
