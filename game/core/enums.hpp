/*
 * Pairs each enumeration with a compile-time table of its values and names, and builds the
 * conversions on those tables. FlagUtils walks EnumTable to parse a name, print a value or split a
 * set of flags, and the same tables are handed to the engine through EnumNames. A new enumerator
 * therefore has to be added both to its enum and to its table, or text conversion will not know
 * it.
 */
#pragma once
// Enumerations shared by the game core and the story, with the name tables that let scripts
// name them in text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"

// Each value but None is a single bit, so several thoughts fit in one number: CARE | UNFAIR is 512
// + 131072 = 131584. A new entry needs a bit of its own.
enum class KeyThough : std::int32_t {
    None = 0,
    ALL_OR_NOTHING = 8,
    TRUST_ME = 128,
    I_FEEL_NOTHING = 256,
    CARE = 512,
    NOT_THIS_TIME = 1024,
    FROM_THE_GROUND_UP = 2048,
    YOURE_HURT_TOO = 4096,
    UNBROKEN_PIECES = 8192,
    NOT_ENOUGH = 16384,
    STILL_WITH_ME = 32768,
    LIGHT_IN_THE_DARK = 65536,
    UNFAIR = 131072,
    YOUR_FAULT = 262144,
};
// A scoped enumeration has no bit operators, so they are defined through its integer type. The
// result may be a combination that has no enumerator.
inline KeyThough operator|(KeyThough a, KeyThough b) {
    return static_cast<KeyThough>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// Gives the shared bits; compare with None to test for a flag.
inline KeyThough operator&(KeyThough a, KeyThough b) {
    return static_cast<KeyThough>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
inline KeyThough& operator|=(KeyThough& a, KeyThough b) { return a = a | b; }

// The hub object that opened the current memory.
enum class MemoryItemEnum : std::int32_t {
    // None is 10, not 0: a value that is merely zeroed means peppermintBox, so "no item" must be
    // set explicitly.
    peppermintBox = 0, lighter = 1, conch = 2, book = 3, brush = 4, miror = 5, phone = 6, sunglasses = 7,
    crucifix = 8, key = 9, None = 10,
};

// The numbers are plain identifiers, not bits, and do not follow the order of the day: the later
// ParkingOutro variants stand at the end, far from ParkingOutro itself.
enum class TimelineFlagEnum : std::int32_t {
    Intro = 0, ParkingIn = 1, Toilet = 2, WaitingRoom = 3, Corridor_WaitingRoom = 4, Diner = 5, DinerEnd = 6,
    Corridor_Hospital = 7, Corridor_HospitalEnd = 8, Rooftop = 9, Alone = 10, Bedroom = 11, ParkingOutro = 12,
    Crash_BarellRoll = 13, Ending = 14, Credits = 15, Mirevand = 16, CrashEnding = 17, Rooftop_SkipIntro = 18,
    WaitingRoom_ToCrash = 19, Diner_ToCrash = 20, Corridor_ToCrash = 21, Rooftop_ToCrash = 22, EoF = 23,
    ParkingOutro_Long = 24, ParkingOutro_Middle = 25, ParkingOutro_Short = 26,
};

// IntFromSceneName does arithmetic on these numbers, so changing one changes its result. None lies
// well apart from the real scenes at 100.
enum class SceneName : std::int32_t {
    Menu = 0, Intro = 1, LastDay = 2, CrashScene = 3, Bedroom = 4, Memory_Bird = 5, Memory_Fire = 6,
    Memory_Lobster = 7, Memory_Cheetah = 8, Memory_Doll = 9, Memory_Hurtbody = 10, Memory_Phone = 11,
    Memory_Exhibit = 12, Memory_Church = 13, Memory_Crash = 14, Logos = 15, Sync = 16, None = 100,
};

// One row of a table. The name is only a view; the rows here point at string literals, which live
// as long as the program.
template <class T>
struct EnumEntry {
    T value;
    std::string_view name;
};

// Every value of an enumeration in ascending order of value, with its declared name.
template <class T>
struct EnumTable;

// Builds the value and its text from the same token, so the two cannot disagree. Only v is turned
// into text, which is why the alias E can be used in the tables.
#define GAME_ENUM_ENTRY(E, v) EnumEntry<E>{E::v, #v}

template <>
struct EnumTable<KeyThough> {
    // The size is written by hand. Too many rows fail to compile, but too few leave trailing rows
    // with value 0 and an empty name.
    static constexpr std::array<EnumEntry<KeyThough>, 14> values{{
        GAME_ENUM_ENTRY(KeyThough, None), GAME_ENUM_ENTRY(KeyThough, ALL_OR_NOTHING),
        GAME_ENUM_ENTRY(KeyThough, TRUST_ME), GAME_ENUM_ENTRY(KeyThough, I_FEEL_NOTHING),
        GAME_ENUM_ENTRY(KeyThough, CARE), GAME_ENUM_ENTRY(KeyThough, NOT_THIS_TIME),
        GAME_ENUM_ENTRY(KeyThough, FROM_THE_GROUND_UP), GAME_ENUM_ENTRY(KeyThough, YOURE_HURT_TOO),
        GAME_ENUM_ENTRY(KeyThough, UNBROKEN_PIECES), GAME_ENUM_ENTRY(KeyThough, NOT_ENOUGH),
        GAME_ENUM_ENTRY(KeyThough, STILL_WITH_ME), GAME_ENUM_ENTRY(KeyThough, LIGHT_IN_THE_DARK),
        GAME_ENUM_ENTRY(KeyThough, UNFAIR), GAME_ENUM_ENTRY(KeyThough, YOUR_FAULT),
    }};
    // Makes FlagUtils print a value as a combination of names rather than look for one exact
    // match.
    static constexpr bool flags = true;
};

template <>
struct EnumTable<TimelineFlagEnum> {
    using E = TimelineFlagEnum;
    // Intro stands first, which makes it the result for a name that is not found.
    static constexpr std::array<EnumEntry<E>, 27> values{{
        GAME_ENUM_ENTRY(E, Intro), GAME_ENUM_ENTRY(E, ParkingIn), GAME_ENUM_ENTRY(E, Toilet),
        GAME_ENUM_ENTRY(E, WaitingRoom), GAME_ENUM_ENTRY(E, Corridor_WaitingRoom), GAME_ENUM_ENTRY(E, Diner),
        GAME_ENUM_ENTRY(E, DinerEnd), GAME_ENUM_ENTRY(E, Corridor_Hospital), GAME_ENUM_ENTRY(E, Corridor_HospitalEnd),
        GAME_ENUM_ENTRY(E, Rooftop), GAME_ENUM_ENTRY(E, Alone), GAME_ENUM_ENTRY(E, Bedroom),
        GAME_ENUM_ENTRY(E, ParkingOutro), GAME_ENUM_ENTRY(E, Crash_BarellRoll), GAME_ENUM_ENTRY(E, Ending),
        GAME_ENUM_ENTRY(E, Credits), GAME_ENUM_ENTRY(E, Mirevand), GAME_ENUM_ENTRY(E, CrashEnding),
        GAME_ENUM_ENTRY(E, Rooftop_SkipIntro), GAME_ENUM_ENTRY(E, WaitingRoom_ToCrash),
        GAME_ENUM_ENTRY(E, Diner_ToCrash), GAME_ENUM_ENTRY(E, Corridor_ToCrash), GAME_ENUM_ENTRY(E, Rooftop_ToCrash),
        GAME_ENUM_ENTRY(E, EoF), GAME_ENUM_ENTRY(E, ParkingOutro_Long), GAME_ENUM_ENTRY(E, ParkingOutro_Middle),
        GAME_ENUM_ENTRY(E, ParkingOutro_Short),
    }};
    static constexpr bool flags = false;
};

template <>
struct EnumTable<SceneName> {
    using E = SceneName;
    // Menu stands first and so is the result for an unknown name; None has to be asked for by
    // name.
    static constexpr std::array<EnumEntry<E>, 18> values{{
        GAME_ENUM_ENTRY(E, Menu), GAME_ENUM_ENTRY(E, Intro), GAME_ENUM_ENTRY(E, LastDay),
        GAME_ENUM_ENTRY(E, CrashScene), GAME_ENUM_ENTRY(E, Bedroom), GAME_ENUM_ENTRY(E, Memory_Bird),
        GAME_ENUM_ENTRY(E, Memory_Fire), GAME_ENUM_ENTRY(E, Memory_Lobster), GAME_ENUM_ENTRY(E, Memory_Cheetah),
        GAME_ENUM_ENTRY(E, Memory_Doll), GAME_ENUM_ENTRY(E, Memory_Hurtbody), GAME_ENUM_ENTRY(E, Memory_Phone),
        GAME_ENUM_ENTRY(E, Memory_Exhibit), GAME_ENUM_ENTRY(E, Memory_Church), GAME_ENUM_ENTRY(E, Memory_Crash),
        GAME_ENUM_ENTRY(E, Logos), GAME_ENUM_ENTRY(E, Sync), GAME_ENUM_ENTRY(E, None),
    }};
    static constexpr bool flags = false;
};

template <>
struct EnumTable<MemoryItemEnum> {
    using E = MemoryItemEnum;
    // None stands first here although its value is the highest, so an unknown name gives None and
    // not peppermintBox. Sorting the rows by value would change that.
    static constexpr std::array<EnumEntry<E>, 11> values{{
        GAME_ENUM_ENTRY(E, None), GAME_ENUM_ENTRY(E, peppermintBox), GAME_ENUM_ENTRY(E, lighter),
        GAME_ENUM_ENTRY(E, conch), GAME_ENUM_ENTRY(E, book), GAME_ENUM_ENTRY(E, brush), GAME_ENUM_ENTRY(E, miror),
        GAME_ENUM_ENTRY(E, phone), GAME_ENUM_ENTRY(E, sunglasses), GAME_ENUM_ENTRY(E, crucifix),
        GAME_ENUM_ENTRY(E, key),
    }};
    static constexpr bool flags = false;
};

// Scene files name these enumerations by the same names.
template <class E>
    requires requires { EnumTable<E>::values; }
// Applies to any enumeration that has an EnumTable. The general EnumTable is declared but not
// defined, so for other types the condition fails and this specialisation is not considered.
struct engine::EnumNames<E> : EnumTable<E> {};

namespace enum_detail {
// Trimmed, without "_", lower case: the form in which scripts may write a name.
std::string NormaliseName(std::string_view text);
// Takes plain integers and names so that one compiled function can serve every flag enumeration.
std::string FlagsName(std::int64_t value, const std::vector<std::pair<std::int64_t, std::string_view>>& names);
}  // namespace enum_detail

// Text and flag conversions for any enumeration with an EnumTable. It holds no state; each call
// walks the table from the start.
template <class T>
class FlagUtils {
public:
    // Both sides are normalised, so "TrustMe" and " trust_me " both find TRUST_ME, but "trust me"
    // does not, as inner spaces are kept.
    static T enumValueFromString(std::string_view text) {
        const std::string wanted = enum_detail::NormaliseName(text);
        for (const auto& e : EnumTable<T>::values)
            if (enum_detail::NormaliseName(e.name) == wanted) return e.value;
        // A miss gives the table's first entry, so the caller cannot tell it from a real match of
        // that entry.
        return EnumTable<T>::values.front().value;
    }

    static std::string stringFromEnumValue(T v) {
        if constexpr (EnumTable<T>::flags) {
            std::vector<std::pair<std::int64_t, std::string_view>> names;
            for (const auto& e : EnumTable<T>::values) names.emplace_back(static_cast<std::int64_t>(e.value), e.name);
            return enum_detail::FlagsName(static_cast<std::int64_t>(v), names);
        } else {
            for (const auto& e : EnumTable<T>::values)
                if (e.value == v) return std::string(e.name);
            // A value without a row is written as its number: 40 in TimelineFlagEnum gives "40".
            return std::to_string(static_cast<std::int64_t>(v));
        }
    }

    static std::vector<T> divideEnumIntoList(T v) {
        std::vector<T> out;
        const auto bits = static_cast<std::int64_t>(v);
        for (const auto& e : EnumTable<T>::values) {
            const auto f = static_cast<std::int64_t>(e.value);
            // A row is taken when all its bits are set. None has no bits and so matches any value:
            // CARE | UNFAIR gives None, CARE, UNFAIR, in table order. The split is meaningful only
            // for enumerations made of bits.
            if ((bits & f) == f) out.push_back(e.value);
        }
        return out;
    }
};

class SceneIndex {
public:
    // Shared by the whole program and subtracted in IntFromSceneName: at 0 Bedroom gives 4, at 1
    // it would give 3.
    static inline std::int32_t specialOffset = 0;
    static std::string StringFromSceneName(SceneName scene);
    static std::int32_t IntFromSceneName(SceneName scene);
};

// The rewind settings asset read by the story and the timeline.
class RewindData {
public:
    enum class typeOfMenu : std::int32_t { automatic = 0 };
    enum class typeOfRewind : std::int32_t { tp = 0, rewind = 1, fastfroward = 2 };
    typeOfMenu endingMenuType = typeOfMenu::automatic;
    typeOfRewind rewindType = typeOfRewind::rewind;
    float fastForwardSpeed = 2.5f;
    // Negative by default, unlike the fast-forward speed above.
    float rewindSpeed = -2.0f;
};

// Adds no state or behaviour of its own to the component.
class FlagManager : public engine::Component {};
