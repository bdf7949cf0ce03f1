// Streams written by Mono's BinaryFormatter (tools/nrbf-fixtures): read into the expected graph,
// and the same graph built in C++ written back byte for byte.
#include <gtest/gtest.h>

#include "tests/nrbf/fixture_io.hpp"
#include "tests/nrbf/graphs.hpp"

using namespace nrbf_test;

namespace {

// Takes a fixture's file name as its parameter, so each stream is reported as a test of its own.
class NrbfEveryFixture : public ::testing::TestWithParam<const char*> {};

// The generic graph keeps everything the writer needs: reading then writing gives the stream back.
TEST_P(NrbfEveryFixture, GenericGraphWritesTheSameBytes) {
    const auto bytes = fixture(GetParam());
    // The resolver supplies member types from the binding for records that omit them. Only
    // kinds_untyped.bin depends on it here; reading that stream without a resolver throws.
    const nrbf::Graph g = nrbf::read_graph(bytes, {}, nrbf::resolver_for<KindsRecord>());
    if (std::string(GetParam()) == "kinds_untyped.bin") {
        // Written with member types left out.
        EXPECT_EQ(nrbf::write_graph(g, {.member_types = false}), bytes);
        // Writing the same graph with types gives the other fixture, which shows that the types
        // filled in by the resolver are the ones the typed stream spells out.
        EXPECT_EQ(nrbf::write_graph(g), fixture("kinds.bin"));
    } else {
        EXPECT_EQ(nrbf::write_graph(g), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Mono, NrbfEveryFixture, ::testing::ValuesIn(kFixtures),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // extension is cut off: "kinds.bin" becomes "kinds".
                             std::string n = info.param;
                             return n.substr(0, n.find('.'));
                         });

// Building the graph in C++ from scratch must give exactly the reference serializer's bytes.
TEST(NrbfWriter, MatchesTheReferenceSerializer) {
    // Comparing bytes is stricter than comparing values: object ids, record order and null runs
    // must agree too.
    EXPECT_EQ(nrbf::serialize(make_kinds()), fixture("kinds.bin"));
    // The arguments fix the sizes: 16 screenplay lines, 3 doors and 6 choices per door, which
    // SaveSlotKeepsSharedObjects counts again when it reads this fixture.
    EXPECT_EQ(nrbf::serialize(make_save(16, 3, 6, 4)), fixture("save_full.bin"));
    EXPECT_EQ(nrbf::serialize(make_minimal_save()), fixture("save_minimal.bin"));
    EXPECT_EQ(nrbf::serialize(make_options()), fixture("options.bin"));
    EXPECT_EQ(nrbf::write_graph(nrbf::to_graph(make_kinds()), {.member_types = false}), fixture("kinds_untyped.bin"));
}

// At a real slot's size: hundreds of dictionaries grown past several bucket counts, thousands of ids.
TEST(NrbfWriter, MatchesAtSaveSlotSize) {
    const auto bytes = fixture("save_large.bin");
    EXPECT_EQ(nrbf::serialize(make_save(16, 13, 200, 200)), bytes);
    // Goes through the C++ objects instead of make_save, so it fails if reading loses any sharing,
    // order or null that the writer needs to reproduce the stream.
    EXPECT_EQ(nrbf::serialize(*nrbf::deserialize<SaveData>(bytes)), bytes);
}

// Reads the fixture and compares it with make_kinds, the same record that the writer test turns
// into these bytes, so reader and writer are held to one description.
TEST(NrbfReader, KindsFixtureGivesEveryMemberKind) {
    const auto r = nrbf::deserialize<KindsRecord>(fixture("kinds.bin"));
    const KindsRecord want = make_kinds();
    EXPECT_TRUE(r->flag);
    EXPECT_EQ(r->u8, want.u8);
    EXPECT_EQ(r->i8, want.i8);
    EXPECT_EQ(r->letter, want.letter);
    EXPECT_EQ(r->i16, want.i16);
    EXPECT_EQ(r->u16, want.u16);
    EXPECT_EQ(r->i32, want.i32);
    EXPECT_EQ(r->u32, want.u32);
    EXPECT_EQ(r->i64, want.i64);
    EXPECT_EQ(r->u64, want.u64);
    EXPECT_EQ(r->f32, want.f32);
    EXPECT_EQ(r->f64, want.f64);
    EXPECT_EQ(r->money, want.money);
    EXPECT_EQ(r->when, want.when);
    EXPECT_EQ(r->span, want.span);
    EXPECT_EQ(r->text, want.text);
    EXPECT_FALSE(r->missing.has_value());
    EXPECT_EQ(r->mode, KindsEnum::Last);
    EXPECT_EQ(r->inlineValue.label, "inline");
    EXPECT_EQ(r->inlineValue.mode, KindsEnum::Second);
    // Identity: two members naming one object, an array and a list holding it too.
    ASSERT_TRUE(r->node);
    // Pointer equality: the two members must be one object, not two with equal contents.
    EXPECT_EQ(r->node, r->sameNode);
    EXPECT_FALSE(r->noNode);
    // Fatal on a mismatch, because the lines below index into the array.
    ASSERT_EQ(r->nodes->size(), 4u);
    EXPECT_EQ((*r->nodes)[0], r->node);
    // The third node links back to the first, and the list then holds that third node, so identity
    // has to carry across a member, an array, a link and a list.
    EXPECT_EQ((*r->nodes)[2]->next, r->node);
    EXPECT_EQ((*r->listNodes)[0], (*r->nodes)[2]);
    EXPECT_FALSE((*r->listNodes)[1]);
    EXPECT_EQ(r->strings, want.strings);
    EXPECT_EQ(r->jagged, want.jagged);
    // Lists come back at their size, not their capacity.
    EXPECT_EQ(*r->listInts, *want.listInts);
    EXPECT_EQ(*r->listStrings, *want.listStrings);
    ASSERT_EQ(r->listValues->size(), 1u);
    EXPECT_EQ((*r->listValues)[0].label, "five");
    ASSERT_EQ(r->snapshots->size(), 3u);
    // The first and last snapshots are one dictionary, with an empty one between them.
    EXPECT_EQ((*r->snapshots)[0], (*r->snapshots)[2]);
    EXPECT_TRUE((*r->snapshots)[1]->empty());
    EXPECT_EQ(*r->variables, *want.variables);
    EXPECT_TRUE(r->emptyList->empty());
    EXPECT_EQ(r->boxed, Boxed{77});
    EXPECT_EQ(r->transientCount, 0);
}

TEST(NrbfReader, RecordsWithoutMemberTypesReadThroughTheBinding) {
    const auto typed = nrbf::deserialize<KindsRecord>(fixture("kinds.bin"));
    const auto untyped = nrbf::deserialize<KindsRecord>(fixture("kinds_untyped.bin"));
    // Serializing both records compares all their bound members at once, sharing included.
    EXPECT_EQ(nrbf::serialize(*untyped), nrbf::serialize(*typed));
    // Without a binding those records cannot be decoded.
    EXPECT_THROW(nrbf::read_graph(fixture("kinds_untyped.bin")), nrbf::Error);
}

TEST(NrbfReader, SaveSlotKeepsSharedObjects) {
    const auto s = nrbf::deserialize<SaveData>(fixture("save_full.bin"));
    // Stops here if either pointer is null, since the next lines dereference them.
    ASSERT_TRUE(s->_lastCheckpoint && s->_failSafe);
    EXPECT_EQ(s->_failSafe, s->_lastCheckpoint->failSafe);
    // The checkpoint's own list holds the same door object as the save's list, while its second
    // slot is null.
    EXPECT_EQ((*s->_listDoorMet)[0], (*s->_lastCheckpoint->listDoorMet)[0]);
    EXPECT_FALSE((*s->_lastCheckpoint->listDoorMet)[1]);
    const auto& doors = *s->_listDoorMet;
    ASSERT_EQ(doors.size(), 3u);
    // Two doors share one set of ink variables, although each has a time stamp of its own.
    EXPECT_EQ(doors[0]->timeStamp.inkVariableAtEachChoice, doors[1]->timeStamp.inkVariableAtEachChoice);
    EXPECT_FALSE(doors[0]->timeStamp.camInfo);
    ASSERT_TRUE(doors[1]->timeStamp.camInfo);
    EXPECT_EQ(doors[1]->timeStamp.camInfo->index, 3);
    EXPECT_EQ(doors[2]->id, KeyThough::Letter);
    EXPECT_EQ(*doors[2]->timeStamp.choiceTaken, (nrbf::List<std::int32_t>{0, 1, -1, 0, 1, -1}));
    EXPECT_EQ(s->_screenplayText->size(), 16u);
    EXPECT_EQ((*s->_screenplayText)[15].textID, "line_15");
    EXPECT_FALSE(s->_outro_ink_name.has_value());
    // 8, 9.25 and 0.5 are exact in binary, so comparing them with == is sound.
    EXPECT_EQ((*s->_jumpingBridges)[1], (std::vector<float>{8, 9.25f}));
    EXPECT_EQ((*s->_lastCheckpoint->_soundSave->paramMemList)[1].currentValue, 0.5f);
    const auto& rec = s->_lastCheckpoint->timeStamp.reconstructor->reconstructorList;
    EXPECT_EQ((*(*rec)[0].reconstructorValue)[0], "calm");
}

TEST(NrbfReader, OptionsAndMinimalSave) {
    const auto o = nrbf::deserialize<OptionSerializeData>(fixture("options.bin"));
    EXPECT_EQ(o->resolution, (std::vector<std::int32_t>{1920, 1080}));
    EXPECT_EQ(o->busVolume->size(), 5u);
    // A stored null must come back as an empty optional, which is distinct from an empty string.
    // The minimal save checks the same for a null object and a null list.
    EXPECT_FALSE(o->currentBinding.has_value());
    EXPECT_EQ((*o->binUnlock)[1], "map|icons/map|images/map");
    const auto m = nrbf::deserialize<SaveData>(fixture("save_minimal.bin"));
    EXPECT_EQ(m->id, "Empty");
    EXPECT_FALSE(m->_lastCheckpoint);
    EXPECT_FALSE(m->_listDoorMet.has_value());
}

// The format stores nulls in a row as a count, so a miscounted run would shift every element after
// it. Checking all 600 slots catches that.
TEST(NrbfReader, RunsOfNullsLandAtTheirIndices) {
    const auto r = nrbf::deserialize<KindsRecord>(fixture("nulls.bin"));
    const auto& nodes = *r->nodes;
    ASSERT_EQ(nodes.size(), 600u);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The gaps give runs of different lengths: 5 to 259 is 255 nulls, the most a one-byte
        // count can hold, and 261 to 598 is 338, which needs the wider count.
        const bool set = i == 1 || i == 4 || i == 260 || i == 599;
        EXPECT_EQ(static_cast<bool>(nodes[i]), set) << i;
    }
    // The set slots hold only two distinct objects, each named again after a long run, so
    // references must still resolve past it.
    EXPECT_EQ(nodes[1], nodes[260]);
    EXPECT_EQ(nodes[4], nodes[599]);
    ASSERT_EQ(r->strings->size(), 300u);
    EXPECT_EQ((*r->strings)[299], "x");
    EXPECT_FALSE((*r->strings)[298].has_value());
}

TEST(NrbfReader, DictionariesOfEverySize) {
    const auto r = nrbf::deserialize<KindsRecord>(fixture("dicts.bin"));
    // A .NET dictionary grows through bucket counts such as 3, 7 and 17, so the pairs 3 and 4, 7
    // and 8, 17 and 18 lie on either side of a resize.
    const int sizes[] = {0, 1, 3, 4, 7, 8, 17, 18, 40, 100, 200};
    ASSERT_EQ(r->snapshots->size(), std::size(sizes));
    // Compares contents through the pointers, since each expected snapshot is built anew.
    for (std::size_t i = 0; i < std::size(sizes); ++i) EXPECT_EQ(*(*r->snapshots)[i], *make_snapshot(sizes[i]));
}

TEST(NrbfReader, DeepChainAndCycles) {
    const auto deep = nrbf::deserialize<KindsRecord>(fixture("deep.bin"));
    int length = 0;
    // Counts the nodes by following the links until null; 40 stays below the default depth limit
    // of 64.
    for (auto n = deep->node; n; n = n->next) ++length;
    EXPECT_EQ(length, 40);

    // A reference cycle is a valid graph, but shared ownership cannot hold one.
    const nrbf::Graph g = nrbf::read_graph(fixture("cycle.bin"));
    // The generic graph links objects by plain pointers, so it can hold the loop: the first node
    // leads to the second, and the second back to the first.
    const nrbf::Object* first = std::get<nrbf::Object*>(*nrbf::find_member(*g.root, "node"));
    const nrbf::Object* second = std::get<nrbf::Object*>(*nrbf::find_member(*first, "next"));
    EXPECT_EQ(std::get<nrbf::Object*>(*nrbf::find_member(*second, "next")), first);
    try {
        nrbf::deserialize<KindsRecord>(fixture("cycle.bin"));
        FAIL() << "cycle accepted";
    } catch (const nrbf::Error& e) {
        // Looks for the cycle message, because the depth limit also throws nrbf::Error and would
        // otherwise pass for cycle detection.
        EXPECT_NE(std::string(e.what()).find("reference cycle"), std::string::npos) << e.what();
    }
}

TEST(NrbfReader, ArrayShapesOfTheGenericGraph) {
    const nrbf::Graph g = nrbf::read_graph(fixture("arrays.bin"));
    ASSERT_EQ(g.root->kind, nrbf::Object::Kind::Array);
    const auto& items = g.root->items;
    ASSERT_EQ(items.size(), 12u);
    // Items of a rectangular array lie flat, at row * 3 + column for lengths 2 and 3, so [1,2] is
    // item 1 * 3 + 2 = 5.
    const nrbf::Object* grid = std::get<nrbf::Object*>(items[0]);
    EXPECT_EQ(grid->array.shape, nrbf::ArrayShape::Rectangular);
    EXPECT_EQ(std::vector<std::int32_t>(grid->array.lengths.begin(), grid->array.lengths.end()), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(std::get<nrbf::Primitive>(grid->items[5]), nrbf::Primitive{9});   // [1,2], row-major
    EXPECT_EQ(std::get<nrbf::Primitive>(grid->items[1]), nrbf::Primitive{-4});  // [0,1]
    const nrbf::Object* offset = std::get<nrbf::Object*>(items[2]);
    EXPECT_EQ(offset->array.shape, nrbf::ArrayShape::SingleOffset);
    // The lower bound does not shift the storage: items still count from zero, so items[1] is the
    // element with index 6.
    EXPECT_EQ(offset->array.lower_bounds[0], 5);
    EXPECT_EQ(std::get<nrbf::Primitive>(offset->items[1]), nrbf::Primitive{2.5});
    const nrbf::Object* roff = std::get<nrbf::Object*>(items[3]);
    EXPECT_EQ(roff->array.shape, nrbf::ArrayShape::RectangularOffset);
    // The columns start at -1, so column 0 is the second one, and in the first row, numbered 1, it
    // lands at item 1.
    EXPECT_EQ(std::vector<std::int32_t>(roff->array.lower_bounds.begin(), roff->array.lower_bounds.end()), (std::vector<std::int32_t>{1, -1}));
    EXPECT_EQ(std::get<nrbf::Object*>(roff->items[1])->text, "z");  // [1,0] counted from the bounds
    // Boxed values in an object array: a struct by reference, primitives typed in place.
    EXPECT_EQ(std::get<nrbf::Object*>(items[4])->cls->name, "KindsValue");
    EXPECT_EQ(std::get<nrbf::Primitive>(items[5]), nrbf::Primitive{5});
    EXPECT_TRUE(std::holds_alternative<nrbf::Null>(items[7]));
    // A boxed enum keeps its type by being an object with a class, unlike the boxed int above,
    // which is a bare primitive.
    EXPECT_EQ(std::get<nrbf::Object*>(items[9])->cls->name, "KindsEnum");
    EXPECT_EQ(std::get<nrbf::Primitive>(items[11]), nrbf::Primitive{u'x'});
}

}  // namespace
