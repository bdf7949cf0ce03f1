#pragma once
// The game state that survives scene loads, and the screenplay record.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/enums.hpp"

class OptionData;
struct TextAssetRef;

// A persisted story variable.
struct StoryVariable {
    std::string id;
    bool value = false;
    bool operator==(const StoryVariable&) const = default;
    template <class L>
    static void DeclareFields(L& f) {
        f("id", &StoryVariable::id)("value", &StoryVariable::value);
    }
};

// A lock door met by the story, with the position at which it was met (beside the story, whose
// position record it holds).
struct FlagKeyTimeInfo;

// A checkpoint; its content comes with the checkpoints.
struct TPData {
    std::string id;
};

class GameData : public engine::Component {
public:
    struct lineInfo {
        enum class lineType : std::int32_t { None = 0, speech = 1, exposition = 2 };
        enum class lineActor : std::int32_t {
            None = 0, Junon = 1, Doctor = 2, Diane = 3, Alex = 4, Astrid = 5, Fisherman = 6, YoungJunon = 7,
            YoungDiane = 8, YoungAstrid = 9, BabyAstrid = 10, Marie = 11, Narrator = 12, Child = 13,
            ArtCritic = 14, Sascha = 15, Sound_effect = 16,
        };
        enum class lineContext : std::int32_t { None = 0, Dialogs = 1, Thoughts = 2, Phone = 3 };

        lineType type = lineType::None;
        lineActor actor = lineActor::None;
        lineContext context = lineContext::None;
        std::string textID;

        lineInfo() = default;
        // An exposition line.
        explicit lineInfo(std::string id) : type(lineType::exposition), textID(std::move(id)) {}
        // A speech line.
        lineInfo(lineActor a, lineContext c, std::string id)
            : type(lineType::speech), actor(a), context(c), textID(std::move(id)) {}

        // The record's own rule: two lines are the same line when their text ids are equal.
        bool operator==(const lineInfo& o) const { return textID == o.textID; }
        // Value equality over all four fields, the one hashing agrees with.
        bool Equals(const lineInfo& o) const {
            return type == o.type && actor == o.actor && context == o.context && textID == o.textID;
        }
        std::size_t GetHashCode() const;

        std::string GetActorText() const;
        std::string GetContextText() const;
        std::string GetText() const;
    };

    struct SaveData {
        std::string id;
        std::string dateAndHour;
        std::int32_t _reachableMemories = 0;
        std::int32_t _keyMemories = 0;
        std::vector<lineInfo> _screenplayText;
        std::shared_ptr<TPData> _lastCheckpoint;
        std::shared_ptr<FlagKeyTimeInfo> _failSafe;
        std::vector<std::shared_ptr<FlagKeyTimeInfo>> _listDoorMet;
        std::vector<StoryVariable> _currentVariable;
        bool hasJumpingBridges = false;
        std::vector<std::array<float, 2>> _jumpingBridges;
        bool _gameEndingSeen = false;
        std::int32_t _currentChapter = 0;
        bool hasOutroInkName = false;
        std::string _outro_ink_name;
        std::int32_t _outro_currentIncrement = 0;
        std::int32_t _outro_flagToTpTo = 12;
    };

    static inline engine::Ref<GameData> instance;
    static constexpr std::int32_t screenplayText_MAXLINEINFO = 16;

    OptionData* dataForTheOption = nullptr;
    KeyThough reachableMemories = KeyThough::None;
    KeyThough keyMemories = KeyThough::None;
    std::shared_ptr<std::vector<lineInfo>> screenplayText = std::make_shared<std::vector<lineInfo>>();
    std::shared_ptr<std::vector<std::shared_ptr<FlagKeyTimeInfo>>> listDoorMet =
        std::make_shared<std::vector<std::shared_ptr<FlagKeyTimeInfo>>>();
    std::shared_ptr<FlagKeyTimeInfo> failSafe;
    std::shared_ptr<std::vector<StoryVariable>> currentVariable = std::make_shared<std::vector<StoryVariable>>();
    std::shared_ptr<std::vector<engine::Vector2>> jumpingBridges = std::make_shared<std::vector<engine::Vector2>>();
    std::shared_ptr<TPData> lastCheckpoint;
    bool gameEndingSeen = false;
    std::int32_t currentChapter = 0;
    KeyThough lastUnlockedMemories = KeyThough::None;
    std::string outro_ink;  // name of the outro script, empty for none
    std::int32_t outro_currentIncrement = 0;
    TimelineFlagEnum outro_flagToTpTo = TimelineFlagEnum::ParkingOutro;
    bool empty = true;
    std::int32_t saveSlotIndex = -1;
    std::string currentID;

    void OnCreate() override;
    void OnDestroy() override;

    void addLineInfo(const lineInfo& line);
    void ResetData();
    static std::vector<lineInfo> DefaultScreenplay();
    SaveData GetSerializeData() const;
    void LoadDataFromSystem(const SaveData& data);
    void SetChapter(std::int32_t chapter) { currentChapter = chapter; }
    // Makes slot index the slot in play and returns its record (the slot file is written by the
    // save files, which fill in the date).
    SaveData SaveDataInSystem(std::int32_t index, const std::string& id);
    // The player confirmed the end of the screenplay: it is finished, and saved again under the
    // last checkpoint.
    void TheEndConfirmed();
};
