/*
 * Builds save records whose contents follow from a few sizes and an index, so the same arguments
 * give the same records each time. Save makes one pool of variable tables, and the positions and
 * doors built from it point into that pool instead of holding copies. That sharing is part of the
 * expected result, as is the fail-safe position held by both the slot and its checkpoint. A
 * changed value, order or shared pointer here changes the bytes that are compared with the
 * fixtures, so the two have to change together.
 */
#pragma once
// The slots and options of tools/nrbf-fixtures/GameSaves.cs, built through the game's own records:
// the tests compare the game's bytes with Mono's for them, and the benchmark times the large slot.

#include <memory>
#include <string>
#include <vector>

#include "game/core/checkpoint.hpp"
#include "game/core/game_data.hpp"
#include "game/core/option_data.hpp"
#include "game/narrative/stand_ins.hpp"

namespace savecontent {

using TimeStamp = Story_Manager::TimeStamp;
using Table = Story_Manager::VariableTable;
using Line = GameData::lineInfo;

// Even entries are integers and odd ones booleans, true at 1, 5, 9 and so on: Snapshot(3) is var0
// = 0, var1 = true, var2 = 6.
inline std::shared_ptr<Table> Snapshot(int n) {
    auto t = std::make_shared<Table>();
    for (int i = 0; i < n; ++i) {
        if (i % 2 == 0) t->emplace_back("var" + std::to_string(i), ink::Value::fromInt(i * 3));
        else t->emplace_back("var" + std::to_string(i), ink::Value::fromBool(i % 4 == 1));
    }
    return t;
}

// The steps repeat in threes: choice 0, choice 1, then a jump, stored as -1 with a knot name. Six
// choices give 0, 1, -1, 0, 1, -1 with knots at 2 and 5. The pool must not be empty when there are
// choices, as its size is the divisor of the index.
inline TimeStamp Stamp(const std::string& checkpoint, int choices, const std::vector<std::shared_ptr<Table>>& snapshots,
                       bool camera, float time, int lines) {
    std::vector<int> taken;
    std::vector<std::string> knots;
    std::vector<std::shared_ptr<Table>> tables;
    for (int i = 0; i < choices; ++i) {
        const bool jump = i % 3 == 2;
        taken.push_back(jump ? -1 : i % 3);
        knots.push_back(jump ? "knot_" + std::to_string(i % 7) : "");
        // Copies the pointer, not the table: with a pool of four, steps 0 and 4 hold the same
        // object.
        tables.push_back(snapshots[static_cast<std::size_t>(i) % snapshots.size()]);
    }
    std::shared_ptr<CameraInfo> shot;
    if (camera) {
        shot = std::make_shared<CameraInfo>();
        shot->index = 3;
        shot->timing = 1.25f;
        shot->duration = 0.5f;
    }
    TimeStamp t(SceneName::LastDay, nullptr, taken, knots, tables, lines, time, lines % 2 == 0, shot);
    // The script pointer passed above is null, so the position names its script by text alone.
    t.checkpointID = checkpoint;
    t.textAsset_name = "LastDay_Demo";
    return t;
}

// Door 1, for example, has the key TRUST_ME, a camera, time 10.5, 2 lines and is not visited. With
// copy set, only the checkpoint name differs: it is left empty.
inline std::shared_ptr<FlagKeyTimeInfo> Door(int i, int choices, const std::vector<std::shared_ptr<Table>>& snapshots,
                                             bool copy) {
    static const KeyThough kKeys[] = {KeyThough::ALL_OR_NOTHING, KeyThough::TRUST_ME, KeyThough::CARE, KeyThough::UNFAIR,
                                      KeyThough::YOUR_FAULT};
    auto d = std::make_shared<FlagKeyTimeInfo>(
        kKeys[i % 5], Stamp(copy ? "" : "Door_" + std::to_string(i), choices, snapshots, i % 2 == 1, 10.0f * i + 0.5f, i + 1));
    d->visited = i % 2 == 0;
    return d;
}

inline GameData::SaveData Minimal() {
    GameData::SaveData s;
    s.id = "Demo";
    s.dateAndHour = "01/02/2026 10:30";
    s._screenplayText = GameData::DefaultScreenplay();
    s._outro_flagToTpTo = 12;
    return s;
}

inline GameData::SaveData Save(int lines, int doors, int choices, int snapshotCount) {
    GameData::SaveData s;
    s.id = "Demo";
    s.dateAndHour = "01/02/2026 10:30";
    s._reachableMemories = static_cast<std::int32_t>(KeyThough::CARE | KeyThough::UNFAIR);
    s._keyMemories = static_cast<std::int32_t>(KeyThough::CARE);
    for (int i = 0; i < lines; ++i) {
        Line l;
        // The type alternates between 1 and 2 and is never 0.
        l.type = static_cast<Line::lineType>(1 + i % 2);
        l.actor = static_cast<Line::lineActor>(i % 17);
        l.context = static_cast<Line::lineContext>(i % 4);
        l.textID = "LastDay_Demo_" + std::to_string(i);
        s._screenplayText.push_back(l);
    }
    std::vector<std::shared_ptr<Table>> snapshots;
    // Table sizes run from 2 to 9 entries and then start over.
    for (int i = 0; i < snapshotCount; ++i) snapshots.push_back(Snapshot(2 + i % 8));
    for (int i = 0; i < doors; ++i) s._listDoorMet.push_back(Door(i, choices, snapshots, false));

    // One object, given to the checkpoint and to the slot below; two equal objects would be
    // written differently.
    auto fail = std::make_shared<FlagKeyTimeInfo>(KeyThough::None, Stamp("", 1, snapshots, false, 4.0f, 1));
    auto tp = std::make_shared<TPData>();
    tp->timeStamp = Stamp("Checkpoint_Diner_001", choices, snapshots, true, 42.5f, 3);
    // New door objects, though their tables still come from the same pool.
    for (int i = 0; i < doors; ++i) tp->listDoorMet.push_back(Door(i, choices, snapshots, true));
    tp->reachableMemories = KeyThough::CARE | KeyThough::UNFAIR;
    tp->keyMemories = KeyThough::CARE;
    tp->failSafe = fail;
    s._failSafe = fail;
    // The checkpoint keeps the bridges as a list of X and a list of Y, while the slot keeps the
    // same two points as pairs.
    tp->jumpingBridges_X = std::vector<float>{12.5f, 30.0f};
    tp->jumpingBridges_Y = std::vector<float>{20.0f, 41.25f};
    tp->id = "Checkpoint_Diner_001";
    tp->_soundSave = std::make_shared<Audio_Manager::SoundSave>();
    tp->_soundSave->paramMemList = {{"OpeningMusic", 0.0f, 1.0f}, {"killmusic", 1.0f, 0.0f}};
    s._lastCheckpoint = tp;
    s._currentVariable = {{"metDiane", true}, {"tookTheCar", false}};
    s._jumpingBridges = {{12.5f, 20.0f}, {30.0f, 41.25f}};
    s._currentChapter = 3;
    s._outro_ink_name = "LastDay_Demo_End";
    s._outro_currentIncrement = 4;
    s._outro_flagToTpTo = 12;
    return s;
}

inline GameData::SaveData Full() { return Save(16, 3, 6, 4); }
// The 26 doors of 200 steps, the checkpoint's 200 and the fail-safe's 1 make 5401 references to
// only 200 tables.
inline GameData::SaveData Large() { return Save(16, 13, 200, 200); }

inline OptionData::OptionSerializeData Options() {
    OptionData::OptionSerializeData o;
    o.currentLanguage = 1;
    o.dialogueSizeMultiplier = o.fontSizeMultiplier = o.uiSizeMultiplier = 1.25f;
    o.darkBGDialog = 0.5f;
    o.streamerMode = false;
    o.motionSickness = true;
    o.resolution = {1920, 1080};
    o.graphicQuality = 1;
    o.windowed = false;
    o.busVolume = {1.0f, 0.8f, 0.6f, 1.0f, 0.5f};
    o.currentBinding = "{\"bindings\":[]}";
    o.holdForMemoryMove = true;
    o.binUnlock = {"Diane|Bin/Icons/Diane|Bin/Images/Diane", "Alex|Bin/Icons/Alex|Bin/Images/Alex"};
    return o;
}

}  // namespace savecontent
