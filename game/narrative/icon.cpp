/*
 * Turns icon-marked lines of an ink script into game actions. Each icon class supplies a regex for
 * its emoji and an action for each kind of script: the main story, a thought door, and the
 * directors of hubs and memories. IconLists decides which icons a kind of script understands and
 * compiles their regexes; FindIcon then picks the first one that matches and fills the match its
 * action reads. Actions that finish at once step the calling script on themselves, while waiting
 * ones leave that to the manager they call.
 */
#include "game/narrative/icon.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "game/core/enums.hpp"
#include "game/core/game_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/translation_manager.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/choice_manager.hpp"
#include "game/narrative/segment.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/scenes/bedroom_manager.hpp"
#include "game/scenes/crash_manager.hpp"
#include "game/narrative/though_door.hpp"
#include "game/narrative/though_manager.hpp"
#include "game/staging/timeline_manager.hpp"
#include "game/narrative/story_manager.hpp"

using engine::Log;
using engine::text::Trim;

namespace {

// These accessors look the manager up at each use and give null when the hub or the manager is
// absent. The icons therefore test the result, and a missing manager costs the effect but does not
// stop the script.
GameManager* Hub() { return GameManager::instance.get(); }
Camera_Manager* Camera() { return Hub() ? Hub()->camera_manager.get() : nullptr; }
Timeline_Manager* Timeline() { return Hub() ? Hub()->timeline_manager.get() : nullptr; }
UI_Manager* Ui() { return Hub() ? Hub()->ui_manager.get() : nullptr; }
Story_Manager* MainStory() { return Hub() ? Hub()->story_manager.get() : nullptr; }
Audio_Manager* Audio() { return Audio_Manager::instance.get(); }

// The hub director in use: the crash director when the scene has one, else the bedroom director.
HubMemories_manager* HubDirector() {
    if (!Hub()) return nullptr;
    if (Hub()->crash_manager) return Hub()->crash_manager.get();
    return Hub()->bedroom_manager.get();
}

// The running script of the scene directors: the memory's, else the crash hub's, else the bedroom's.
bool DirectorScriptName(std::string& name) {
    // On false, name is left untouched: a caller that passed an empty string then builds its id
    // from the line's suffix alone.
    if (!Hub()) return false;
    if (Hub()->memorie_manager) name = Hub()->memorie_manager->currentInkName();
    else if (Hub()->crash_manager) name = Hub()->crash_manager->currentInkName();
    else if (Hub()->bedroom_manager) name = Hub()->bedroom_manager->currentInkName();
    else return false;
    return true;
}

// The thought's counterpart of NextStepOnInk: an icon that finishes at once ends with it, so that
// the door's script moves past the icon line.
void ContinueThought(Though_Manager& manager, ThoughDoor& door) { manager.OnClick(door, false); }

// Delay of a spoken line inside ⛅ and ☀️: milliseconds, 0 when absent or unreadable.
float SpokenDelay(const SpokenLine& line, const std::string& where) {
    // A bad delay is logged and counts as 0, so the line is still shown; where only serves the
    // message.
    if (line.delayText.empty()) return 0.0f;
    auto v = engine::text::ParseFloat(line.delayText);
    if (!v) {
        Log::Error("Try to parse " + line.delayText + " at " + where);
        return 0.0f;
    }
    // The script's milliseconds become seconds: "1500" gives 1.5.
    return *v * 0.001f;
}

// The two numbers of a camera icon. Until the shot has been read ok stays false, and play stays 0
// when its part is absent or unreadable.
struct CamArgs {
    bool ok = false;
    int shot = 0;
    int play = 0;
};

// The shot is required and the second number optional: "🎥 3 12" gives shot 3 and play 12, "🎥 3"
// gives play 0. The regex captures the second number together with the space before it, hence the
// trim.
CamArgs ReadCam(const Match& m) {
    CamArgs a;
    const std::string shotText = Trim(m.Group(1));
    auto shot = engine::text::ParseInt(shotText);
    if (!shot) {
        Log::Error("Cannot parse shot index =" + shotText + ".");
        return a;
    }
    a.shot = *shot;
    const std::string playText = Trim(m.Group(2));
    if (!playText.empty()) {
        if (auto play = engine::text::ParseInt(playText))
            a.play = *play;
        else
            Log::Error("Cannot parse second part =" + playText + ".");
    }
    a.ok = true;
    return a;
}

// An unreadable shot leaves the camera as it is; the calling actions step their script on either
// way.
void RunCam(const Match& m) {
    CamArgs a = ReadCam(m);
    if (a.ok && Camera()) Camera()->ChangeCameraTo(a.shot, a.play);
}

// None stands for a name the enum does not know. It is returned all the same and callers pass it
// on; reportNone only decides whether it is logged, which the key icon asks for and the new-memory
// icon does not.
KeyThough ReadKey(const Match& m, bool reportNone) {
    const std::string name = m.Group(1);
    KeyThough key = FlagUtils<KeyThough>::enumValueFromString(name);
    if (key == KeyThough::None && reportNone) Log::Error("Flag name =" + name + ")");
    return key;
}

bool RunShoulder(const Match& m) {
    const std::string text = m.Group(1);
    auto v = engine::text::ParseFloat(text);
    if (!v) {
        Log::Error("Cannot parse " + text + " into a shoulder shake value");
        return false;
    }
    // The camera receives a value between 0 and 1, so a 3 in the script arrives as 1.
    if (Camera()) Camera()->ChangeShoulderShakeValue(std::clamp(*v, 0.0f, 1.0f));
    return true;
}

// Both numbers must parse or nothing is launched, and the log names the first one that failed. The
// icon's regex does not require a space between them: "🤸 2 -1" gives character 2 and animation -1,
// while "🤸 123" splits into 12 and 3, because the first group gives back just the one digit the
// second needs.
void RunAnimation(const Match& m) {
    const std::string a = Trim(m.Group(1));
    const std::string b = Trim(m.Group(2));
    auto character = engine::text::ParseInt(a);
    auto animation = engine::text::ParseInt(b);
    if (!character || !animation) {
        Log::Error("couldn't parse " + (!character ? a : b) + " into an animation number");
        return;
    }
    if (Hub() && Hub()->preset_manager) Hub()->preset_manager->LaunchAnim(*character, *animation);
}

// False when the value cannot be read: the script then stays where it is.
bool RunMusic(const Match& m) {
    const std::string name = Trim(m.Group(1));
    const std::string valueText = Trim(m.Group(2));
    // A name without a value starts the instance of that name; with a value, the name is that of a
    // parameter.
    if (valueText.empty()) {
        if (Audio()) Audio()->InstanceTryStart(name, true);
        return true;
    }
    auto value = engine::text::ParseInt(valueText);
    if (!value) {
        Log::Error(valueText + " is not a integer (0 to 9)");
        return false;
    }
    // The sign is looked up in the text, because the parsed number no longer tells "+2" (add 2)
    // from "2" (set to 2). The empty text has already returned above, so there is a first
    // character to read.
    if (valueText[0] == '+') {
        Log::Info("Increm param " + name + " by " + std::to_string(*value) + " by ink");
        if (Audio()) Audio()->TryIncremParam(name, *value);
    } else {
        Log::Info("Change param " + name + " to " + std::to_string(*value) + " by ink");
        if (Audio()) Audio()->TryChangeParam(name, *value, true);
    }
    return true;
}

void RunTMfx(const Match& m) {
    const std::string text = Trim(m.Group(1));
    // The regex asks for at least one character after the emoji, but that may be a space, so the
    // trimmed text can still be empty.
    if (text.empty()) {
        Log::Error("Error on TM Fx call, on ink : no value.");
        return;
    }
    auto v = engine::text::ParseInt(text);
    if (!v) {
        Log::Error("Error on TM Fx call, on ink : parsing failed. " + text + " is not a int.");
        return;
    }
    if (Audio()) Audio()->TM_Value_OnChange(*v);
}

// The story and thought actions pass addText as true and the director action passes false; it goes
// on to the hub unchanged.
void RunCheckpoint(const Match& m, bool addText) {
    const std::string name = m.Group(1);
    Log::Info("Reach checkpoint named : " + name + ", congrats.");
    if (Hub()) Hub()->Checkpoint(name, addText);
}

void RunScreenplay(const Match& m) {
    if (Hub()) Hub()->AddLineToScreenplayFromId(m.Group(1));
}

// Gives -1 for an unreadable number, and both callers hand that value on as the index.
int ReadDynamicItem(const Match& m) {
    const std::string text = Trim(m.Group(1));
    auto v = engine::text::ParseInt(text);
    if (!v) {
        Log::Error("Try to advance tep with  |" + text + "| but failed.");
        return -1;
    }
    return *v;
}

// The three groups are words separated by spaces and are passed on in script order. Without a hub
// nothing is unlocked, but the calling actions still step on.
void RunBin(const Match& m) {
    if (Hub()) Hub()->UnlockImageForBin(m.Group(1), m.Group(2), m.Group(3));
}

// Gives -1 for an unreadable number. The callers do not filter it, so UnlockChoice must cope with
// a number that belongs to no choice.
int ReadChoiceNumber(const Match& m) {
    const std::string text = Trim(m.Group(1));
    auto v = engine::text::ParseInt(text);
    if (!v) {
        Log::Error("Try to call choice " + text + "but failed.");
        return -1;
    }
    return *v;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
void Icon::Init() { regex = Regex(CreateIconRegex()); }

// Icons with no use in a director's script forward here. It logs without calling NextStepOnInk, so
// the script is not stepped on by such an icon.
void Icon::IconActionMemories(InkThough_Manager& caller, const Match& result) {
    (void)caller, (void)result;
    Log::Error("Default method. Override this method if this icon is called in Memories.");
}

// Splits a spoken line into its text, the suffix of its translation id and an optional delay. When
// the regex does not match, hasNote stays false and the callers show the whole rest of the line
// with no id and no delay.
SpokenLine ReadSpokenLine(const Regex& dialRegWithDelay, std::string_view line) {
    SpokenLine s;
    Match m = dialRegWithDelay.Run(line);
    if (!m.Success) return s;
    s.hasNote = true;
    s.text = m.Group(1);
    s.suffix = m.Group(2);
    s.delayText = m.Group(3);
    return s;
}

// List order decides when two regexes could match. The icon patterns are anchored at the start, so
// an emoji further along a line is not taken for an icon. Each try overwrites match, which after a
// null result holds the last failed attempt. The returned icon belongs to the list and is gone
// once the list is cleared or rebuilt.
Icon* FindIcon(const IconList& list, std::string_view trimmedLine, Match& match) {
    for (const auto& icon : list) {
        match = icon->GetIconRegex().Run(trimmedLine);
        if (match.Success) return icon.get();
    }
    return nullptr;
}

// 🎥 ---------------------------------------------------------------------------------------------
std::string Icon_cam::CreateIconRegex() const { return "^\\s*🎥\\s*([0-9]*)(\\s+[0-9]+)?"; }
// The step follows even when the shot could not be read, so a mistyped camera line does not hold
// up the story.
void Icon_cam::IconActionDialog(Story_Manager& caller, const Match& r) { RunCam(r); caller.NextStepOnInk(); }
void Icon_cam::IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match& r) {
    RunCam(r);
    ContinueThought(manager, caller);
}
void Icon_cam::IconActionMemories(InkThough_Manager& caller, const Match& r) { RunCam(r); caller.NextStepOnInk(); }

// ▶ ---------------------------------------------------------------------------------------------
std::string Icon_continueTimeline::CreateIconRegex() const { return "^\\s*▶(.*)"; }
// The timeline is resumed before the script steps on, so a wait for its next pause on the
// following line finds it already told to run.
void Icon_continueTimeline::IconActionDialog(Story_Manager& caller, const Match&) {
    if (Timeline()) Timeline()->ContinueTimeline();
    caller.NextStepOnInk();
}
void Icon_continueTimeline::IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match&) {
    if (Timeline()) Timeline()->ContinueTimeline();
    ContinueThought(manager, caller);
}
// Director scripts resume the timeline through the crash or bedroom director instead of
// Timeline_Manager. With neither present, only the script moves on.
void Icon_continueTimeline::IconActionMemories(InkThough_Manager& caller, const Match&) {
    if (auto* hub = HubDirector()) hub->ContinueTimeline();
    caller.NextStepOnInk();
}

// 🕶️ --------------------------------------------------------------------------------------------
std::string Icon_hide::CreateIconRegex() const { return "^\\s*🕶️(.*)"; }
// The box is emptied before the step, so that a line shown by that step is not wiped.
void Icon_hide::IconActionDialog(Story_Manager& caller, const Match&) {
    caller.EmptyDialog();
    caller.NextStepOnInk();
}
// Empty, and without ContinueThought it would not step the door on; BuildThought leaves this icon
// out of its list.
void Icon_hide::IconActionThough(Though_Manager&, ThoughDoor&, const Match&) {}
void Icon_hide::IconActionMemories(InkThough_Manager& caller, const Match& r) { Icon::IconActionMemories(caller, r); }

// 🗝️ --------------------------------------------------------------------------------------------
std::string Icon_key::CreateIconRegex() const { return "^\\s*🗝️(.+)"; }
// An unknown name is logged and reaches AddKeyFlag as None.
void Icon_key::IconActionDialog(Story_Manager& caller, const Match& r) {
    caller.AddKeyFlag(ReadKey(r, true));
    caller.NextStepOnInk();
}
void Icon_key::IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match& r) {
    KeyThough key = ReadKey(r, true);
    // A key found in a thought goes to the main story, not to the door. Without a main story it is
    // dropped and the thought still continues.
    if (auto* story = MainStory()) story->AddKeyFlag(key);
    ContinueThought(manager, caller);
}
void Icon_key::IconActionMemories(InkThough_Manager& caller, const Match& r) { Icon::IconActionMemories(caller, r); }

// 🚪 ---------------------------------------------------------------------------------------------
std::string Icon_lockDoor::CreateIconRegex() const { return "^\\s*🚪\\s*([^\\s]*)(\\s+[-+]?[0-9]+)?\\s*$"; }
void Icon_lockDoor::IconActionDialog(Story_Manager& caller, const Match& r) {
    const std::string name = r.Group(1);
    // The offset may carry a sign and is optional: "🚪 attic -2" gives -2, and "🚪 attic" gives 0,
    // as does an offset that cannot be parsed.
    const int offset = engine::text::ParseInt(Trim(r.Group(2))).value_or(0);
    // The same road as ☁️: a door that is not there releases a story waiting for the thoughts once.
    caller.SpawnThoughDoor(name, true);
    // Runs after the spawn because it refers to the door by the same name.
    caller.TakeCareOfLockDoor(name, offset);
    caller.NextStepOnInk();
}
void Icon_lockDoor::IconActionThough(Though_Manager&, ThoughDoor&, const Match&) {}
void Icon_lockDoor::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    Icon::IconActionMemories(caller, r);
}

// 🏃 ---------------------------------------------------------------------------------------------
std::string Icon_shoulder::CreateIconRegex() const { return "^\\s*🏃\\s*([0-9*])\\s*"; }
void Icon_shoulder::IconActionDialog(Story_Manager& caller, const Match& r) {
    RunShoulder(r);
    caller.NextStepOnInk();
}
void Icon_shoulder::IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match& r) {
    RunShoulder(r);
    ContinueThought(manager, caller);
}
void Icon_shoulder::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    Icon::IconActionMemories(caller, r);
}

// 👇 ---------------------------------------------------------------------------------------------
std::string Icon_skipability::CreateIconRegex() const { return "^\\s*👇\\s*(true|false)"; }
void Icon_skipability::IconActionDialog(Story_Manager& caller, const Match& r) {
    // The regex admits only "true" or "false", so anything other than "true" is surely "false"
    // here.
    caller.canSkipDialogByClicking = r.Group(1) == "true";
    caller.NextStepOnInk();
}
// Sets the flag on this door alone; the main story keeps its own.
void Icon_skipability::IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match& r) {
    caller.canSkipDialogByClicking = r.Group(1) == "true";
    ContinueThought(manager, caller);
}
void Icon_skipability::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    Icon::IconActionMemories(caller, r);
}

// ⛅ ---------------------------------------------------------------------------------------------
std::string Icon_tempThough::CreateIconRegex() const { return "^\\s*⛅(.+)"; }
// The UI gets the bare suffix as it stands, whereas the director's version below prefixes the
// script name and looks up the translation itself. No NextStepOnInk is called here, so the story
// stays on this line until something else steps it.
void Icon_tempThough::IconActionDialog(Story_Manager& caller, const Match& r) {
    Log::Info(r.Group(0));
    const std::string rest = r.Group(1);
    SpokenLine line = ReadSpokenLine(dialRegWithDelay, rest);
    if (line.hasNote) {
        const float delay = SpokenDelay(line, line.suffix);
        if (Ui()) Ui()->TempThough(line.text, line.suffix, delay);
    } else if (Ui()) {
        Ui()->TempThough(rest, "", 0.0f);
    }
    // Done with or without a note: the spoken line gives way to the thought.
    caller.EmptyDialog();
}
void Icon_tempThough::IconActionThough(Though_Manager&, ThoughDoor&, const Match&) {}
void Icon_tempThough::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    const std::string rest = r.Group(1);
    SpokenLine line = ReadSpokenLine(dialRegWithDelay, rest);
    if (!line.hasNote) {
        caller.UpdateTextWithVoiceline(rest, "", 0.0f);
        return;
    }
    std::string script;
    // The result is ignored on purpose of the id: with no director the name stays empty and the id
    // is the suffix alone. With script "hub" and suffix "_12" the id is "hub_12".
    DirectorScriptName(script);
    const std::string id = script + line.suffix;
    const float delay = SpokenDelay(line, id);
    caller.UpdateTextWithVoiceline(TranslationManager::GetTextFromIdWithError(line.text, id, ""), id, delay);
}

// ☁️ ---------------------------------------------------------------------------------------------
std::string Icon_thoughDoor::CreateIconRegex() const { return "^\\s*☁️(.+)"; }
void Icon_thoughDoor::IconActionDialog(Story_Manager& caller, const Match& r) {
    // The name is trimmed because the group begins right after the emoji and includes any space
    // before the name.
    caller.SpawnThoughDoor(Trim(r.Group(1)), true);
    caller.NextStepOnInk();
}
void Icon_thoughDoor::IconActionThough(Though_Manager&, ThoughDoor&, const Match&) {}
void Icon_thoughDoor::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    // Emptied first: spawning continues the script, and the next line must stay on screen.
    caller.EmptyDial();
    // Unlike the story's action, this one makes no call to NextStepOnInk: the spawn already
    // continues the script, and a second step would pass over a line.
    caller.SpawnThoughDoor(Trim(r.Group(1)), true);
}

// ⌚ ---------------------------------------------------------------------------------------------
std::string Icon_waitDelay::CreateIconRegex() const { return "^\\s*⌚(.+)"; }
// No step is made here, as the script is meant to go on only when the delay is over.
void Icon_waitDelay::IconActionDialog(Story_Manager& caller, const Match& r) {
    caller.WaitForTiming(Trim(r.Group(1)));
    // keepDialogWhenDelay lasts for one delay: when set, it spares the box this time and is
    // cleared, so the next delay empties the box again unless it is set anew.
    if (!caller.keepDialogWhenDelay)
        caller.EmptyDialog();
    else
        caller.keepDialogWhenDelay = false;
}
// The delay is tied to this door, and ContinueThought is left out so that the door does not move
// on before it ends.
void Icon_waitDelay::IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match& r) {
    manager.WaitForTiming(caller, Trim(r.Group(1)));
}
// The director's texts are left on screen during the delay, whatever the story's
// keepDialogWhenDelay says.
void Icon_waitDelay::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    caller.WaitForTiming(Trim(r.Group(1)));
}

// ⌛ ---------------------------------------------------------------------------------------------
std::string Icon_waitThough::CreateIconRegex() const { return "^\\s*⌛(.*)"; }
// The wait takes the place of the usual step; stepping here as well would run the script past the
// thoughts it should wait for.
void Icon_waitThough::IconActionDialog(Story_Manager& caller, const Match&) { caller.WaitForThoughEnd(); }
void Icon_waitThough::IconActionThough(Though_Manager&, ThoughDoor&, const Match&) {}
void Icon_waitThough::IconActionMemories(InkThough_Manager& caller, const Match&) { caller.WaitForThoughEnd(); }

// ⏸️ ---------------------------------------------------------------------------------------------
std::string Icon_waitTimeline::CreateIconRegex() const { return "^\\s*⏸️(.*)"; }
void Icon_waitTimeline::IconActionDialog(Story_Manager& caller, const Match&) { caller.WaitForTimelinePause(); }
// The wait is placed on the door itself, so the main story is not held by it. ContinueThought is
// left out for the same reason as with a delay.
void Icon_waitTimeline::IconActionThough(Though_Manager&, ThoughDoor& caller, const Match&) {
    Log::Info("waitForTimeline");
    caller.WaitForTimelinePause();
}
void Icon_waitTimeline::IconActionMemories(InkThough_Manager& caller, const Match&) {
    // Among the directors only the bedroom's can wait for a timeline pause. Elsewhere the icon is
    // logged and the script is not stepped on from here.
    if (auto* bedroom = dynamic_cast<Bedroom_Manager*>(&caller)) {
        bedroom->WaitForTimelinePause();
        return;
    }
    Log::Error("Icon 'wait timeline' (⏸️) is call outside of bedroom. (either crash or memories).");
}

// 🏴 ---------------------------------------------------------------------------------------------
std::string Icon_failSafe::CreateIconRegex() const { return "^\\s*🏴(.*)"; }
void Icon_failSafe::IconActionDialog(Story_Manager& caller, const Match&) {
    // Recorded before the step, while the story is still at the icon's own line.
    caller.UpdateLastSegmentMet();
    caller.NextStepOnInk();
}
void Icon_failSafe::IconActionThough(Though_Manager&, ThoughDoor&, const Match&) {}
void Icon_failSafe::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    Icon::IconActionMemories(caller, r);
}

// 🤸 ---------------------------------------------------------------------------------------------
std::string Icon_animation::CreateIconRegex() const { return "^\\s*🤸\\s*([0-9]+)\\s*([-+]?[0-9]+)\\s*"; }
// A failed parse is logged and the story goes on without the animation.
void Icon_animation::IconActionDialog(Story_Manager& caller, const Match& r) {
    RunAnimation(r);
    caller.NextStepOnInk();
}
void Icon_animation::IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match& r) {
    RunAnimation(r);
    ContinueThought(manager, caller);
}
void Icon_animation::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    Icon::IconActionMemories(caller, r);
}

// 🎵 ---------------------------------------------------------------------------------------------
std::string Icon_memoriesMusic::CreateIconRegex() const { return "^\\s*🎵\\s*(\\S*)(\\s+[+0-9]*)*"; }
void Icon_memoriesMusic::IconActionDialog(Story_Manager& caller, const Match& r) {
    // The step depends on the result here, unlike the other sound icon, which steps on even after
    // a parse error.
    if (RunMusic(r)) caller.NextStepOnInk();
}
void Icon_memoriesMusic::IconActionThough(Though_Manager&, ThoughDoor&, const Match&) {}
void Icon_memoriesMusic::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    if (RunMusic(r)) caller.NextStepOnInk();
}

// 🗻 ---------------------------------------------------------------------------------------------
std::string Icon_TMfx::CreateIconRegex() const { return "^\\s*🗻(.+)"; }
void Icon_TMfx::IconActionDialog(Story_Manager& caller, const Match& r) {
    RunTMfx(r);
    caller.NextStepOnInk();
}
void Icon_TMfx::IconActionThough(Though_Manager&, ThoughDoor&, const Match&) {}
void Icon_TMfx::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    // Errors end inside the helper, so the script moves on with the value unchanged.
    RunTMfx(r);
    caller.NextStepOnInk();
}

// ↪️ ---------------------------------------------------------------------------------------------
std::string Icon_tpTimeline::CreateIconRegex() const { return "^\\s*↪️(.+)"; }
// The order matters: the story is prepared and its box emptied before the jump, and the rest is
// handed over as two actions, first the return from the jump, then the next step. Nothing steps
// the story directly, since that would run the following line before the jump is done.
void Icon_tpTimeline::IconActionDialog(Story_Manager& caller, const Match& r) {
    const std::string name = Trim(r.Group(1));
    Log::Info("Tp to that value : " + name);
    caller.BeforeTPFromInk();
    caller.EmptyDialog();
    // The actions may run much later, so they hold a Ref and test it instead of keeping the raw
    // reference, which would dangle if the story were destroyed in between.
    engine::Ref<Story_Manager> story(&caller);
    std::vector<std::function<void()>> actions{
        [story] { if (story) story->GetBackFromTPFromInk(); },
        [story] { if (story) story->NextStepOnInk(); },
    };
    if (Timeline()) {
        Timeline()->TPtoThatFlagFromInk(name, std::nullopt, std::move(actions));
    } else {
        // Without a timeline there is no white panel to wait for.
        for (auto& a : actions) a();
    }
}
void Icon_tpTimeline::IconActionThough(Though_Manager&, ThoughDoor&, const Match&) {}
// Only the crash director can jump. It does not wait for the jump as the story does: the script
// steps on at once, also after the error in other directors.
void Icon_tpTimeline::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    const std::string name = Trim(r.Group(1));
    if (auto* crash = dynamic_cast<Crash_Manager*>(&caller))
        crash->TPTo(0, FlagUtils<TimelineFlagEnum>::enumValueFromString(name));
    else
        Log::Error("Try to tp in memorie : " + name);
    caller.NextStepOnInk();
}

// 💾 ---------------------------------------------------------------------------------------------
std::string Icon_nextInk::CreateIconRegex() const { return "^\\s*💾(.+)"; }
// No step follows on the script being left; what comes next is up to LoadNewInk.
void Icon_nextInk::IconActionDialog(Story_Manager& caller, const Match& r) {
    const std::string name = Trim(r.Group(1));
    Log::Info("Load new ink : " + name);
    caller.LoadNewInk(name);
}
void Icon_nextInk::IconActionThough(Though_Manager&, ThoughDoor&, const Match&) {}
void Icon_nextInk::IconActionMemories(InkThough_Manager& caller, const Match& r) { Icon::IconActionMemories(caller, r); }

// ⛐ ---------------------------------------------------------------------------------------------
std::string Icon_crash::CreateIconRegex() const { return "^\\s*⛐(.*)"; }
// The main story just passes over this icon. In a director's script HandleCrash takes over and no
// step is made here.
void Icon_crash::IconActionDialog(Story_Manager& caller, const Match&) { caller.NextStepOnInk(); }
void Icon_crash::IconActionThough(Though_Manager&, ThoughDoor&, const Match&) {}
void Icon_crash::IconActionMemories(InkThough_Manager& caller, const Match&) { caller.HandleCrash(); }

// ➕ ---------------------------------------------------------------------------------------------
std::string Icon_newMemory::CreateIconRegex() const { return "^\\s*➕(.+)"; }
void Icon_newMemory::IconActionDialog(Story_Manager& caller, const Match& r) {
    // The name is read with reportNone off, so an unknown one reaches AddReachableMemory as None
    // without a log entry.
    caller.AddReachableMemory(ReadKey(r, false));
    caller.NextStepOnInk();
}
void Icon_newMemory::IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match& r) {
    // Reachable memories are handed to the main story even when a thought grants them; the key is
    // not read at all when there is no story.
    if (auto* story = MainStory()) story->AddReachableMemory(ReadKey(r, false));
    ContinueThought(manager, caller);
}
void Icon_newMemory::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    Icon::IconActionMemories(caller, r);
}

// ⛺ ---------------------------------------------------------------------------------------------
std::string Icon_checkpoint::CreateIconRegex() const { return "^\\s*⛺(.+)"; }
void Icon_checkpoint::IconActionDialog(Story_Manager& caller, const Match& r) {
    RunCheckpoint(r, true);
    caller.NextStepOnInk();
}
void Icon_checkpoint::IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match& r) {
    RunCheckpoint(r, true);
    ContinueThought(manager, caller);
}
void Icon_checkpoint::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    // Director scripts pass false for the text, the one difference from the story's and the
    // thought's version.
    RunCheckpoint(r, false);
    caller.NextStepOnInk();
}

// 🌲 ---------------------------------------------------------------------------------------------
std::string Icon_screenplayText::CreateIconRegex() const { return "^\\s*🌲(.+)"; }
void Icon_screenplayText::IconActionDialog(Story_Manager& caller, const Match& r) {
    RunScreenplay(r);
    caller.NextStepOnInk();
}
void Icon_screenplayText::IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match& r) {
    RunScreenplay(r);
    ContinueThought(manager, caller);
}
void Icon_screenplayText::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    RunScreenplay(r);
    caller.NextStepOnInk();
}

// 🍉 ---------------------------------------------------------------------------------------------
std::string Icon_dynamicItem::CreateIconRegex() const { return "^\\s*🍉(.*)"; }
void Icon_dynamicItem::IconActionDialog(Story_Manager& caller, const Match& r) {
    // An unreadable number arrives here as -1 and the story still steps on.
    caller.SetSegmentDynamicIndex(ReadDynamicItem(r));
    caller.NextStepOnInk();
}
void Icon_dynamicItem::IconActionThough(Though_Manager&, ThoughDoor&, const Match&) {}
void Icon_dynamicItem::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    const int value = ReadDynamicItem(r);
    // Dynamic items exist for memories alone, so any other director logs an error. The number is
    // read before the cast, so a bad one is logged in either case, and the script steps on in
    // both.
    if (auto* memory = dynamic_cast<Memorie_Manager*>(&caller))
        memory->ChangeDynamicItem(value);
    else
        Log::Error("Called dynamic Item via INK while not in a memories");
    caller.NextStepOnInk();
}

// 🗑️ --------------------------------------------------------------------------------------------
std::string Icon_binUnlock::CreateIconRegex() const { return "^\\s*🗑️\\s+(\\S*)\\s+(\\S*)\\s+(\\S*)"; }
void Icon_binUnlock::IconActionDialog(Story_Manager& caller, const Match& r) {
    RunBin(r);
    caller.NextStepOnInk();
}
void Icon_binUnlock::IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match& r) {
    RunBin(r);
    ContinueThought(manager, caller);
}
void Icon_binUnlock::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    // Works the same in all three kinds of script, because the unlock goes to the hub and not to
    // the caller.
    RunBin(r);
    caller.NextStepOnInk();
}

// ☀️ ---------------------------------------------------------------------------------------------
std::string Icon_dialog::CreateIconRegex() const { return "^\\s*☀️(.+)"; }
// The story and thought actions are empty because neither BuildMainStory nor BuildThought includes
// this icon.
void Icon_dialog::IconActionDialog(Story_Manager&, const Match&) {}
void Icon_dialog::IconActionThough(Though_Manager&, ThoughDoor&, const Match&) {}
// The dialogue counterpart of the director's ⛅ action: same parsing and same lookup, but the text
// goes to the dialogue. No step is made here, so the line is not replaced at once by the next one.
void Icon_dialog::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    const std::string rest = r.Group(1);
    SpokenLine line = ReadSpokenLine(dialRegWithDelay, rest);
    if (!line.hasNote) {
        caller.UpdateDialWithVoiceline(rest, "", 0.0f);
        return;
    }
    std::string script;
    // A missing director is logged but does not stop the line: it is still shown, with the suffix
    // alone as its id.
    if (!DirectorScriptName(script)) Log::Error("where are you ???");
    // Trimmed as a whole, so a suffix of "_04 " after script "hub" gives "hub_04"; a stray space
    // would make a different id for the lookup.
    const std::string id = Trim(script + line.suffix);
    const float delay = SpokenDelay(line, id);
    caller.UpdateDialWithVoiceline(TranslationManager::GetTextFromIdWithError(line.text, id, ""), id, delay);
}

// 🔽 ---------------------------------------------------------------------------------------------
std::string Icon_jumpOnMainStory::CreateIconRegex() const { return "^\\s*(🔽(.*))\\s*$"; }
void Icon_jumpOnMainStory::IconActionDialog(Story_Manager&, const Match&) {}
void Icon_jumpOnMainStory::IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match& r) {
    // Group 1 holds the emoji together with the name, so the name is group 2. Its greedy pattern
    // also takes trailing spaces, hence the trim. The main story is moved first, then the thought
    // goes on with its own script.
    manager.JumpMainStoryOn(caller, Trim(r.Group(2)));
    ContinueThought(manager, caller);
}
void Icon_jumpOnMainStory::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    Icon::IconActionMemories(caller, r);
}

// 🔑 ---------------------------------------------------------------------------------------------
std::string Icon_unlockChoice::CreateIconRegex() const { return "^\\s*🔑(.*)"; }
void Icon_unlockChoice::IconActionDialog(Story_Manager&, const Match&) {}
// The number is the choice's lock number, not its place on screen. The UI is told before the
// thought continues, so the choice is unlocked even if the thought ends with the next step.
void Icon_unlockChoice::IconActionThough(Though_Manager& manager, ThoughDoor& caller, const Match& r) {
    const int number = ReadChoiceNumber(r);
    if (Ui()) Ui()->UnlockChoice(number);
    ContinueThought(manager, caller);
}
void Icon_unlockChoice::IconActionMemories(InkThough_Manager& caller, const Match& r) {
    const int number = ReadChoiceNumber(r);
    // The bedroom handles its own choices, so the number goes to its director instead of the UI.
    // Other directors ignore the icon without a message and step on.
    if (auto* bedroom = dynamic_cast<Bedroom_Manager*>(&caller)) bedroom->UnlockChoice(number);
    caller.NextStepOnInk();
}

// Lists ---------------------------------------------------------------------------------------
namespace {
// Appends one icon per type in the order written, which is the order in which FindIcon tries them.
// The icons cannot match yet: InitAll has to run afterwards.
template <class... Ts>
void Fill(IconList& list) {
    (list.push_back(std::make_unique<Ts>()), ...);
}
// Compiles the regexes from index from onwards. This is separate from construction because Init
// relies on the virtual CreateIconRegex, which a base constructor could not dispatch to the
// derived icon.
void InitAll(IconList& list, std::size_t from) {
    for (std::size_t i = from; i < list.size(); ++i) list[i]->Init();
}
}  // namespace

// Clearing first allows a rebuild of the same list, but it destroys the old icons, so a pointer
// kept from FindIcon must not outlive this call.
void IconLists::BuildMainStory(IconList& list) {
    list.clear();
    Fill<Icon_cam, Icon_continueTimeline, Icon_hide, Icon_key, Icon_lockDoor, Icon_shoulder, Icon_skipability,
         Icon_tempThough, Icon_thoughDoor, Icon_waitDelay, Icon_waitThough, Icon_waitTimeline, Icon_failSafe,
         Icon_animation, Icon_memoriesMusic, Icon_TMfx, Icon_tpTimeline, Icon_nextInk, Icon_crash, Icon_newMemory,
         Icon_checkpoint, Icon_screenplayText, Icon_dynamicItem, Icon_binUnlock>(list);
    InitAll(list, 0);
}

// Holds only icons whose thought action has a body. Before adding another, give it one that
// continues or waits: an empty action would not step the door on.
void IconLists::BuildThought(IconList& list) {
    list.clear();
    Fill<Icon_cam, Icon_shoulder, Icon_key, Icon_skipability, Icon_continueTimeline, Icon_waitTimeline,
         Icon_waitDelay, Icon_jumpOnMainStory, Icon_newMemory, Icon_animation, Icon_unlockChoice, Icon_checkpoint,
         Icon_binUnlock, Icon_screenplayText>(list);
    InitAll(list, 0);
}

// Also the base of the bedroom's list, so an icon added here becomes known there too.
void IconLists::BuildCrashHub(IconList& list) {
    list.clear();
    Fill<Icon_thoughDoor, Icon_nextInk, Icon_newMemory, Icon_waitDelay, Icon_waitThough, Icon_waitTimeline,
         Icon_crash, Icon_tempThough, Icon_continueTimeline, Icon_dialog, Icon_tpTimeline, Icon_memoriesMusic,
         Icon_checkpoint, Icon_screenplayText, Icon_dynamicItem, Icon_TMfx, Icon_binUnlock>(list);
    InitAll(list, 0);
}

void IconLists::BuildBedroom(IconList& list) {
    BuildCrashHub(list);
    // The crash hub's 17 icons are already initialised, so only the two added at indices 17 and 18
    // need Init. They come last and are therefore tried last.
    const std::size_t from = list.size();
    Fill<Icon_cam, Icon_unlockChoice>(list);
    InitAll(list, from);
}

// The crash hub's set without the three timeline icons (continue, wait and jump) and without the
// wait for thoughts; an icon added to the hub has to be added here separately.
void IconLists::BuildMemory(IconList& list) {
    list.clear();
    Fill<Icon_thoughDoor, Icon_nextInk, Icon_newMemory, Icon_tempThough, Icon_waitDelay, Icon_crash, Icon_TMfx,
         Icon_dialog, Icon_memoriesMusic, Icon_checkpoint, Icon_screenplayText, Icon_dynamicItem,
         Icon_binUnlock>(list);
    InitAll(list, 0);
}
