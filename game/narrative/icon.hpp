#pragma once
// Story commands: a line of an ink script that starts with one of these emoji is a command; any
// other line is a spoken (or thought) line. Each interpreter owns its ordered list of commands and
// runs the first whose pattern matches the trimmed line.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/narrative/regex.hpp"

class Story_Manager;
class Though_Manager;
class ThoughDoor;
class InkThough_Manager;

// The spoken-line pattern: text, then ♪, then the id suffix, then an optional delay in ms.
inline constexpr std::string_view kSpokenLinePattern = "^\\s*(.*)♪\\s*(\\S*)\\s*([0-9\\,\\-]*)?";

class Icon {
public:
    virtual ~Icon() = default;
    // Compiles the pattern the subclass gives; the explicit step stands where a constructor would
    // have asked the subclass.
    void Init();
    const Regex& GetIconRegex() const { return regex; }

    virtual std::string CreateIconRegex() const = 0;
    virtual void IconActionDialog(Story_Manager& caller, const Match& result) = 0;
    virtual void IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match& result) = 0;
    virtual void IconActionMemories(InkThough_Manager& caller, const Match& result);

protected:
    Regex regex;
};

// Commands that re-read the rest of their line with the spoken-line pattern.
class IconWithSpokenLine : public Icon {
protected:
    Regex dialRegWithDelay{kSpokenLinePattern};
};

#define GAME_ICON_CLASS(Name, Base)                                                               \
    class Name : public Base {                                                                   \
    public:                                                                                      \
        std::string CreateIconRegex() const override;                                            \
        void IconActionDialog(Story_Manager& caller, const Match& result) override;              \
        void IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match& result) override; \
        void IconActionMemories(InkThough_Manager& caller, const Match& result) override;         \
    };

GAME_ICON_CLASS(Icon_cam, Icon)
GAME_ICON_CLASS(Icon_continueTimeline, Icon)
GAME_ICON_CLASS(Icon_hide, Icon)
GAME_ICON_CLASS(Icon_key, Icon)
GAME_ICON_CLASS(Icon_lockDoor, Icon)
GAME_ICON_CLASS(Icon_shoulder, Icon)
GAME_ICON_CLASS(Icon_skipability, Icon)
GAME_ICON_CLASS(Icon_tempThough, IconWithSpokenLine)
GAME_ICON_CLASS(Icon_thoughDoor, Icon)
GAME_ICON_CLASS(Icon_waitDelay, Icon)
GAME_ICON_CLASS(Icon_waitThough, Icon)
GAME_ICON_CLASS(Icon_waitTimeline, Icon)
GAME_ICON_CLASS(Icon_failSafe, Icon)
GAME_ICON_CLASS(Icon_animation, Icon)
GAME_ICON_CLASS(Icon_memoriesMusic, Icon)
GAME_ICON_CLASS(Icon_TMfx, Icon)
GAME_ICON_CLASS(Icon_tpTimeline, Icon)
GAME_ICON_CLASS(Icon_nextInk, Icon)
GAME_ICON_CLASS(Icon_crash, Icon)
GAME_ICON_CLASS(Icon_newMemory, Icon)
GAME_ICON_CLASS(Icon_checkpoint, Icon)
GAME_ICON_CLASS(Icon_screenplayText, Icon)
GAME_ICON_CLASS(Icon_dynamicItem, Icon)
GAME_ICON_CLASS(Icon_binUnlock, Icon)
GAME_ICON_CLASS(Icon_dialog, IconWithSpokenLine)
GAME_ICON_CLASS(Icon_jumpOnMainStory, Icon)
GAME_ICON_CLASS(Icon_unlockChoice, Icon)

#undef GAME_ICON_CLASS

using IconList = std::vector<std::unique_ptr<Icon>>;

// The command lists of the five interpreters, in their fixed order.
struct IconLists {
    static void BuildMainStory(IconList& list);
    static void BuildThought(IconList& list);
    static void BuildCrashHub(IconList& list);
    static void BuildBedroom(IconList& list);
    static void BuildMemory(IconList& list);
};

// The first command of the list whose pattern matches the trimmed line, or none.
Icon* FindIcon(const IconList& list, std::string_view trimmedLine, Match& match);

// A spoken line split by the spoken-line pattern.
struct SpokenLine {
    bool hasNote = false;  // the line holds ♪
    std::string text;      // the script's own text (up to the last ♪)
    std::string suffix;    // the id suffix after ♪
    std::string delayText; // digits, commas and minus signs; empty for the default delay
};
SpokenLine ReadSpokenLine(const Regex& dialRegWithDelay, std::string_view line);
