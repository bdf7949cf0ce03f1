// The direct writer and reader against the graph path and the files Mono's serializer wrote: the
// same bytes, the same records, and every stream the direct reader does not expect left to the graph
// reader.
#include <gtest/gtest.h>

#include <cstring>

#include "nrbf/typed.hpp"
#include "tests/nrbf/fixture_io.hpp"
#include "tests/nrbf/graphs.hpp"

using namespace nrbf_test;

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(NrbfTyped, WritesWhatTheGraphPathWrites) {
    EXPECT_EQ(nrbf::write_typed(make_kinds()), fixture("kinds.bin"));
    EXPECT_EQ(nrbf::write_typed(make_save(16, 3, 6, 4)), fixture("save_full.bin"));
    EXPECT_EQ(nrbf::write_typed(make_minimal_save()), fixture("save_minimal.bin"));
    EXPECT_EQ(nrbf::write_typed(make_options()), fixture("options.bin"));
    EXPECT_EQ(nrbf::write_typed(make_save(16, 13, 200, 200)), nrbf::serialize(make_save(16, 13, 200, 200)));
    // Every member kind at its edges, the shapes the graph path handles specially among them.
    using Edit = void (*)(KindsRecord&);
    const std::pair<const char*, Edit> edits[] = {
        {"defaults", [](KindsRecord& r) { r = KindsRecord{}; }},
        {"chars of one to three bytes", [](KindsRecord& r) { r.letter = u'\u07ff'; }},
        {"long strings", [](KindsRecord& r) { r.alias = std::string(70000, 'x'); }},
        {"more than 255 nulls in a row",
         [](KindsRecord& r) { r.strings = std::vector<std::optional<std::string>>(300); }},
        {"empty arrays", [](KindsRecord& r) { r.ints = std::vector<std::int32_t>{}; }},
        {"an empty dictionary before a full one",
         [](KindsRecord& r) {
             r.snapshots->insert(r.snapshots->begin(), std::make_shared<Snapshot>());
             r.variables = std::make_shared<Snapshot>();
         }},
        {"a node chain", [](KindsRecord& r) { r.node->next = std::make_shared<KindsNode>(KindsNode{9, "", r.node}); }},
        {"a list at capacity", [](KindsRecord& r) { r.listInts = list<std::int32_t>({1, 2, 3, 4}); }},
    };
    for (const auto& [name, edit] : edits) {
        KindsRecord r = make_kinds();
        edit(r);
        EXPECT_EQ(nrbf::write_typed(r), nrbf::serialize(r)) << name;
        // The chain points back at its first node: cut it, or the two nodes keep each other.
        if (r.node) r.node->next.reset();
    }
}

TEST(NrbfTyped, ReadsWhatMonoWroteIntoTheSameRecords) {
    for (const char* name : {"save_full.bin", "save_minimal.bin"}) {
        const Bytes mono = fixture(name);
        const auto direct = nrbf::read_typed<SaveData>(mono);
        ASSERT_TRUE(direct) << name;
        EXPECT_EQ(nrbf::serialize(*direct), mono) << name;
    }
    const Bytes options = fixture("options.bin");
    const auto direct = nrbf::read_typed<OptionSerializeData>(options);
    ASSERT_TRUE(direct);
    EXPECT_EQ(nrbf::serialize(*direct), options);
    EXPECT_EQ(direct->binUnlock, nrbf::deserialize<OptionSerializeData>(options)->binUnlock);
    // A root of another type is not guessed at.
    EXPECT_EQ(nrbf::read_typed<SaveData>(options), nullptr);
    EXPECT_THROW(nrbf::load<SaveData>(options), nrbf::Error);
}

// Untyped class records, cuts, and every limit: the direct reader declines, load() reads what the
// graph reader reads and throws what it throws.
TEST(NrbfTyped, DeclinesWhatItDoesNotExpect) {
    const SaveData save = make_save(16, 3, 6, 4);
    const Bytes bytes = nrbf::serialize(save);
    const Bytes untyped = nrbf::write_graph(nrbf::to_graph(save), {.member_types = false});
    EXPECT_EQ(nrbf::read_typed<SaveData>(untyped), nullptr);
    EXPECT_EQ(nrbf::serialize(*nrbf::load<SaveData>(untyped)), bytes);
    for (std::size_t cut = 0; cut + 1 < bytes.size(); ++cut) {
        const std::span<const std::uint8_t> part(bytes.data(), cut);
        EXPECT_EQ(nrbf::read_typed<SaveData>(part), nullptr) << cut;
        EXPECT_THROW(nrbf::load<SaveData>(part), nrbf::Error) << cut;
    }
    struct Limit {
        const char* name;
        nrbf::Limits limits;
    };
    const Limit limits[] = {
        {"bytes", {.max_bytes = bytes.size() - 1}},
        {"depth", {.max_depth = 2}},
        {"objects", {.max_objects = 20}},
        {"items", {.max_items = 20}},
    };
    for (const auto& [name, l] : limits) {
        EXPECT_EQ(nrbf::read_typed<SaveData>(bytes, l), nullptr) << name;
        EXPECT_THROW(nrbf::load<SaveData>(bytes, l), nrbf::Error) << name;
    }
    // A list that claims more elements than its items array holds.
    nrbf::Graph g = nrbf::to_graph(save);
    const nrbf::Object* doors = std::get<nrbf::Object*>(*nrbf::find_member(*g.root, "_listDoorMet"));
    const nrbf::Object* door = std::get<nrbf::Object*>(doors->items[0]);
    const nrbf::Object* stamp = std::get<nrbf::Object*>(*nrbf::find_member(*door, "timeStamp"));
    auto* choices = std::get<nrbf::Object*>(*nrbf::find_member(*stamp, "choiceTaken"));
    choices->members[1] = nrbf::Primitive{std::int32_t{100}};
    const Bytes overlong = nrbf::write_graph(g);
    EXPECT_EQ(nrbf::read_typed<SaveData>(overlong), nullptr);
    EXPECT_THROW(nrbf::load<SaveData>(overlong), nrbf::Error);
    // A 1 GiB string length, and an array whose count runs past the end of the stream.
    const auto at = std::search(bytes.begin(), bytes.end(), std::begin("Keeper"), std::end("Keeper") - 1);
    ASSERT_NE(at, bytes.end());
    Bytes huge(bytes.begin(), at - 1);
    for (std::uint8_t b : {0x80, 0x80, 0x80, 0x80, 0x04}) huge.push_back(b);
    huge.insert(huge.end(), at, bytes.end());
    EXPECT_EQ(nrbf::read_typed<SaveData>(huge), nullptr);
    EXPECT_THROW(nrbf::load<SaveData>(huge), nrbf::Error);
    // The first array of int32 or float: record type 15, id, length, element type 8 or 11.
    Bytes counted = bytes;
    std::size_t array = 0;
    for (std::size_t i = 17; i + 10 < counted.size() && !array; ++i) {
        std::int32_t length;
        std::memcpy(&length, &counted[i + 5], 4);
        if (counted[i] == 15 && (counted[i + 9] == 8 || counted[i + 9] == 11) && length > 0 && length < 64) array = i;
    }
    ASSERT_NE(array, 0u);
    const std::int32_t past = INT32_MAX;
    std::memcpy(&counted[array + 5], &past, 4);
    EXPECT_EQ(nrbf::read_typed<SaveData>(counted), nullptr);
    EXPECT_THROW(nrbf::load<SaveData>(counted), nrbf::Error);
}

}  // namespace
