/*
 * Describes at compile time how save and option records map to their stored form. Each record gets
 * a binding with its kind, stored name, library and a tuple of member pointers, which generic code
 * can walk in order. Story variables need more, since their type is known only at run time: they
 * pass through a variant of the storable types. They have two routes, a value tree and a direct
 * writer and reader, and both must store a given variable the same way.
 */
#pragma once
// How the records of the save-slot and options files are stored: each under its class name (a
// nested type as owner + "+" + name), its stored members in declaration order with their declared
// types. Members that are not stored are left out.

#include "game/core/checkpoint.hpp"
#include "game/core/game_data.hpp"
#include "game/core/option_data.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/story_manager.hpp"
#include "ink/value.hpp"
#include "nrbf/binding.hpp"
#include "nrbf/typed.hpp"

namespace save_records {
// Every binding made by SAVE_RECORD reports this one string as its library, so an edit here
// changes the stored identity of all of them.
inline constexpr std::string_view kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

namespace nrbf::detail {
// A story variable is stored boxed as the object it is: an integer, a boolean, a float or a text
// (any other kind of value by its printed text); none is null.
template <>
struct Codec<ink::Value> {
    using Boxed = std::variant<std::monostate, std::int32_t, bool, float, std::string>;
    using Inner = Codec<Boxed>;
    static constexpr bool is_array = false;
    // The description is borrowed whole from the variant's codec, so a story variable is declared
    // as the boxed type and not as a type of its own.
    static const TypeRef& type() { return Inner::type(); }
    static const std::string& name() { return Inner::name(); }
    static std::string library() { return Inner::library(); }
    static void collect(Registry& r) { Inner::collect(r); }
    // The round trip keeps the type for the five named kinds: an integer 5 comes back as an
    // integer, true as a boolean and not as 1. For the kinds under default it does not, because
    // only their printed text is stored and unboxed() then makes a string of it.
    static Value to(WriteCtx& wc, const ink::Value& v) {
        switch (v.type()) {
            case ink::ValueType::None: return Inner::to(wc, Boxed{});
            case ink::ValueType::Bool: return Inner::to(wc, Boxed{v.asBool()});
            case ink::ValueType::Int: return Inner::to(wc, Boxed{v.asInt()});
            case ink::ValueType::Float: return Inner::to(wc, Boxed{v.asFloat()});
            case ink::ValueType::String: return Inner::to(wc, Boxed{std::string(v.asString())});
            default: return Inner::to(wc, Boxed{v.toString()});
        }
    }
    static Value tail(WriteCtx& wc) { return Inner::tail(wc); }
    // Shared by both read routes, so they cannot disagree. A variant holds one alternative at a
    // time, so the order of the tests does not matter; the empty alternative falls through to a
    // default Value. Taking the variant as an rvalue lets the text be moved instead of copied.
    static ink::Value unboxed(Boxed&& b) {
        if (auto* i = std::get_if<std::int32_t>(&b)) return ink::Value::fromInt(*i);
        if (auto* f = std::get_if<bool>(&b)) return ink::Value::fromBool(*f);
        if (auto* x = std::get_if<float>(&b)) return ink::Value::fromFloat(*x);
        if (auto* t = std::get_if<std::string>(&b)) return ink::Value::fromString(std::move(*t));
        return ink::Value();
    }
    // The variant starts empty and out is overwritten as a whole, so nothing of its former value
    // survives the read.
    static void from(ReadCtx& rc, const Value& v, ink::Value& out) {
        Boxed b;
        Inner::from(rc, v, b);
        out = unboxed(std::move(b));
    }
};
}  // namespace nrbf::detail

namespace nrbf::typed {
// The direct counterpart of Codec::to. Text goes straight to the writer without building a variant
// first. A new value kind has to be handled in both switches, or the two routes would store it
// differently.
template <>
struct Emit<ink::Value> {
    using Boxed = detail::Codec<ink::Value>::Boxed;
    static constexpr bool tail_null = true;
    // Has to agree with the None case in member(), which writes a null for the same values.
    static bool is_null(const ink::Value& v) { return v.type() == ink::ValueType::None; }
    static void member(Writer& w, const ink::Value& v) {
        switch (v.type()) {
            case ink::ValueType::None: return w.null();
            case ink::ValueType::Bool: return Emit<Boxed>::member(w, Boxed{v.asBool()});
            case ink::ValueType::Int: return Emit<Boxed>::member(w, Boxed{v.asInt()});
            case ink::ValueType::Float: return Emit<Boxed>::member(w, Boxed{v.asFloat()});
            case ink::ValueType::String: return w.string(v.asString());
            default: return w.string(v.toString());
        }
    }
};
template <>
struct Take<ink::Value> {
    using Boxed = detail::Codec<ink::Value>::Boxed;
    static constexpr bool nullable = true;
    // Resets the target, so a Value that is reused for reading does not keep its old content when
    // the stored one is null.
    static void null(ink::Value& out) { out = ink::Value(); }
    static void member(Reader& r, ink::Value& out) {
        Boxed b;
        Take<Boxed>::member(r, b);
        out = detail::Codec<ink::Value>::unboxed(std::move(b));
    }
};
}  // namespace nrbf::typed

// Specialises a template of namespace nrbf by its qualified name, so it must be used at global
// scope, and before anything instantiates the binding for that type. The alias T is what
// SAVE_FIELD refers to. With no fields given, as for the enums, members() returns an empty tuple.
#define SAVE_RECORD(Type, Kind_, Name, ...)                                  \
    template <>                                                              \
    struct nrbf::Binding<Type> {                                             \
        using T = Type;                                                      \
        static constexpr nrbf::Kind kind = nrbf::Kind::Kind_;                \
        static constexpr std::string_view name = Name;                       \
        static constexpr std::string_view library = save_records::kGameLibrary; \
        static constexpr auto members() { return std::tuple{__VA_ARGS__}; }  \
    };
// Name and pointer come from the same token: inside the TPData binding, SAVE_FIELD(id) becomes
// nrbf::field("id", &TPData::id). Renaming a C++ member therefore also renames the stored one.
#define SAVE_FIELD(m) nrbf::field(#m, &T::m)

// The quoted name is written out by hand because it need not match the C++ type: StoryVariable is
// stored as "Story_Manager+storyVariable". The Value or Class kind belongs to the stored form too,
// although both are C++ classes here. The order of the fields is the order of the tuple, so a new
// member goes where the stored record declares it.
SAVE_RECORD(KeyThough, Enum, "KeyThough")
SAVE_RECORD(SceneName, Enum, "SceneName")
SAVE_RECORD(MemoryItemEnum, Enum, "MemoryItemEnum")
SAVE_RECORD(GameData::lineInfo::lineType, Enum, "GameData+lineInfo+lineType")
SAVE_RECORD(GameData::lineInfo::lineActor, Enum, "GameData+lineInfo+lineActor")
SAVE_RECORD(GameData::lineInfo::lineContext, Enum, "GameData+lineInfo+lineContext")
SAVE_RECORD(GameData::lineInfo, Value, "GameData+lineInfo", SAVE_FIELD(type), SAVE_FIELD(actor), SAVE_FIELD(context),
            SAVE_FIELD(textID))
SAVE_RECORD(CameraInfo, Class, "CameraInfo", SAVE_FIELD(index), SAVE_FIELD(timing), SAVE_FIELD(duration))
SAVE_RECORD(Story_Manager::TimeStamp::Reconstructor::ReconstructData, Value,
            "Story_Manager+TimeStamp+Reconstructor+ReconstructData", SAVE_FIELD(reconstructorKey),
            SAVE_FIELD(reconstructorValue))
SAVE_RECORD(Story_Manager::TimeStamp::Reconstructor, Class, "Story_Manager+TimeStamp+Reconstructor",
            SAVE_FIELD(reconstructorList))
SAVE_RECORD(Story_Manager::TimeStamp, Value, "Story_Manager+TimeStamp", SAVE_FIELD(scene), SAVE_FIELD(checkpointID),
            SAVE_FIELD(itemWhoBoughtYouHere), SAVE_FIELD(textAsset_name), SAVE_FIELD(choiceTaken),
            SAVE_FIELD(knotTaken), SAVE_FIELD(inkVariableAtEachChoice), SAVE_FIELD(numberStepOnDialog),
            SAVE_FIELD(timelineTiming), SAVE_FIELD(onPlay), SAVE_FIELD(camInfo), SAVE_FIELD(reconstructor))
SAVE_RECORD(StoryVariable, Value, "Story_Manager+storyVariable", SAVE_FIELD(id), SAVE_FIELD(value))
SAVE_RECORD(Audio_Manager::ParamMemory, Value, "Audio_Manager+ParamMemory", SAVE_FIELD(name),
            SAVE_FIELD(defaultValue), SAVE_FIELD(currentValue))
SAVE_RECORD(Audio_Manager::SoundSave, Class, "Audio_Manager+SoundSave", SAVE_FIELD(paramMemList))
SAVE_RECORD(FlagKeyTimeInfo, Class, "FlagKeyTimeInfo", SAVE_FIELD(id), SAVE_FIELD(timeStamp), SAVE_FIELD(visited))
SAVE_RECORD(TPData, Class, "TPData", SAVE_FIELD(timeStamp), SAVE_FIELD(listDoorMet), SAVE_FIELD(reachableMemories),
            SAVE_FIELD(keyMemories), SAVE_FIELD(failSafe), SAVE_FIELD(jumpingBridges_X),
            SAVE_FIELD(jumpingBridges_Y), SAVE_FIELD(id), SAVE_FIELD(_soundSave))
SAVE_RECORD(GameData::SaveData, Class, "GameData+SaveData", SAVE_FIELD(id), SAVE_FIELD(dateAndHour),
            SAVE_FIELD(_reachableMemories), SAVE_FIELD(_keyMemories), SAVE_FIELD(_screenplayText),
            SAVE_FIELD(_lastCheckpoint), SAVE_FIELD(_failSafe), SAVE_FIELD(_listDoorMet),
            SAVE_FIELD(_currentVariable), SAVE_FIELD(_jumpingBridges), SAVE_FIELD(_gameEndingSeen),
            SAVE_FIELD(_currentChapter), SAVE_FIELD(_outro_ink_name), SAVE_FIELD(_outro_currentIncrement),
            SAVE_FIELD(_outro_flagToTpTo))
SAVE_RECORD(OptionData::OptionSerializeData, Class, "OptionData+OptionSerializeData", SAVE_FIELD(currentLanguage),
            SAVE_FIELD(dialogueSizeMultiplier), SAVE_FIELD(fontSizeMultiplier), SAVE_FIELD(uiSizeMultiplier),
            SAVE_FIELD(darkBGDialog), SAVE_FIELD(streamerMode), SAVE_FIELD(motionSickness), SAVE_FIELD(resolution),
            SAVE_FIELD(graphicQuality), SAVE_FIELD(windowed), SAVE_FIELD(busVolume), SAVE_FIELD(currentBinding),
            SAVE_FIELD(holdForMemoryMove), SAVE_FIELD(binUnlock))

#undef SAVE_FIELD
#undef SAVE_RECORD
