// The line key and the voice database file: packed by the content tool, made by hand, and damaged.

#include <gtest/gtest.h>

#include <algorithm>

#include "audio_fixture.hpp"
#include "game/audio/voicelines_file_set.hpp"

namespace {

using audiotest::FileBytes;
using audiotest::Ogg;
using Bytes = std::vector<std::uint8_t>;

TEST(VoiceLineKey, FollowsTheKeyRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"A_12", "A_12.ogg"},     {"A_12.wav", "A_12.ogg"},       {" A_12 ", "A_12.ogg"},
        {"A_12.mp3", "A_12.mp3"}, {"Doctor_12", "Doctor_12.ogg"}, {"a.wav.wav", "a.ogg.ogg"},
        {"x.ogg", "x.ogg"},       {"", ".ogg"},
    };
    for (const auto& [id, key] : cases) EXPECT_EQ(VoicelinePlayer::LineKey(id), key) << "[" << id << "]";
}

// The bytes of the file, written out by hand from the layout rather than by the packer.
Bytes HandMade() {
    Bytes b = {2, 0, 0, 0};                                            // two entries
    b.push_back(5);                                                    // key length
    for (char c : std::string("a.ogg")) b.push_back(static_cast<std::uint8_t>(c));
    b.insert(b.end(), {3, 0, 0, 0, 'x', 'y', 'z'});                    // three bytes of sound
    b.insert(b.end(), {0x82, 0x01});                                   // 130 as a 7-bit length
    for (int i = 0; i < 130; ++i) b.push_back(static_cast<std::uint8_t>('k'));
    b.insert(b.end(), {1, 0, 0, 0, 7});
    b.insert(b.end(), {0xDE, 0xAD, 0xBE, 0xEF});                       // after the last entry
    return b;
}

TEST(VoiceDatabase, ReadsAHandMadeFileAndIgnoresWhatFollowsTheLastEntry) {
    VoicelinesFileSet set;
    const Bytes b = HandMade();
    set.Load(b);
    ASSERT_EQ(set.Count(), 2u);
    EXPECT_EQ(*set["a.ogg"], (Bytes{'x', 'y', 'z'}));
    EXPECT_EQ(*set[std::string(130, 'k')], Bytes{7});
    EXPECT_EQ(set["b.ogg"], nullptr);
    // The packer writes the same image for the same entries.
    Bytes packed = VoicelinesFileSet::Pack({{"a.ogg", {'x', 'y', 'z'}}, {std::string(130, 'k'), {7}}});
    EXPECT_EQ(packed, Bytes(b.begin(), b.end() - 4));
}

TEST(VoiceDatabase, ReadsThePackedDatabaseOfTheDemo) {
    VoicelinesFileSet set;
    set.Load(FileBytes(std::string(GAME_CONTENT_DIR) + "/StreamingAssets/VoicelinesDB.bin"));
    // A voice for each line of the length table, its key being the table's id; the memories and the
    // hubs' door thoughts have voices without a length (their scene paces them).
    auto table = FileBytes(std::string(GAME_CONTENT_DIR) + "/Resources/VoicelineDurations/LastDay_Demo.txt");
    std::size_t lengths = 0;
    for (std::size_t at = 0, end; at < table.size(); at = end + 1) {
        end = std::find(table.begin() + static_cast<std::ptrdiff_t>(at), table.end(), '\n') - table.begin();
        const std::string row(table.begin() + static_cast<std::ptrdiff_t>(at), table.begin() + static_cast<std::ptrdiff_t>(end));
        if (row.empty()) continue;
        ++lengths;
        EXPECT_TRUE(set.ContainsKey(row.substr(0, row.find('\t')) + ".ogg")) << row;
    }
    EXPECT_GT(set.Count(), lengths);
    ASSERT_TRUE(set.ContainsKey("Memory_Bird_01.ogg"));
    ASSERT_TRUE(set.ContainsKey("LastDay_Demo_01.ogg"));
    EXPECT_EQ(engine::audio::checkOgg(*set["LastDay_Demo_01.ogg"]), engine::audio::Result::Ok);
}

TEST(VoiceDatabase, ZeroEntriesIsAnEmptySet) {
    VoicelinesFileSet set;
    set.AddFile("old.ogg", {1});
    set.Load(Bytes{0, 0, 0, 0});
    EXPECT_EQ(set.Count(), 0u);
}

TEST(VoiceDatabase, BadFilesRaiseTheirErrorAndKeepTheEntriesBefore) {
    const Bytes good = VoicelinesFileSet::Pack({{"a.ogg", {1, 2}}, {"b.ogg", {3}}});
    auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + static_cast<long>(n)); };
    Bytes countPast = good;
    countPast[0] = 200;
    Bytes keyPast = VoicelinesFileSet::Pack({{"a.ogg", {1, 2}}});
    keyPast[4] = 0x7F;  // 127 key bytes announced
    Bytes lengthPast = good;
    lengthPast[4 + 1 + 5] = 0xFF;  // a.ogg's sound: 255 bytes announced
    Bytes negative = good;
    negative[4 + 1 + 5 + 3] = 0x80;
    Bytes hugeKey = {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    const struct {
        const char* name;
        Bytes bytes;
        std::size_t kept;
        const char* message;
    } cases[] = {
        {"empty", {}, 0, "VoicelinesDB: the data ends inside the entry count"},
        {"cut in the count", cut(2), 0, "VoicelinesDB: the data ends inside the entry count"},
        {"cut in the second key", cut(4 + 1 + 5 + 4 + 2 + 3), 1, "VoicelinesDB: the data ends inside a key"},
        {"cut in a sound", cut(good.size() - 1), 1, "VoicelinesDB: the data ends inside a sound"},
        {"count past the bytes", countPast, 2, "VoicelinesDB: the data ends inside a key length"},
        {"key length past the end", keyPast, 0, "VoicelinesDB: the data ends inside a key"},
        {"sound length past the end", lengthPast, 0, "VoicelinesDB: the data ends inside a sound"},
        {"negative sound length", negative, 0, "VoicelinesDB: the sound of a.ogg has a negative length"},
        {"key length beyond int32", hugeKey, 0, "VoicelinesDB: a key length is out of range"},
        {"repeated key", VoicelinesFileSet::Pack({{"a.ogg", {1}}, {"b.ogg", {2}}, {"a.ogg", {3}}}), 2,
         "VoicelinesDB: the key a.ogg is already present"},
    };
    for (const auto& c : cases) {
        VoicelinesFileSet set;
        try {
            set.Load(c.bytes);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const VoicelinesFileSetError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
        EXPECT_EQ(set.Count(), c.kept) << c.name;
    }
}

}  // namespace
