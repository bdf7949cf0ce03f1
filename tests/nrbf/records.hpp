// C++ twins of the classes in tools/nrbf-fixtures/Fixtures.cs: the record with every member kind,
// and the save-slot and options record shapes. Shared by the tests and the benchmark.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "nrbf/binding.hpp"

namespace nrbf_test {

// Declares plain structs and enums and gives each an nrbf::Binding specialisation with its kind,
// its .NET name, this library name and a tuple of its fields, from which the nrbf templates read
// and write them. A member that may be null is a std::optional for strings and arrays and a
// std::shared_ptr for objects and lists, and two members that hold the same pointer stand for one
// shared object. A stored member must appear both in its struct and in the field list near the
// end, under the same spelling.
inline constexpr std::string_view kLib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

using Boxed = std::variant<std::monostate, std::int32_t, bool>;
using Snapshot = nrbf::Dictionary<Boxed>;

enum class KindsEnum : std::int32_t { First = 0, Second = 1, Last = 7 };

// Bound as a value type, so it is held directly and has no identity; a default one is 0, null and
// First.
struct KindsValue {
    std::int32_t number = 0;
    std::optional<std::string> label;
    KindsEnum mode = KindsEnum::First;
};

// next is an owning pointer, so a chain that leads back to its start keeps itself alive until a
// link is reset, as the typed tests do.
struct KindsNode {
    std::int32_t id = 0;
    std::optional<std::string> name;
    std::shared_ptr<KindsNode> next;
};

// make_kinds assigns the members by name, so their order here does not matter to it; the order of
// the tuple that members() returns comes from the F list below.
struct KindsRecord {
    bool flag = false;
    std::uint8_t u8 = 0;
    std::int8_t i8 = 0;
    char16_t letter = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f32 = 0;
    double f64 = 0;
    nrbf::Decimal money{"0"};
    nrbf::DateTime when;
    nrbf::TimeSpan span;
    std::optional<std::string> text, missing, alias;
    KindsEnum mode = KindsEnum::First;
    KindsValue inlineValue;
    std::shared_ptr<KindsNode> node, sameNode, noNode;
    // Two states must stay apart: nullopt is a null array, an engaged empty vector an array of
    // length zero. make_kinds uses the second for floats.
    std::optional<std::vector<std::int32_t>> ints;
    std::optional<std::vector<float>> floats;
    std::optional<std::vector<std::optional<std::string>>> strings;
    std::optional<std::vector<KindsValue>> values;
    std::optional<std::vector<std::shared_ptr<KindsNode>>> nodes;
    // Null can occur at two levels: the whole array, or a single row in it, as in the second of
    // the three rows make_kinds builds.
    std::optional<std::vector<std::optional<std::vector<float>>>> jagged;
    std::shared_ptr<nrbf::List<std::int32_t>> listInts;
    std::shared_ptr<nrbf::List<std::optional<std::string>>> listStrings;
    std::shared_ptr<nrbf::List<KindsValue>> listValues;
    std::shared_ptr<nrbf::List<std::shared_ptr<KindsNode>>> listNodes;
    std::shared_ptr<nrbf::List<std::shared_ptr<Snapshot>>> snapshots;
    std::shared_ptr<Snapshot> variables;
    std::shared_ptr<nrbf::List<std::int32_t>> emptyList, otherEmptyList;
    // std::monostate comes first in the variant, so a default record holds a null here and not the
    // integer 0.
    Boxed boxed;
    std::int32_t transientCount = 0;  // not stored
};

// ---- save-slot and options shapes ----
enum class KeyThough : std::int32_t { None = 0, Sea = 1, Lighthouse = 2, Letter = 4, Storm = 8 };
enum class SceneName : std::int32_t { Menu = 0, Opening = 1, Harbour = 2, Memories = 3 };
enum class MemoryItemEnum : std::int32_t { None = 0, Photo = 1, Compass = 2 };
// No explicit values, so they count from 0 in this order; make_save casts i % 3 to this type and
// depends on that.
enum class lineType : std::int32_t { Dialogue, Thought, Choice };
enum class lineActor : std::int32_t { Narrator, Keeper, Child };
enum class lineContext : std::int32_t { Present, Memory };

// make_save fills this by position, so the order type, actor, context, textID must hold. The empty
// braces start each enum at 0.
struct lineInfo {
    lineType type{};
    lineActor actor{};
    lineContext context{};
    std::optional<std::string> textID;
};
struct CameraInfo {
    std::int32_t index = 0;
    float timing = 0, duration = 0;
};
struct ReconstructData {
    std::shared_ptr<nrbf::List<std::string>> reconstructorKey, reconstructorValue;
};
struct Reconstructor {
    std::shared_ptr<nrbf::List<ReconstructData>> reconstructorList;
};
// Bound as a value and embedded in its holders. Copying a stamp copies the pointers, so both
// copies share the lists and the camera data.
struct TimeStamp {
    SceneName scene{};
    std::optional<std::string> checkpointID;
    MemoryItemEnum itemWhoBoughtYouHere{};
    std::optional<std::string> textAsset_name;
    std::shared_ptr<nrbf::List<std::int32_t>> choiceTaken;
    std::shared_ptr<nrbf::List<std::string>> knotTaken;
    // make_save points this member of all its stamps at one list, so a change made through one
    // stamp shows in the others.
    std::shared_ptr<nrbf::List<std::shared_ptr<Snapshot>>> inkVariableAtEachChoice;
    std::int32_t numberStepOnDialog = 0;
    float timelineTiming = 0;
    bool onPlay = false;
    std::shared_ptr<CameraInfo> camInfo;
    std::shared_ptr<Reconstructor> reconstructor;
};
struct storyVariable {
    std::optional<std::string> id;
    bool value = false;
};
struct ParamMemory {
    std::optional<std::string> name;
    float defaultValue = 0, currentValue = 0;
};
struct SoundSave {
    std::optional<std::vector<ParamMemory>> paramMemList;
};
// Bound as a class and held by shared_ptr, because the same door can be reached from the save's
// list and from the checkpoint's.
struct FlagKeyTimeInfo {
    KeyThough id{};
    TimeStamp timeStamp;
    bool visited = false;
};
struct TPData {
    TimeStamp timeStamp;
    std::optional<std::vector<std::shared_ptr<FlagKeyTimeInfo>>> listDoorMet;
    // The enum serves as a set of flags: 1 | 4 has no enumerator of its own but is a valid value
    // of the fixed int32 type.
    KeyThough reachableMemories{}, keyMemories{};
    std::shared_ptr<FlagKeyTimeInfo> failSafe;
    std::optional<std::vector<float>> jumpingBridges_X, jumpingBridges_Y;
    std::optional<std::string> id;
    std::shared_ptr<SoundSave> _soundSave;
};
struct SaveData {
    std::optional<std::string> id, dateAndHour;
    // Plain integers, although the checkpoint holds members of similar name as KeyThough;
    // make_save stores 5 here and the enum value 1 | 4, also 5, there.
    std::int32_t _reachableMemories = 0, _keyMemories = 0;
    std::optional<std::vector<lineInfo>> _screenplayText;
    std::shared_ptr<TPData> _lastCheckpoint;
    std::shared_ptr<FlagKeyTimeInfo> _failSafe;
    std::optional<std::vector<std::shared_ptr<FlagKeyTimeInfo>>> _listDoorMet;
    std::optional<std::vector<storyVariable>> _currentVariable;
    std::optional<std::vector<std::optional<std::vector<float>>>> _jumpingBridges;
    bool _gameEndingSeen = false;
    std::int32_t _currentChapter = 0;
    std::optional<std::string> _outro_ink_name;
    std::int32_t _outro_currentIncrement = 0, _outro_flagToTpTo = 0;
};
struct OptionSerializeData {
    std::int32_t currentLanguage = 0;
    // The defaults are not all zero: the multipliers start at 1, and streamerMode below at true.
    // make_options leaves fontSizeMultiplier alone, so it stays 1.
    float dialogueSizeMultiplier = 1, fontSizeMultiplier = 1, uiSizeMultiplier = 1, darkBGDialog = 0;
    bool streamerMode = true, motionSickness = false;
    std::optional<std::vector<std::int32_t>> resolution;
    std::int32_t graphicQuality = 0;
    bool windowed = false;
    std::optional<std::vector<float>> busVolume;
    std::optional<std::string> currentBinding;
    bool holdForMemoryMove = false;
    std::optional<std::vector<std::optional<std::string>>> binUnlock;
};

}  // namespace nrbf_test

// Used at global scope, since it specialises a template of namespace nrbf. An enum passes no
// fields, so its members() returns an empty tuple. The alias T exists for F, which needs a name
// for the bound type.
#define NRBF_TEST_BIND(Type, Kind_, Name, ...)                                        \
    template <>                                                                       \
    struct nrbf::Binding<nrbf_test::Type> {                                           \
        using T = nrbf_test::Type;                                                    \
        static constexpr nrbf::Kind kind = nrbf::Kind::Kind_;                         \
        static constexpr std::string_view name = Name;                                \
        static constexpr std::string_view library = nrbf_test::kLib;                  \
        static constexpr auto members() { return std::tuple{__VA_ARGS__}; }           \
    };
// F(id) becomes nrbf::field("id", &T::id): the C++ member name is also the bound name, so renaming
// a member, even dropping a leading underscore, breaks the match with the stored one.
#define F(m) nrbf::field(#m, &T::m)

NRBF_TEST_BIND(KindsEnum, Enum, "KindsEnum")
NRBF_TEST_BIND(KindsValue, Value, "KindsValue", F(number), F(label), F(mode))
NRBF_TEST_BIND(KindsNode, Class, "KindsNode", F(id), F(name), F(next))
NRBF_TEST_BIND(KindsRecord, Class, "KindsRecord", F(flag), F(u8), F(i8), F(letter), F(i16), F(u16), F(i32), F(u32),
               F(i64), F(u64), F(f32), F(f64), F(money), F(when), F(span), F(text), F(missing), F(alias), F(mode),
               F(inlineValue), F(node), F(sameNode), F(noNode), F(ints), F(floats), F(strings), F(values), F(nodes),
               F(jagged), F(listInts), F(listStrings), F(listValues), F(listNodes), F(snapshots), F(variables),
               F(emptyList), F(otherEmptyList), F(boxed))

NRBF_TEST_BIND(KeyThough, Enum, "KeyThough")
NRBF_TEST_BIND(SceneName, Enum, "SceneName")
NRBF_TEST_BIND(MemoryItemEnum, Enum, "MemoryItemEnum")
NRBF_TEST_BIND(lineType, Enum, "GameData+lineInfo+lineType")
NRBF_TEST_BIND(lineActor, Enum, "GameData+lineInfo+lineActor")
NRBF_TEST_BIND(lineContext, Enum, "GameData+lineInfo+lineContext")
NRBF_TEST_BIND(lineInfo, Value, "GameData+lineInfo", F(type), F(actor), F(context), F(textID))
NRBF_TEST_BIND(CameraInfo, Class, "CameraInfo", F(index), F(timing), F(duration))
NRBF_TEST_BIND(ReconstructData, Value, "Story_Manager+TimeStamp+Reconstructor+ReconstructData", F(reconstructorKey),
               F(reconstructorValue))
NRBF_TEST_BIND(Reconstructor, Class, "Story_Manager+TimeStamp+Reconstructor", F(reconstructorList))
NRBF_TEST_BIND(TimeStamp, Value, "Story_Manager+TimeStamp", F(scene), F(checkpointID), F(itemWhoBoughtYouHere),
               F(textAsset_name), F(choiceTaken), F(knotTaken), F(inkVariableAtEachChoice), F(numberStepOnDialog),
               F(timelineTiming), F(onPlay), F(camInfo), F(reconstructor))
NRBF_TEST_BIND(storyVariable, Value, "Story_Manager+storyVariable", F(id), F(value))
NRBF_TEST_BIND(ParamMemory, Value, "Audio_Manager+ParamMemory", F(name), F(defaultValue), F(currentValue))
NRBF_TEST_BIND(SoundSave, Class, "Audio_Manager+SoundSave", F(paramMemList))
NRBF_TEST_BIND(FlagKeyTimeInfo, Class, "FlagKeyTimeInfo", F(id), F(timeStamp), F(visited))
NRBF_TEST_BIND(TPData, Class, "TPData", F(timeStamp), F(listDoorMet), F(reachableMemories), F(keyMemories), F(failSafe),
               F(jumpingBridges_X), F(jumpingBridges_Y), F(id), F(_soundSave))
NRBF_TEST_BIND(SaveData, Class, "GameData+SaveData", F(id), F(dateAndHour), F(_reachableMemories), F(_keyMemories),
               F(_screenplayText), F(_lastCheckpoint), F(_failSafe), F(_listDoorMet), F(_currentVariable),
               F(_jumpingBridges), F(_gameEndingSeen), F(_currentChapter), F(_outro_ink_name),
               F(_outro_currentIncrement), F(_outro_flagToTpTo))
NRBF_TEST_BIND(OptionSerializeData, Class, "OptionData+OptionSerializeData", F(currentLanguage),
               F(dialogueSizeMultiplier), F(fontSizeMultiplier), F(uiSizeMultiplier), F(darkBGDialog), F(streamerMode),
               F(motionSickness), F(resolution), F(graphicQuality), F(windowed), F(busVolume), F(currentBinding),
               F(holdForMemoryMove), F(binUnlock))

#undef F
#undef NRBF_TEST_BIND
