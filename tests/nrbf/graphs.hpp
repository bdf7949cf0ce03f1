// The object graphs of tools/nrbf-fixtures/Fixtures.cs, built again in C++.
#pragma once

#include <algorithm>
#include <string>

#include "tests/nrbf/records.hpp"

namespace nrbf_test {

// Builds the records that the tests serialize, with the same values on each call. The typed tests
// compare the resulting bytes with stored fixtures, so a changed value, a null in another slot or
// a pointer that is copied instead of shared changes the outcome. make_save takes the longest
// path: it makes one table of snapshots, hands it to make_stamp for each time stamp and links
// stamps, doors and checkpoint by shared_ptr. This small helper gives each caller a new list,
// empty when no items are passed.
template <class T>
std::shared_ptr<nrbf::List<T>> list(std::initializer_list<T> items = {}) {
    return std::make_shared<nrbf::List<T>>(items);
}

// Even indexes hold an int of three times the index, odd ones a bool that is true when i % 4 is 1.
// For n = 5 the pairs are var0=0, var1=true, var2=6, var3=false, var4=12; for n = 0 the dictionary
// is empty, not null.
inline std::shared_ptr<Snapshot> make_snapshot(int n) {
    auto d = std::make_shared<Snapshot>();
    for (int i = 0; i < n; ++i) {
        if (i % 2 == 0) d->emplace_back("var" + std::to_string(i), Boxed{i * 3});
        else d->emplace_back("var" + std::to_string(i), Boxed{i % 4 == 1});
    }
    return d;
}

// missing and noNode are not assigned, so they stay null and cover the null string and the null
// object.
inline KindsRecord make_kinds() {
    KindsRecord r;
    r.flag = true;
    r.u8 = 200;
    r.i8 = -100;
    r.letter = u'\u00e9';
    r.i16 = -30000;
    r.u16 = 60000;
    r.i32 = -2000000000;
    r.u32 = 4000000000u;
    r.i64 = -9000000000000000000LL;
    r.u64 = 18000000000000000000ULL;
    r.f32 = 1.5f;
    r.f64 = -2.25;
    r.money = nrbf::Decimal{"12.345"};
    // Bit 62 is one of the two kind bits above the ticks; set alone it marks the time as UTC.
    r.when = nrbf::DateTime{638000000000000000ULL | (1ULL << 62)};
    r.span = nrbf::TimeSpan{1234567890};
    r.text = "Grüße ☃";
    r.alias = "Grüße ☃";
    r.mode = KindsEnum::Last;
    r.inlineValue = {42, "inline", KindsEnum::Second};
    r.node = std::make_shared<KindsNode>(KindsNode{1, "first", nullptr});
    r.sameNode = r.node;
    r.ints = std::vector<std::int32_t>{1, -2, 3};
    r.floats = std::vector<float>{};
    // One array with null runs of length one and two, and with strings that occur again here or in
    // inlineValue.
    r.strings = std::vector<std::optional<std::string>>{"a", std::nullopt, "inline", std::nullopt, std::nullopt, "a"};
    r.values = std::vector<KindsValue>{KindsValue{}, KindsValue{9, "nine", KindsEnum::First}};
    auto second = std::make_shared<KindsNode>(KindsNode{2, "second", r.node});
    r.nodes = std::vector<std::shared_ptr<KindsNode>>{r.node, nullptr, second, nullptr};
    r.jagged = std::vector<std::optional<std::vector<float>>>{std::vector<float>{1, 2}, std::nullopt,
                                                               std::vector<float>{3.5f}};
    // Five elements, but the stored items array has eight slots: the malformed tests rely on that
    // when they set _size to 9.
    r.listInts = list<std::int32_t>({0, 1, 4, 9, 16});
    r.listStrings = list<std::optional<std::string>>({"knot", "other", "knot"});
    r.listValues = list<KindsValue>({KindsValue{5, "five", KindsEnum::First}});
    r.listNodes = list<std::shared_ptr<KindsNode>>({second, nullptr, r.node});
    // The first and third elements are one object; the second is a separate, empty dictionary.
    auto shared = make_snapshot(3);
    r.snapshots = list<std::shared_ptr<Snapshot>>({shared, std::make_shared<Snapshot>(), shared});
    r.variables = make_snapshot(5);
    r.emptyList = list<std::int32_t>();
    r.otherEmptyList = list<std::int32_t>();
    r.boxed = 77;
    r.transientCount = 99;
    return r;
}

inline TimeStamp make_stamp(const std::string& checkpoint, int choices,
                            const std::shared_ptr<nrbf::List<std::shared_ptr<Snapshot>>>& snapshots, bool camera) {
    TimeStamp t;
    t.scene = SceneName::Harbour;
    t.checkpointID = checkpoint;
    t.itemWhoBoughtYouHere = MemoryItemEnum::Compass;
    t.textAsset_name = "harbour_script";
    t.choiceTaken = list<std::int32_t>();
    t.knotTaken = list<std::string>();
    for (int i = 0; i < choices; ++i) {
        // The choices run 0, 1, -1, 0, 1, -1 while the knot names wrap after knot_6; both lists
        // end with the same length.
        t.choiceTaken->push_back(i % 3 == 2 ? -1 : i % 3);
        t.knotTaken->push_back("knot_" + std::to_string(i % 7));
    }
    // Copies the pointer, not the table, so the stamps of a save refer to the same list object.
    t.inkVariableAtEachChoice = snapshots;
    t.numberStepOnDialog = choices;
    t.timelineTiming = 12.75f;
    t.onPlay = choices % 2 == 0;
    if (camera) t.camInfo = std::make_shared<CameraInfo>(CameraInfo{3, 1.25f, 0.5f});
    t.reconstructor = std::make_shared<Reconstructor>();
    t.reconstructor->reconstructorList = list<ReconstructData>({ReconstructData{list<std::string>({"mood"}),
                                                                                list<std::string>({"calm"})}});
    return t;
}

// doors: lock doors met; choices: choices in each door's time stamp; snapshots: variable snapshots
// in the table all stamps share.
inline SaveData make_save(int lines, int doors, int choices, int snapshots_count) {
    SaveData s;
    s.id = "Keeper";
    s.dateAndHour = "12/25/2026 10:30 PM";
    s._reachableMemories = 5;
    s._keyMemories = 4;
    s._screenplayText.emplace();
    for (int i = 0; i < lines; ++i)
        s._screenplayText->push_back(lineInfo{static_cast<lineType>(i % 3), static_cast<lineActor>(i % 2),
                                              static_cast<lineContext>(i % 2), "line_" + std::to_string(i)});
    auto snapshots = list<std::shared_ptr<Snapshot>>();
    // Sizes run from 2 to 9 and then repeat; four snapshots hold 2, 3, 4 and 5 variables.
    for (int i = 0; i < snapshots_count; ++i) snapshots->push_back(make_snapshot(2 + i % 8));
    s._listDoorMet.emplace();
    for (int i = 0; i < doors; ++i) {
        auto d = std::make_shared<FlagKeyTimeInfo>();
        // Single flags in turn: doors 0 to 3 get 1, 2, 4 and 8, and door 4 starts again at 1.
        d->id = static_cast<KeyThough>(1 << (i % 4));
        d->visited = i % 2 == 0;
        d->timeStamp = make_stamp("door_" + std::to_string(i), choices, snapshots, i % 2 == 1);
        s._listDoorMet->push_back(d);
    }
    auto tp = std::make_shared<TPData>();
    tp->timeStamp = make_stamp("checkpoint", choices, snapshots, true);
    // Refers to the door already in _listDoorMet. With no doors the check avoids indexing an empty
    // vector, and the array still has two slots, both null.
    tp->listDoorMet = std::vector<std::shared_ptr<FlagKeyTimeInfo>>{doors > 0 ? (*s._listDoorMet)[0] : nullptr, nullptr};
    tp->reachableMemories = static_cast<KeyThough>(1 | 4);
    tp->keyMemories = KeyThough::Sea;
    auto fail = std::make_shared<FlagKeyTimeInfo>();
    fail->id = KeyThough::Storm;
    fail->timeStamp = make_stamp("failsafe", 1, snapshots, false);
    tp->failSafe = fail;
    // One object, reached from both the save and its checkpoint.
    s._failSafe = fail;
    tp->jumpingBridges_X = std::vector<float>{1.5f, 8};
    tp->jumpingBridges_Y = std::vector<float>{2, 9.25f};
    tp->id = "tp";
    tp->_soundSave = std::make_shared<SoundSave>();
    tp->_soundSave->paramMemList = std::vector<ParamMemory>{{"Intensity", 0, 0.75f}, {"Rain", 1, 0.5f}};
    s._lastCheckpoint = tp;
    s._currentVariable = std::vector<storyVariable>{{"met_keeper", true}, {"lost", false}};
    s._jumpingBridges = std::vector<std::optional<std::vector<float>>>{std::vector<float>{1.5f, 2},
                                                                        std::vector<float>{8, 9.25f}};
    s._currentChapter = 2;
    s._outro_currentIncrement = 3;
    s._outro_flagToTpTo = 6;
    return s;
}

inline SaveData make_minimal_save() {
    SaveData s;
    s.id = "Empty";
    s.dateAndHour = "1/1/2026 0:00 AM";
    return s;
}

inline OptionSerializeData make_options() {
    OptionSerializeData o;
    o.currentLanguage = 2;
    o.dialogueSizeMultiplier = 1.25f;
    o.uiSizeMultiplier = 0.75f;
    o.darkBGDialog = 0.5f;
    o.streamerMode = false;
    o.motionSickness = true;
    o.resolution = std::vector<std::int32_t>{1920, 1080};
    o.graphicQuality = 1;
    o.busVolume = std::vector<float>{1, 0.8f, 0.6f, 1, 0.5f};
    o.holdForMemoryMove = true;
    o.binUnlock = std::vector<std::optional<std::string>>{"shell|icons/shell|images/shell", "map|icons/map|images/map"};
    return o;
}

}  // namespace nrbf_test
