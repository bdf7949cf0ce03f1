#pragma once
// Checkpoints: the record of where the last day stands, and the record of one lock door met.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/enums.hpp"
#include "game/core/game_data.hpp"
#include "game/narrative/story_manager.hpp"

// A lock door met by the story, with the position at which it was met.
struct FlagKeyTimeInfo {
    KeyThough id = KeyThough::None;
    Story_Manager::TimeStamp timeStamp;
    bool visited = false;

    FlagKeyTimeInfo() = default;
    // The stamp is copied by value: its lists stay shared with the caller's stamp.
    FlagKeyTimeInfo(KeyThough key, Story_Manager::TimeStamp stamp) : id(key), timeStamp(std::move(stamp)) {}
    // A copy whose stamp is made afresh from the source door's position.
    static std::shared_ptr<FlagKeyTimeInfo> CopyOf(const FlagKeyTimeInfo& source);
};

// A checkpoint.
struct TPData {
    Story_Manager::TimeStamp timeStamp;
    std::vector<std::shared_ptr<FlagKeyTimeInfo>> listDoorMet;
    KeyThough reachableMemories = KeyThough::None;
    KeyThough keyMemories = KeyThough::None;
    // Not saved: a record read from a slot file has none.
    std::shared_ptr<std::vector<Story_Manager::storyVariable>> currentVariable;
    std::shared_ptr<FlagKeyTimeInfo> failSafe;
    // None only in a record of an older form.
    std::optional<std::vector<float>> jumpingBridges_X;
    std::optional<std::vector<float>> jumpingBridges_Y;
    std::string id;
    std::shared_ptr<Audio_Manager::SoundSave> _soundSave;

    TPData() = default;
    TPData(std::string id, Story_Manager::TimeStamp stamp,
           const std::vector<std::shared_ptr<FlagKeyTimeInfo>>* doors, KeyThough reachable, KeyThough keys,
           std::shared_ptr<std::vector<Story_Manager::storyVariable>> variables,
           std::shared_ptr<FlagKeyTimeInfo> failSafe, const std::vector<engine::Vector2>* jumps,
           std::shared_ptr<Audio_Manager::SoundSave> soundSave);

    // Puts the last day's story and timeline back at this checkpoint.
    void TeleportHere();
};
