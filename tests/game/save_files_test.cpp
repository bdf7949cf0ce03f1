// The save image, the slot files and the options file: the image's layout, every record through a
// slot file, the files Mono's serializer wrote, and damaged input of every kind.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/engine.hpp"
#include "game/core/save_records.hpp"
#include "game/core/os_save_and_scene.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/platform/virtual_file_system.hpp"
#include "save_content.hpp"
#include "saved_options.hpp"

namespace {

using Durvik::Porting::FileMode;
using Durvik::Porting::FileNotFoundException;
using Durvik::Porting::IOException;
using Durvik::Porting::SeekOrigin;
using VFS = Durvik::Porting::VirtualFileSystem;
using Bytes = std::vector<std::uint8_t>;

// A missing fixture fails the test without stopping it; the caller goes on with empty bytes.
Bytes Fixture(const std::string& name) {
    auto b = engine::File::ReadAllBytes(std::string(GAME_TEST_FIXTURES) + "/saves/" + name);
    EXPECT_TRUE(b) << name;
    return b ? *b : Bytes{};
}

// Low byte first, so 258 becomes 2, 1, 0, 0. The cast to unsigned makes a negative value shift as
// its bit pattern: -1 gives four 0xFF bytes.
void Int32(Bytes& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// Create empties a file that is already there. Writing through the stream also turns backslashes
// in the path into slashes and counts as a change of the image's version.
void PutFile(const std::string& path, const Bytes& content) {
    VFS::FileStream s(path, FileMode::Create);
    s.Write(content);
    s.Close();
}

// Reads up to the file's length, not its capacity. A missing path throws out of Open, which fails
// the calling test.
Bytes FileBytes(const std::string& path) {
    VFS::FileStream s(path, FileMode::Open);
    return s.ReadToEnd();
}

// The file system is static and would carry files from one test to the next. Loading an empty
// image drops them and sets the version to 0, which the tests that count changes start from.
struct SaveFiles : ::testing::Test {
    engine::LogCapture log;
    void SetUp() override { VFS::Deserialize({}); }
    // Compares the whole line at exactly this level; part of a line does not match.
    bool Logged(const std::string& line, engine::LogLevel level) const {
        const auto texts = log.texts(level);
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    }
};

// ---- the image -----------------------------------------------------------------------------------
TEST_F(SaveFiles, ImageLayoutIsVersionCountThenLengthPrefixedPathsAndData) {
    // A path of 130 bytes needs two bytes of 7-bit length: 0x82 0x01.
    const std::string longPath = "/" + std::string(129, 'p');
    // Files are written to the image in the order they were created, so the expected bytes below
    // follow these three calls.
    PutFile("/a", {1, 2, 3});
    PutFile(longPath, {});
    PutFile("/é", {9});
    Bytes expected;
    Int32(expected, 1);
    Int32(expected, 3);
    expected.insert(expected.end(), {2, '/', 'a'});
    Int32(expected, 3);
    expected.insert(expected.end(), {1, 2, 3});
    // 130 is 1 x 128 + 2: the low seven bits come first, 2 with the continuation bit 0x80 set,
    // then 1.
    expected.insert(expected.end(), {0x82, 0x01});
    expected.insert(expected.end(), longPath.begin(), longPath.end());
    Int32(expected, 0);
    // The path length counts UTF-8 bytes, not characters: the slash is one byte and the accented
    // letter two, hence 3.
    expected.insert(expected.end(), {3, '/', 0xC3, 0xA9});
    Int32(expected, 1);
    expected.push_back(9);
    // The whole buffer: the content, then zeros up to the next 16 x 2^k.
    ASSERT_EQ(expected.size(), 163u);
    // The 163 bytes are 8 of header, 10 for the first file, 136 for the second and 9 for the
    // third. The capacities run 16, 32, 64, 128, 256, and 256 is the first that holds them.
    expected.resize(256, 0);
    EXPECT_EQ(VFS::Serialize(), expected);

    // The file count tells the reader where to stop, so the zeros at the end are not taken for
    // more files.
    VFS::Deserialize(expected);
    EXPECT_EQ(VFS::Version, 0);
    EXPECT_EQ(FileBytes("/a"), (Bytes{1, 2, 3}));
    EXPECT_TRUE(FileBytes(longPath).empty());
    EXPECT_EQ(FileBytes("/é"), (Bytes{9}));
}

TEST_F(SaveFiles, ImageSizesAndTheirPadding) {
    // Version 1 and a count of 0 take 8 bytes; the smallest buffer is 16.
    Bytes empty{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(VFS::Serialize(), empty);
    // 8 bytes of header, 1 + 2 bytes of path, 4 of length: 85 bytes of data make 100 bytes.
    PutFile("/x", Bytes(85, 7));
    const Bytes image = VFS::Serialize();
    EXPECT_EQ(image.size(), 128u);
    EXPECT_TRUE(std::all_of(image.begin() + 100, image.end(), [](std::uint8_t b) { return b == 0; }));
    // An image saved at a larger capacity loads the same files; a path met twice keeps the later file.
    Bytes twice;
    Int32(twice, 1);
    Int32(twice, 2);
    // Two entries for the same path, holding the single bytes 1 and 2, so the byte read back tells
    // which entry won.
    for (std::uint8_t v : {1, 2}) {
        twice.insert(twice.end(), {2, '/', 'x'});
        Int32(twice, 1);
        twice.push_back(v);
    }
    twice.resize(4096, 0);
    VFS::Deserialize(twice);
    EXPECT_EQ(FileBytes("/x"), Bytes{2});
    EXPECT_EQ(VFS::files.entries.size(), 1u);
    // A loaded file's position stands at its end.
    EXPECT_EQ(VFS::files.Find("/x")->Position, 1);
}

TEST_F(SaveFiles, VersionCountsCommittedChangesOnly) {
    // Before any image is loaded the version is -1; loading one, even an empty one, makes it 0.
    VFS::Initialize();
    EXPECT_EQ(VFS::Version, -1);
    VFS::Deserialize({});
    EXPECT_EQ(VFS::Version, 0);
    {
        VFS::FileStream s("/f", FileMode::Create);
        EXPECT_TRUE(VFS::Exists("/f"));  // in the table before anything is written
        EXPECT_EQ(VFS::Version, 0);
        const std::uint8_t b[2] = {1, 2};
        // Two writes before one Close are committed together and raise the version by one, not
        // two.
        s.Write(b, 0, 2);
        s.Write(b, 0, 2);
        s.Close();
    }
    EXPECT_EQ(VFS::Version, 1);
    {
        // Opening and closing without a write commits nothing, so the version stays.
        VFS::FileStream s("/f", FileMode::Open);
        s.Close();
    }
    EXPECT_EQ(VFS::Version, 1);
    // Only a delete that removes a file counts as a change.
    VFS::Delete("/missing");
    EXPECT_EQ(VFS::Version, 1);
    VFS::Delete("/f");
    EXPECT_EQ(VFS::Version, 2);
    // Create over a 500-byte file, then 10 bytes: a 10-byte file and one change.
    PutFile("/g", Bytes(500, 1));
    const int before = VFS::Version;
    PutFile("/g", Bytes(10, 2));
    EXPECT_EQ(VFS::Version, before + 1);
    EXPECT_EQ(FileBytes("/g"), Bytes(10, 2));
}

TEST_F(SaveFiles, FileModes) {
    PutFile("/here", {5, 6});
    struct Case {
        FileMode mode;
        bool exists;
        const char* error;  // nullptr: opens
        // Both are the values right after opening; the rows that expect an error do not use them.
        std::int64_t position, length;
    } cases[] = {
        {FileMode::CreateNew, true, "File already exists", 0, 0},
        {FileMode::CreateNew, false, nullptr, 0, 0},
        {FileMode::Create, true, nullptr, 0, 0},
        {FileMode::Open, true, nullptr, 0, 2},
        {FileMode::Open, false, "File does not exists", 0, 0},
        {FileMode::OpenOrCreate, true, nullptr, 0, 2},
        {FileMode::OpenOrCreate, false, nullptr, 0, 0},
        {FileMode::Truncate, true, nullptr, 0, 0},
        {FileMode::Truncate, false, "File does not exists", 0, 0},
        {FileMode::Append, true, nullptr, 2, 2},
        {FileMode::Append, false, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        // Create and Truncate empty the file, so each row starts again from an image that holds
        // only the two bytes of /here.
        VFS::Deserialize({});
        PutFile("/here", {5, 6});
        const std::string path = c.exists ? "/here" : "/new";
        const auto version = VFS::Version;
        if (c.error) {
            try {
                VFS::FileStream s(path, c.mode);
                // Reached only when the constructor did not throw.
                ADD_FAILURE() << static_cast<int>(c.mode) << " opened";
            } catch (const IOException& e) {
                EXPECT_STREQ(e.what(), c.error);
                // A missing file is reported with the derived type, which callers can catch apart
                // from other errors; an existing one needs only the base type.
                if (!c.exists) {
                    EXPECT_NE(dynamic_cast<const FileNotFoundException*>(&e), nullptr);
                }
            }
            // A refused open must leave no empty entry behind for the path it was given and must
            // not count as a change.
            EXPECT_EQ(VFS::files.entries.size(), 1u);
            EXPECT_EQ(VFS::Version, version);
            continue;
        }
        VFS::FileStream s(path, c.mode);
        EXPECT_EQ(s.Position(), c.position) << static_cast<int>(c.mode);
        EXPECT_EQ(s.Length(), c.length) << static_cast<int>(c.mode);
        EXPECT_EQ(s.CanRead(), c.mode != FileMode::Append);
    }
}

TEST_F(SaveFiles, OnlyTheStreamTurnsBackslashesIntoSlashes) {
    // The stream stores the file under the slash form. Exists and Delete compare the path as
    // given, so the Delete below matches nothing and the file stays. Callers of those two have to
    // pass slashes themselves.
    PutFile("\\SaveFiles0.tph", {1});
    EXPECT_TRUE(VFS::Exists("/SaveFiles0.tph"));
    EXPECT_FALSE(VFS::Exists("\\SaveFiles0.tph"));
    VFS::Delete("\\SaveFiles0.tph");
    EXPECT_TRUE(VFS::Exists("/SaveFiles0.tph"));
}

TEST_F(SaveFiles, BufferStreamReadsSeeksAndGrows) {
    VFS::BufferStream b;
    // ToArray returns the whole buffer, not just the content: 16 bytes while empty, 32 once 20
    // bytes are in.
    EXPECT_EQ(b.ToArray().size(), 16u);
    const std::uint8_t data[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    b.Write(data, 0, 20);
    EXPECT_EQ(b.ToArray().size(), 32u);
    std::uint8_t out[8] = {};
    // Three before the end of 20 is position 17, which holds 18. A read of 8 from there returns 3,
    // the count that was left, and the next one returns 0.
    b.Seek(-3, SeekOrigin::End);
    EXPECT_EQ(b.Read(out, 0, 8), 3);
    EXPECT_EQ(out[0], 18);
    EXPECT_EQ(b.Read(out, 0, 8), 0);
    // Past the end reads nothing; before the start is refused rather than read from.
    b.Position = 100;
    EXPECT_EQ(b.Read(out, 0, 8), 0);
    b.Position = -1;
    EXPECT_THROW(b.Read(out, 0, 8), IOException);
    EXPECT_THROW(b.Write(data, 0, 1), IOException);
    // A negative length is taken as 0 instead of being refused.
    b.SetLength(-5);
    EXPECT_EQ(b.Length(), 0);
    // Growing again inside the capacity shows zeros, not what the file held before.
    b.SetLength(10);
    b.Position = 0;
    EXPECT_EQ(b.Read(out, 0, 8), 8);
    EXPECT_TRUE(std::all_of(out, out + 8, [](std::uint8_t v) { return v == 0; }));
    // So does a write past the end: the gap before it is zeros, the written bytes are the new ones.
    b.Position = 0;
    b.Write(data, 0, 20);
    // Shortening to 2 leaves the old bytes 3, 4, 5 and 6 at positions 2 to 5 of the buffer. The
    // write at position 6 makes the length 7 and brings those positions back into the file, so
    // they have to be cleared for the zeros expected below.
    b.SetLength(2);
    b.Position = 6;
    b.Write(data, 0, 1);
    const Bytes written = b.ToArray();
    EXPECT_EQ(b.Length(), 7);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 7), (Bytes{1, 2, 0, 0, 0, 0, 1}));
    // 2^40 bytes must be refused with the stream's own exception, not with a failed allocation.
    EXPECT_THROW(b.SetLength(std::int64_t{1} << 40), IOException);
}

TEST_F(SaveFiles, DamagedImagesFailCleanlyKeepingTheFilesBeforeTheFault) {
    PutFile("/SaveFiles0.tph", Bytes(40, 3));
    PutFile("/OptionGlobal.tph", Bytes(30, 4));
    const Bytes image = VFS::Serialize();
    // 8 bytes of header, 60 for the first file and 52 for the second make 120; the image is padded
    // to 128, so cuts from 120 to 127 lose only zeros.
    const std::size_t content = 8 + (1 + 15 + 4 + 40) + (1 + 17 + 4 + 30);
    // Cut at every byte: an error unless the cut falls in the padding, and never a short file.
    for (std::size_t cut = 0; cut < image.size(); ++cut) {
        const Bytes part(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(cut));
        bool failed = false;
        try {
            VFS::Deserialize(part);
        } catch (const IOException&) {
            failed = true;
        }
        // A cut at 0 is the empty image, which loads as no files and is no error.
        EXPECT_EQ(failed, cut > 0 && cut < content) << cut;
        // The version is 0 after a failed load as well as after a good one.
        EXPECT_EQ(VFS::Version, 0);
        // A file enters the table only once its data is complete, so one that is found has its
        // full length.
        if (auto f = VFS::files.Find("/SaveFiles0.tph")) {
            EXPECT_EQ(f->length, 40) << cut;
        }
        if (auto f = VFS::files.Find("/OptionGlobal.tph")) {
            EXPECT_EQ(f->length, 30) << cut;
        }
        // The first file ends at byte 68. From there on it stays, even when the second one is cut.
        EXPECT_EQ(VFS::Exists("/SaveFiles0.tph"), cut >= 8 + 60) << cut;
    }
    struct Case {
        const char* name;
        Bytes image;
        const char* error;
    };
    Bytes wrongVersion = image;
    // Byte 0 is the low byte of the version, bytes 4 to 7 are the file count and byte 8 is the
    // first path's length.
    wrongVersion[0] = 2;
    Bytes manyFiles = image;
    // Gives a count of 0x7FFFFFFF, the largest positive one, so a negative-number check alone does
    // not catch it.
    manyFiles[4] = 0xFF, manyFiles[5] = 0xFF, manyFiles[6] = 0xFF, manyFiles[7] = 0x7F;
    Bytes hugeFile = image;  // the first file's length: 1 GiB
    // The length field follows the header and the 1 + 15 bytes of the path. Low byte first, these
    // four bytes are 0x40000000.
    std::memcpy(&hugeFile[8 + 16], "\x00\x00\x00\x40", 4);
    Bytes negative = image;
    std::memcpy(&negative[8 + 16], "\xFF\xFF\xFF\xFF", 4);
    Bytes longPath = image;  // a path length of 2^28
    // Four bytes with only the continuation bit add nothing, and the fifth puts its 1 at bit 28.
    longPath[8] = 0x80, longPath[9] = 0x80, longPath[10] = 0x80, longPath[11] = 0x80, longPath[12] = 0x01;
    Bytes endless = image;  // a 7-bit length that never ends
    // Six bytes with the continuation bit set; a 32-bit length takes five at most.
    for (int i = 8; i < 14; ++i) endless[i] = 0xFF;
    // A null error means that the text is not compared, only the type of the exception.
    const Case cases[] = {
        {"version 2", wrongVersion, "Unsupported File System format"},
        {"file count past the end", manyFiles, nullptr},
        {"1 GiB file", hugeFile, "Unable to read beyond the end of the stream."},
        {"negative length", negative, nullptr},
        {"2^28 byte path", longPath, "Unable to read beyond the end of the stream."},
        {"unending length", endless, nullptr},
    };
    for (const auto& c : cases) {
        // The inner handler compares the text and throws again, so the macro still sees the
        // exception and checks its type.
        EXPECT_THROW(
            {
                try {
                    VFS::Deserialize(c.image);
                } catch (const IOException& e) {
                    if (c.error) {
                        EXPECT_STREQ(e.what(), c.error) << c.name;
                    }
                    throw;
                }
            },
            IOException)
            << c.name;
        EXPECT_EQ(VFS::Version, 0) << c.name;
        // In the file count case both files are whole, so this also asks that the count be refused
        // before any file is read.
        EXPECT_FALSE(VFS::Exists("/SaveFiles0.tph")) << c.name;
    }
}

// ---- the files Mono's serializer wrote -----------------------------------------------------------
struct MonoSlot {
    // The file has to hold the bytes of the very record that make builds; the tests compare the
    // two in both directions.
    const char* file;
    GameData::SaveData (*make)();
};
const MonoSlot kSlots[] = {
    {"slot_minimal.bin", savecontent::Minimal},
    {"slot_full.bin", savecontent::Full},
    {"slot_large.bin", savecontent::Large},
};

TEST_F(SaveFiles, TheGameWritesWhatMonoWritesAndReadsItBackByteForByte) {
    for (const auto& slot : kSlots) {
        const Bytes mono = Fixture(slot.file);
        // Comparing inside EXPECT_TRUE makes a mismatch print the file's name instead of two long
        // byte arrays.
        EXPECT_TRUE(StreamSaveAndLoad::SerializeSave(slot.make()) == mono) << slot.file;
        auto read = StreamSaveAndLoad::DeserializeSave(mono);
        ASSERT_TRUE(read) << slot.file;
        // DeserializeSave falls back on the graph reader when the direct one declines, so the
        // checks around this line would still pass without it. Null here means that it declined.
        EXPECT_TRUE(nrbf::read_typed<GameData::SaveData>(mono)) << slot.file << " is not read the direct way";
        // Writing the record that was read shows that nothing was lost in reading, shared objects
        // included.
        EXPECT_TRUE(StreamSaveAndLoad::SerializeSave(*read) == mono) << slot.file;
    }
    const Bytes mono = Fixture("options.bin");
    EXPECT_EQ(StreamSaveAndLoad::SerializeOptions(savecontent::Options()), mono);
    auto options = StreamSaveAndLoad::DeserializeOptions(mono);
    ASSERT_TRUE(options);
    EXPECT_TRUE(nrbf::read_typed<OptionData::OptionSerializeData>(mono));
    EXPECT_EQ(StreamSaveAndLoad::SerializeOptions(*options), mono);
#ifdef GAME_WRITTEN_DIR
    // What Mono's serializer reads back (tools/nrbf-fixtures/GameSaves.cs check).
    std::filesystem::create_directories(GAME_WRITTEN_DIR);
    // These files are written only when the build defines a folder for them; the next test run
    // replaces them.
    for (const auto& slot : kSlots)
        engine::File::WriteAllBytes(std::string(GAME_WRITTEN_DIR) + "/" + slot.file,
                                    StreamSaveAndLoad::SerializeSave(slot.make()));
    engine::File::WriteAllBytes(std::string(GAME_WRITTEN_DIR) + "/options.bin",
                                StreamSaveAndLoad::SerializeOptions(savecontent::Options()));
#endif
}

// The direct writer and reader against the graph path, on records that reach every branch of them:
// nulls where the records allow them, empty lists and dictionaries (the shared empty items array, the
// dictionary layout without pairs, met after the one with them), maps past the small-map key check,
// texts and floats among the variables, one door in both lists.
TEST_F(SaveFiles, TheDirectWriterAndReaderAgreeWithTheGraphPath) {
    using Edit = void (*)(GameData::SaveData&);
    // Each edit changes a fresh full record, so the cases do not build on one another; the name
    // appears in the failure message.
    const std::pair<const char*, Edit> edits[] = {
        {"full", [](GameData::SaveData&) {}},
        {"minimal", [](GameData::SaveData& s) { s = savecontent::Minimal(); }},
        {"large", [](GameData::SaveData& s) { s = savecontent::Large(); }},
        {"nulls",
         [](GameData::SaveData& s) {
             // Several kinds of absence are covered here: null shared pointers, optionals without
             // a value, and null members inside a position.
             s._lastCheckpoint->failSafe = nullptr;
             s._lastCheckpoint->jumpingBridges_Y.reset();
             s._lastCheckpoint->_soundSave = nullptr;
             s._listDoorMet[0]->timeStamp.camInfo = nullptr;
             s._listDoorMet[0]->timeStamp.knotTaken = nullptr;
             s._listDoorMet[1]->timeStamp.reconstructor = nullptr;
             s._outro_ink_name.reset();
             s._failSafe = nullptr;
         }},
        {"empty collections",
         [](GameData::SaveData& s) {
             auto& stamp = s._listDoorMet[1]->timeStamp;
             stamp.choiceTaken = std::make_shared<nrbf::List<std::int32_t>>();
             stamp.knotTaken = std::make_shared<nrbf::List<std::string>>();
             // The list of tables now has more entries than the position has choices, and one of
             // them is null; neither writer may rely on equal lengths.
             stamp.inkVariableAtEachChoice->push_back(std::make_shared<savecontent::Table>());
             stamp.inkVariableAtEachChoice->push_back(nullptr);
             // The layout without pairs met first: the one with pairs is then written in full each time.
             const auto empty = std::make_shared<savecontent::Table>();
             // The one empty table is put at the front of each position's list, so the writers
             // meet the same object again and again, first as a new one and then as a reference.
             auto emptyFirst = [&](savecontent::TimeStamp& t) {
                 t.inkVariableAtEachChoice->insert(t.inkVariableAtEachChoice->begin(), empty);
             };
             emptyFirst(s._lastCheckpoint->timeStamp);
             emptyFirst(s._failSafe->timeStamp);
             for (auto& door : s._listDoorMet) emptyFirst(door->timeStamp);
             for (auto& door : s._lastCheckpoint->listDoorMet) emptyFirst(door->timeStamp);
             stamp.reconstructor->reconstructorList.clear();
             s._listDoorMet[2]->timeStamp.reconstructor->reconstructorList.emplace_back();
             // A point without coordinates, an empty list inside a list.
             s._jumpingBridges.push_back({});
             s._currentVariable.clear();
         }},
        {"varied variables",
         [](GameData::SaveData& s) {
             // Forty entries, then a text, a float and a value that was never set, which the
             // tables from Snapshot do not contain.
             auto big = savecontent::Snapshot(40);
             big->emplace_back("name", ink::Value::fromString("Diane"));
             big->emplace_back("speed", ink::Value::fromFloat(1.5f));
             big->emplace_back("nothing", ink::Value());
             s._listDoorMet[0]->timeStamp.inkVariableAtEachChoice->push_back(big);
             // The fail-safe is now held in three places: the slot, the checkpoint and the list of
             // doors. It still has to be written once and come back as one object.
             s._listDoorMet.push_back(s._lastCheckpoint->failSafe);
         }},
    };
    for (const auto& [name, edit] : edits) {
        GameData::SaveData s = savecontent::Full();
        edit(s);
        // The graph path's bytes are the reference. The direct writer must produce them and the
        // direct reader must accept them, so the two are tested apart and a mistake shared by both
        // cannot hide.
        const Bytes graph = nrbf::serialize(s);
        EXPECT_TRUE(nrbf::write_typed(s) == graph) << name;
        const auto direct = nrbf::read_typed<GameData::SaveData>(graph);
        ASSERT_TRUE(direct) << name;
        EXPECT_TRUE(nrbf::serialize(*direct) == graph) << name;
    }
    // A record with its default values joins the filled one, so empty lists and texts are covered
    // for the options too.
    for (auto o : {savecontent::Options(), OptionData::OptionSerializeData{}}) {
        const Bytes graph = nrbf::serialize(o);
        EXPECT_EQ(nrbf::write_typed(o), graph);
        const auto direct = nrbf::read_typed<OptionData::OptionSerializeData>(graph);
        ASSERT_TRUE(direct);
        EXPECT_EQ(nrbf::serialize(*direct), graph);
    }
    // Shared objects stay shared: the snapshots of one stamp are the tables of the others.
    const auto large = nrbf::read_typed<GameData::SaveData>(Fixture("slot_large.bin"));
    ASSERT_TRUE(large);
    // Compares pointers, not contents: step 0 of both doors came from entry 0 of the pool. A
    // reader that copied tables would pass the byte checks of a single door but not this one.
    EXPECT_EQ((*large->_listDoorMet[0]->timeStamp.inkVariableAtEachChoice)[0],
              (*large->_listDoorMet[1]->timeStamp.inkVariableAtEachChoice)[0]);
    EXPECT_EQ(large->_failSafe, large->_lastCheckpoint->failSafe);
}

// What the direct reader does not expect goes to the graph reader: nothing that loads stops loading,
// and nothing the graph reader refuses is let through.
TEST_F(SaveFiles, StreamsOfAnotherShapeAreReadByTheGraphReader) {
    const GameData::SaveData full = savecontent::Full();
    const Bytes mono = nrbf::serialize(full);
    nrbf::WriteOptions untyped;
    // Leaves the types of the members out of the stream. The graph reader can do without them, the
    // direct reader declines by returning null.
    untyped.member_types = false;
    const Bytes withoutTypes = nrbf::write_graph(nrbf::to_graph(full), untyped);
    EXPECT_EQ(nrbf::read_typed<GameData::SaveData>(withoutTypes), nullptr);
    PutFile("/SaveFiles0.tph", withoutTypes);
    // The public way in, through the slot file: the fallback must give the same record as the
    // ordinary stream.
    const auto read = StreamSaveAndLoad::LoadSaveFile(0);
    ASSERT_TRUE(read);
    EXPECT_TRUE(nrbf::serialize(*read) == mono);
    // Every cut, and every byte changed, either reads the record the graph reader reads or declines.
    for (std::size_t cut = 0; cut + 1 < mono.size(); ++cut)
        EXPECT_EQ(nrbf::read_typed<GameData::SaveData>(std::span(mono.data(), cut)), nullptr) << cut;
    // Every third byte is replaced in turn by 0, 0x7f and 0xff, each time in a fresh copy, so a
    // stream has at most one changed byte.
    for (std::size_t at = 0; at < mono.size(); at += 3) {
        for (std::uint8_t v : {std::uint8_t{0}, std::uint8_t{0x7f}, std::uint8_t{0xff}}) {
            Bytes bent = mono;
            bent[at] = v;
            const auto direct = nrbf::read_typed<GameData::SaveData>(bent);
            // Declining is a right answer for any input, since the graph reader then decides.
            if (!direct) continue;
            std::shared_ptr<GameData::SaveData> graph;
            try {
                graph = nrbf::deserialize<GameData::SaveData>(bent);
            } catch (const nrbf::Error&) {
            }
            // When the graph reader threw, its result is still null, and a record from the direct
            // reader is then a failure.
            ASSERT_TRUE(graph) << "the direct reader took what the graph reader refuses, byte " << at;
            // The records hold pointers, so they are compared by the bytes they are written as.
            EXPECT_TRUE(nrbf::serialize(*direct) == nrbf::serialize(*graph)) << at;
        }
    }
}

TEST_F(SaveFiles, EveryRecordComesBackThroughASlotFile) {
    StreamSaveAndLoad::SaveSaveFile(savecontent::Full(), 1);
    EXPECT_TRUE(VFS::Exists("/SaveFiles1.tph"));
    auto s = StreamSaveAndLoad::LoadSaveFile(1);
    ASSERT_TRUE(s);
    EXPECT_TRUE(Logged("PAth : /SaveFiles1.tph", engine::LogLevel::Info));
    EXPECT_EQ(s->id, "Demo");
    EXPECT_EQ(s->_keyMemories, static_cast<int>(KeyThough::CARE));
    ASSERT_EQ(s->_screenplayText.size(), 16u);
    EXPECT_TRUE(s->_screenplayText[5].Equals(savecontent::Full()._screenplayText[5]));
    EXPECT_EQ(s->_currentVariable, (std::vector<StoryVariable>{{"metDiane", true}, {"tookTheCar", false}}));
    EXPECT_EQ(s->_jumpingBridges, (std::vector<std::vector<float>>{{12.5f, 20.0f}, {30.0f, 41.25f}}));
    EXPECT_EQ(s->_outro_ink_name, std::optional<std::string>("LastDay_Demo_End"));
    EXPECT_EQ(s->_currentChapter, 3);
    // The checkpoint, its doors and the fail-safe, which stays one object with the slot's.
    const TPData& tp = *s->_lastCheckpoint;
    EXPECT_EQ(tp.id, "Checkpoint_Diner_001");
    // A comparison of pointers: loading must not split the shared object in two.
    EXPECT_EQ(tp.failSafe, s->_failSafe);
    EXPECT_EQ(tp.keyMemories, KeyThough::CARE);
    EXPECT_EQ(tp.jumpingBridges_Y, (std::optional<std::vector<float>>{{20.0f, 41.25f}}));
    EXPECT_EQ(tp.currentVariable, nullptr);  // not stored
    ASSERT_EQ(tp._soundSave->paramMemList.size(), 2u);
    EXPECT_EQ(tp._soundSave->paramMemList[0], (Audio_Manager::ParamMemory{"OpeningMusic", 0.0f, 1.0f}));
    ASSERT_EQ(tp.listDoorMet.size(), 3u);
    ASSERT_EQ(s->_listDoorMet.size(), 3u);
    const auto& door = *s->_listDoorMet[1];
    EXPECT_EQ(door.id, KeyThough::TRUST_ME);
    EXPECT_FALSE(door.visited);
    // The position: its script by name only, its steps, its snapshots shared between positions.
    const auto& t = door.timeStamp;
    EXPECT_EQ(t.scene, SceneName::LastDay);
    EXPECT_EQ(t.checkpointID, "Door_1");
    EXPECT_EQ(t.itemWhoBoughtYouHere, MemoryItemEnum::None);
    EXPECT_EQ(t.textAsset, nullptr);
    EXPECT_EQ(t.textAsset_name, "LastDay_Demo");
    // Six steps in the pattern of Stamp, with a jump at steps 2 and 5.
    EXPECT_EQ(*t.choiceTaken, (nrbf::List<std::int32_t>{0, 1, -1, 0, 1, -1}));
    EXPECT_EQ((*t.knotTaken)[2], "knot_2");
    // Doors 0 and 1 both start at entry 0 of the pool, so this too compares pointers.
    EXPECT_EQ((*t.inkVariableAtEachChoice)[0], (*s->_listDoorMet[0]->timeStamp.inkVariableAtEachChoice)[0]);
    // Entry 1 of the pool is Snapshot(2 + 1): var0 = 0, var1 = true, var2 = 6.
    const auto& table = *(*t.inkVariableAtEachChoice)[1];
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].second, ink::Value::fromInt(0));
    EXPECT_EQ(table[1].second, ink::Value::fromBool(true));
    ASSERT_TRUE(t.camInfo);
    EXPECT_EQ(t.camInfo->index, 3);
    EXPECT_FALSE(s->_listDoorMet[0]->timeStamp.camInfo);
    // Door 1 gets i + 1 = 2 lines and the time 10 x 1 + 0.5 = 10.5.
    EXPECT_EQ(t.numberStepOnDialog, 2);
    EXPECT_FLOAT_EQ(t.timelineTiming, 10.5f);
    ASSERT_EQ(t.reconstructor->reconstructorList.size(), 6u);
    // A position also keeps its tables as text, one entry for each step, with the booleans written
    // as True and False.
    EXPECT_EQ(*t.reconstructor->reconstructorList[1].reconstructorValue, (nrbf::List<std::string>{"0", "True", "6"}));
}

TEST_F(SaveFiles, TextFormOfTheSnapshotsReadsBackAsIntegersAndBooleans) {
    // Two steps over a single table of 0, true and 6. The lines below remove the first step's
    // table but leave its text, and spoil the last text of the second step.
    Story_Manager::TimeStamp t = savecontent::Stamp("", 2, {savecontent::Snapshot(3)}, false, 0, 0);
    (*t.inkVariableAtEachChoice)[0] = nullptr;
    (*t.reconstructor->reconstructorList[1].reconstructorValue)[2] = "maybe";
    // Rebuilds the tables from the text: the first step gets its missing table back in full, and
    // the second keeps var0 and var1 only.
    t.Reconstruct();
    ASSERT_EQ(t.inkVariableAtEachChoice->size(), 2u);
    EXPECT_EQ(*(*t.inkVariableAtEachChoice)[0], *savecontent::Snapshot(3));
    ASSERT_EQ((*t.inkVariableAtEachChoice)[1]->size(), 2u);  // the text that is neither is left out
    EXPECT_TRUE(Logged("Didn't cast to int nor bool correctly : .maybe.", engine::LogLevel::Error));
}

// ---- slots ---------------------------------------------------------------------------------------
TEST_F(SaveFiles, SlotNamesDeletionAndTheThreeSlots) {
    EXPECT_EQ(StreamSaveAndLoad::GetSavePath(2), "/SaveFiles2.tph");
    EXPECT_EQ(StreamSaveAndLoad::OptionPath(), "/OptionGlobal.tph");
    for (int slot : {0, 1, 2}) StreamSaveAndLoad::SaveSaveFile(savecontent::Minimal(), slot);
    for (int slot : {0, 1, 2}) EXPECT_TRUE(StreamSaveAndLoad::TestSaveFileExistence(slot)) << slot;
    // There is no fourth slot, and no slot at all for a game that has none in play.
    const Bytes image = VFS::Serialize();
    // The image and its version are kept from before the refused saves. A full record is tried
    // over minimal ones, so any write to any file would show in the bytes.
    const auto version = VFS::Version;
    for (int slot : {-1, 3}) {
        StreamSaveAndLoad::SaveSaveFile(savecontent::Full(), slot);
        EXPECT_TRUE(Logged("No save slot " + std::to_string(slot) + ": " + StreamSaveAndLoad::GetSavePath(slot) +
                               " is not written.",
                           engine::LogLevel::Warning));
    }
    EXPECT_EQ(VFS::Serialize(), image);
    EXPECT_EQ(VFS::Version, version);

    StreamSaveAndLoad::DeleteSaveFile(1);
    EXPECT_FALSE(StreamSaveAndLoad::TestSaveFileExistence(1));
    EXPECT_EQ(VFS::Version, version + 1);
    EXPECT_TRUE(StreamSaveAndLoad::LoadSaveFile(0));
    EXPECT_EQ(StreamSaveAndLoad::LoadSaveFile(1), nullptr);
    EXPECT_TRUE(Logged("Savefile not found /SaveFiles1.tph", engine::LogLevel::Error));
    // Deleting a slot that is already gone logs an error and leaves the version alone.
    StreamSaveAndLoad::DeleteSaveFile(1);
    EXPECT_TRUE(Logged("Savefile to delete not found /SaveFiles1.tph", engine::LogLevel::Error));
    EXPECT_EQ(VFS::Version, version + 1);
    // A slot file of zero bytes reads as none, without an error.
    log.Clear();
    PutFile("/SaveFiles1.tph", {});
    // An empty file and a missing one both give null; only the missing one is logged as an error.
    EXPECT_EQ(StreamSaveAndLoad::LoadSaveFile(1), nullptr);
    EXPECT_TRUE(Logged("Stream Length:0", engine::LogLevel::Info));
    EXPECT_TRUE(log.texts(engine::LogLevel::Error).empty());
}

TEST_F(SaveFiles, DamagedSlotFilesReadAsNone) {
    const Bytes good = Fixture("slot_full.bin");
    // Cut at every byte.
    for (std::size_t cut = 0; cut + 1 < good.size(); cut += (cut < 2000 ? 1 : 7)) {
        // Up to 2000 every cut is tried and after that every seventh. The stream ends in a closing
        // record, so even a late cut must give null and not a record with parts left out.
        PutFile("/SaveFiles0.tph", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)));
        EXPECT_EQ(StreamSaveAndLoad::LoadSaveFile(0), nullptr) << cut;
    }
    // The options file where a slot is expected, a 1 GiB string, a list larger than its items, a cycle.
    nrbf::Graph cyclic = nrbf::to_graph(savecontent::Full());
    nrbf::Object* jumps = std::get<nrbf::Object*>(*nrbf::find_member(*cyclic.root, "_jumpingBridges"));
    // The list's first item becomes the list itself, so a reader that follows references without a
    // check would never finish.
    jumps->items[0] = jumps;
    Bytes hugeString = StreamSaveAndLoad::SerializeSave(savecontent::Minimal());
    const auto at = std::search(hugeString.begin(), hugeString.end(), std::begin("Demo"), std::end("Demo") - 1);
    ASSERT_NE(at, hugeString.end());
    // Four bytes with only the continuation bit, then 4 at bit 28: 4 x 2^28 = 2^30. They take the
    // place of the single length byte 4 in front of the text.
    const std::uint8_t gib[5] = {0x80, 0x80, 0x80, 0x80, 0x04};
    hugeString.erase(at - 1);
    hugeString.insert(at - 1, gib, gib + 5);
    const std::pair<const char*, Bytes> bad[] = {
        {"another root", Fixture("options.bin")},
        {"cycle", nrbf::write_graph(cyclic)},
        {"1 GiB string", hugeString},
    };
    for (const auto& [name, bytes] : bad) {
        // Exactly one error is expected for each file, so those of the file before have to go
        // first.
        log.Clear();
        PutFile("/SaveFiles0.tph", bytes);
        EXPECT_EQ(StreamSaveAndLoad::LoadSaveFile(0), nullptr) << name;
        ASSERT_EQ(log.texts(engine::LogLevel::Error).size(), 1u) << name;
        // Only the start is compared; the reason after it depends on the kind of damage.
        EXPECT_TRUE(log.texts(engine::LogLevel::Error)[0].starts_with("Cannot read /SaveFiles0.tph: ")) << name;
    }
}

// ---- options -------------------------------------------------------------------------------------
TEST_F(SaveFiles, FirstLaunchTakesTheDefaultsAndWritesNothing) {
    OptionData options;
    // Set to something other than the default, so the check below shows that loading resets it.
    options.streamerMode = true;
    const auto version = VFS::Version;
    StreamSaveAndLoad::LoadOptionData(options);
    EXPECT_TRUE(Logged("Optionfile not found /OptionGlobal.tph. Will create a new one.", engine::LogLevel::Error));
    EXPECT_EQ(options.busVolume, std::vector<float>(5, 1.0f));
    EXPECT_EQ(options.currentLanguage, TranslationManager::SeekForSystemLanguage());
    EXPECT_FALSE(options.streamerMode);
    EXPECT_EQ(options.darkBGDialog.a, 0.0f);
    EXPECT_TRUE(options.holdForMemoryMove);
    EXPECT_FALSE(VFS::Exists("/OptionGlobal.tph"));
    EXPECT_EQ(VFS::Version, version);
}

TEST_F(SaveFiles, OptionsComeBackWithTheLevelAlwaysLow) {
    OptionData written;
    written.currentLanguage = TranslationManager::LangageEnum::de;
    // The file holds one number for this colour, its alpha: 0.75 comes back and the three 0.3 come
    // back as 0.
    written.darkBGDialog = engine::Color{0.3f, 0.3f, 0.3f, 0.75f};
    // Width and height are stored, the third number is not, so 60 is read back as 0.
    written.resolution = engine::Resolution{1280, 720, 60};
    // The level read is Low whatever was stored; Ultra makes that visible.
    written._graphicQuality = OptionData::GraphicLevel::Ultra;
    written.busVolume = {1.0f, 0.5f, 0.25f, 1.0f, 0.0f};
    written.binUnlock = {"a|b|c"};
    written.currentBinding = "{}";
    written.holdForMemoryMove = false;
    written.sensibilityMouseFPS = 0.9f;  // for the run only
    ASSERT_TRUE(StreamSaveAndLoad::SaveOptionData(written));
    OptionData read;
    std::vector<OptionData::GraphicLevel> events;
    // Added before loading, because loading raises the event, and does so once.
    read.GraphicQualityChanged.Add([&](OptionData::GraphicLevel l) { events.push_back(l); });
    StreamSaveAndLoad::LoadOptionData(read);
    EXPECT_EQ(events, std::vector<OptionData::GraphicLevel>{OptionData::GraphicLevel::Low});
    EXPECT_EQ(read.GraphicQuality(), OptionData::GraphicLevel::Low);
    EXPECT_EQ(read.currentLanguage, TranslationManager::LangageEnum::de);
    EXPECT_EQ(read.darkBGDialog, (engine::Color{0.0f, 0.0f, 0.0f, 0.75f}));
    EXPECT_EQ(read.resolution, (engine::Resolution{1280, 720, 0}));
    EXPECT_EQ(read.busVolume, written.busVolume);
    EXPECT_EQ(read.binUnlock, written.binUnlock);
    EXPECT_EQ(read.currentBinding, "{}");
    EXPECT_FALSE(read.holdForMemoryMove);
    // The changed 0.9 was not stored, so the new object still has its own 0.4.
    EXPECT_FLOAT_EQ(read.sensibilityMouseFPS, 0.4f);
    EXPECT_TRUE(log.texts(engine::LogLevel::Error).empty());
}

TEST_F(SaveFiles, UnusableOptionsTakeTheirDefaultsAndADamagedFileFallsBack) {
    OptionData::OptionSerializeData bad = savecontent::Options();
    // Each of these four is bad in its own way: a language out of range, a size of zero, a
    // resolution without its second number, and one volume where five are needed.
    bad.currentLanguage = 9;
    bad.dialogueSizeMultiplier = 0.0f;
    bad.resolution = {640};
    bad.busVolume = {0.5f};
    // Written straight into the file, so the bad values reach the loader as they are.
    PutFile("/OptionGlobal.tph", StreamSaveAndLoad::SerializeOptions(bad));
    OptionData read;
    StreamSaveAndLoad::LoadOptionData(read);
    EXPECT_EQ(read.currentLanguage, TranslationManager::SeekForSystemLanguage());
    EXPECT_EQ(read.dialogueSizeMultiplier, 1.0f);
    // The bad values are replaced one at a time: this one was usable and keeps its 1.25.
    EXPECT_FLOAT_EQ(read.fontSizeMultiplier, 1.25f);
    EXPECT_EQ(read.resolution.width, engine::Screen::width());
    EXPECT_EQ(read.busVolume, std::vector<float>(5, 1.0f));
    // A slot where the options should be, then a cut file: the missing-file defaults.
    const Bytes options = Fixture("options.bin");
    // The first file is sound but holds another kind of record, the second ends after 100 bytes.
    // Both are logged with the same line as a missing file.
    for (const Bytes& bytes : {Fixture("slot_minimal.bin"), Bytes(options.begin(), options.begin() + 100)}) {
        log.Clear();
        PutFile("/OptionGlobal.tph", bytes);
        OptionData o;
        StreamSaveAndLoad::LoadOptionData(o);
        EXPECT_TRUE(Logged("Optionfile not found /OptionGlobal.tph. Will create a new one.", engine::LogLevel::Error));
        EXPECT_FALSE(o.streamerMode);
    }
}

}  // namespace

namespace {

TEST(OptionsFile, SettingsChangedInAFrameAreWrittenOnceInTheNext) {
    engine::Engine eng;
    engine::LogCapture log;
    Durvik::Porting::VirtualFileSystem::Deserialize({});
    OptionData options;
    auto* facade = engine::Entity::Create("MenuOS")->AddComponent<OS_SaveAndScene>();
    facade->optionData = &options;
    // The component's first frame, with no save asked for; it must not write the options.
    eng.Step(0.016f);
    EXPECT_EQ(Durvik::Porting::VirtualFileSystem::Version, 0);
    // Three changes between two steps set the same flag, so they ask for a single write, which
    // takes the last value, 0.3.
    for (float alpha : {0.1f, 0.2f, 0.3f}) {
        options.darkBGDialog.a = alpha;
        facade->needOptionSave = true;
    }
    eng.Step(0.016f);
    // One more step after the write: a flag that was not cleared would raise the version to 2.
    eng.Step(0.016f);
    EXPECT_EQ(Durvik::Porting::VirtualFileSystem::Version, 1);
    EXPECT_EQ(log.texts(engine::LogLevel::Info), (std::vector<std::string>{"Found 0 save file.", "Save option."}));
    // Read from the stored file and not from the options in memory, so it shows which of the three
    // values was written.
    EXPECT_FLOAT_EQ(StreamSaveAndLoad::DeserializeOptions(
                        Durvik::Porting::VirtualFileSystem::files.Find("/OptionGlobal.tph")->Content())->darkBGDialog,
                    0.3f);
}

}  // namespace
