// Round trips through the binding, the deep copy, and the rules by which C++ values meet the
// stored form.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "tests/nrbf/fixture_io.hpp"
#include "tests/nrbf/graphs.hpp"

using namespace nrbf_test;

namespace {

// Neither member can express null, so this type shows what a stored null turns into when the C++
// side has no place for it.
struct Plain {
    std::string s;
    std::vector<std::int32_t> v;
};
// The same two members as Plain, but able to hold null. Its binding uses the same stored name, so
// a stream written from one type can be read as the other.
struct PlainNullable {
    std::optional<std::string> s;
    std::optional<std::vector<std::int32_t>> v;
};
// The arrays are held through shared_ptr so that a test can compare pointers and tell one shared
// array from two equal ones.
struct SharedArrays {
    std::shared_ptr<std::vector<std::int32_t>> a, b;
    std::shared_ptr<std::vector<std::shared_ptr<KindsNode>>> nodes, none;
};

}  // namespace

// A specialization of nrbf::Binding must sit in a namespace that encloses nrbf, so the unnamed
// namespace is closed before these and reopened after. They must also come before the first use
// that would instantiate the template for these types.
template <>
struct nrbf::Binding<SharedArrays> {
    static constexpr Kind kind = Kind::Class;
    static constexpr std::string_view name = "SharedArrays";
    static constexpr std::string_view library = kLib;
    static constexpr auto members() {
        return std::tuple{field("a", &SharedArrays::a), field("b", &SharedArrays::b),
                          field("nodes", &SharedArrays::nodes), field("none", &SharedArrays::none)};
    }
};

template <>
struct nrbf::Binding<Plain> {
    static constexpr Kind kind = Kind::Class;
    static constexpr std::string_view name = "Plain";
    static constexpr std::string_view library = kLib;
    static constexpr auto members() { return std::tuple{field("s", &Plain::s), field("v", &Plain::v)}; }
};
template <>
struct nrbf::Binding<PlainNullable> {
    static constexpr Kind kind = Kind::Class;
    // Deliberately the name that Binding<Plain> uses: PlainMembersReadNullAsEmpty writes with one
    // type and reads with the other.
    static constexpr std::string_view name = "Plain";
    static constexpr std::string_view library = kLib;
    static constexpr auto members() {
        return std::tuple{field("s", &PlainNullable::s), field("v", &PlainNullable::v)};
    }
};

namespace {

// Copies a save with 13 doors and compares pointers: two places that share an object in the
// original must share one in the copy, and that object must not be the original's.
TEST(NrbfDeepCopy, KeepsSharingInsideTheCopyAndNothingWithTheOriginal) {
    const SaveData original = make_save(16, 13, 20, 20);
    const auto copy = nrbf::deep_copy(original);
    ASSERT_TRUE(copy->_lastCheckpoint);
    EXPECT_NE(copy->_lastCheckpoint, original._lastCheckpoint);
    EXPECT_NE(copy->_failSafe, original._failSafe);
    EXPECT_EQ(copy->_failSafe, copy->_lastCheckpoint->failSafe);
    EXPECT_EQ((*copy->_listDoorMet)[0], (*copy->_lastCheckpoint->listDoorMet)[0]);
    // Doors 3 and 12 sit far apart in the list yet share one object, so the copy has to remember
    // what it has already built instead of copying at each mention.
    EXPECT_EQ((*copy->_listDoorMet)[3]->timeStamp.inkVariableAtEachChoice,
              (*copy->_listDoorMet)[12]->timeStamp.inkVariableAtEachChoice);
    EXPECT_NE((*copy->_listDoorMet)[3]->timeStamp.inkVariableAtEachChoice,
              (*original._listDoorMet)[3]->timeStamp.inkVariableAtEachChoice);
    // Equal bytes cover the members not compared above, and since the format writes references as
    // object ids, they also show that the pattern of sharing is the same.
    EXPECT_EQ(nrbf::serialize(*copy), nrbf::serialize(original));
    // Changing the copy leaves the original alone.
    (*copy->_listDoorMet)[0]->timeStamp.choiceTaken->push_back(5);
    EXPECT_EQ((*original._listDoorMet)[0]->timeStamp.choiceTaken->size(), 20u);
}

// Values at the edges of their types survive a round trip unchanged.
TEST(NrbfRoundTrip, EdgeValues) {
    // The edits capture nothing, so plain function pointers can hold them.
    struct Edit {
        const char* name;
        void (*apply)(KindsRecord&);
    };
    const Edit edits[] = {
        {"defaults", [](KindsRecord& r) { r = KindsRecord{}; }},
        {"extreme integers",
         [](KindsRecord& r) {
             // The minimum of a signed type has no positive counterpart and the largest u64 does
             // not fit in a signed 64-bit integer, so a codec that negates a value or passes it
             // through the wrong type changes it here.
             r.i8 = std::numeric_limits<std::int8_t>::min();
             r.i16 = std::numeric_limits<std::int16_t>::min();
             r.i32 = std::numeric_limits<std::int32_t>::min();
             r.i64 = std::numeric_limits<std::int64_t>::min();
             r.u64 = std::numeric_limits<std::uint64_t>::max();
         }},
        {"odd floats",
         [](KindsRecord& r) {
             r.f32 = -0.0f;
             r.f64 = std::numeric_limits<double>::infinity();
             r.floats = std::vector<float>{std::numeric_limits<float>::denorm_min(), -1e38f};
         }},
        {"chars across the UTF-8 lengths", [](KindsRecord& r) { r.letter = u'\uffee'; }},
        {"empty and long strings",
         [](KindsRecord& r) {
             r.text = "";
             // Each prefix byte carries seven bits of the length, so two bytes reach 16383 and
             // 70000 needs a third.
             r.alias = std::string(70000, 'x');  // a three-byte length prefix
             r.missing = "not missing";
         }},
        {"empty arrays and lists",
         [](KindsRecord& r) {
             r.ints = std::vector<std::int32_t>{};
             r.nodes = std::vector<std::shared_ptr<KindsNode>>{};
             r.listValues = list<KindsValue>();
             r.listNodes = list<std::shared_ptr<KindsNode>>();
         }},
        {"list exactly at capacity", [](KindsRecord& r) { r.listInts = list<std::int32_t>({1, 2, 3, 4}); }},
        {"a null list and dictionary",
         [](KindsRecord& r) {
             r.listStrings = nullptr;
             r.variables = nullptr;
         }},
        {"a boxed bool and a boxed null",
         [](KindsRecord& r) {
             r.boxed = true;
             (*r.variables)[0].second = Boxed{};
         }},
    };
    for (const Edit& e : edits) {
        // Each edit starts from a new record, so a null set by one case cannot leak into the next.
        KindsRecord r = make_kinds();
        e.apply(r);
        const auto bytes = nrbf::serialize(r);
        const auto back = nrbf::deserialize<KindsRecord>(bytes);
        // Matching bytes alone would miss a loss that the writer makes both times, so the checks
        // after this one compare members with the edited record itself.
        EXPECT_EQ(nrbf::serialize(*back), bytes) << e.name;
        EXPECT_EQ(back->i64, r.i64) << e.name;
        EXPECT_EQ(back->letter, r.letter) << e.name;
        // -0.0f == 0.0f is true, so only the sign bit shows that a negative zero survived.
        EXPECT_EQ(std::signbit(back->f32), std::signbit(r.f32)) << e.name;
        EXPECT_EQ(back->alias, r.alias) << e.name;
        EXPECT_EQ(back->floats, r.floats) << e.name;
        // Compares presence first, because the dictionary case sets the pointer to null and the
        // contents may be dereferenced only when there are some.
        EXPECT_EQ(static_cast<bool>(back->variables), static_cast<bool>(r.variables)) << e.name;
        if (r.variables) {
            EXPECT_EQ(*back->variables, *r.variables) << e.name;
        }
        EXPECT_EQ(back->boxed, r.boxed) << e.name;
    }
}

TEST(NrbfRoundTrip, PlainMembersReadNullAsEmpty) {
    // Both members of a default PlainNullable are empty optionals, so the stream holds two nulls.
    const auto bytes = nrbf::serialize(PlainNullable{});
    const auto plain = nrbf::deserialize<Plain>(bytes);
    EXPECT_EQ(plain->s, "");
    EXPECT_TRUE(plain->v.empty());
    // A plain member is never null when written.
    const auto back = nrbf::deserialize<PlainNullable>(nrbf::serialize(*plain));
    // An empty optional never equals a value, so these two comparisons also prove that the members
    // came back present: a null that passes through Plain turns into an empty string and an empty
    // array.
    EXPECT_EQ(back->s, "");
    EXPECT_EQ(back->v, std::vector<std::int32_t>{});
}

TEST(NrbfRoundTrip, ArraysHeldSharedKeepIdentity) {
    SharedArrays s;
    s.a = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2});
    // Two members name one array, and below one node fills two slots of another, which covers
    // identity for the container and for its elements.
    s.b = s.a;
    auto node = std::make_shared<KindsNode>(KindsNode{4, "n", nullptr});
    s.nodes = std::make_shared<std::vector<std::shared_ptr<KindsNode>>>(
        std::vector<std::shared_ptr<KindsNode>>{node, node, nullptr});
    const auto back = nrbf::deep_copy(s);
    ASSERT_TRUE(back->a);
    // Compares the pointers, not the contents; two separate copies of {1, 2} would fail here.
    EXPECT_EQ(back->a, back->b);
    EXPECT_EQ(*back->a, *s.a);
    EXPECT_EQ((*back->nodes)[0], (*back->nodes)[1]);
    EXPECT_FALSE((*back->nodes)[2]);
    EXPECT_FALSE(back->none);
}

TEST(NrbfRoundTrip, WriterRefusesALoneSurrogate) {
    KindsRecord r = make_kinds();
    // 0xD800 is half of a surrogate pair and has no UTF-8 encoding of its own, so the writer must
    // throw instead of emitting a broken character.
    r.letter = u'\xd800';
    EXPECT_THROW(nrbf::serialize(r), nrbf::Error);
}

// The reader nests records only so deep, but a chain of references costs no nesting there; the
// binding bounds it as it builds the C++ objects.
TEST(NrbfLimits, LongReferenceChainIsBoundedWhenBound) {
    nrbf::Graph g;
    const auto& info = nrbf::detail::MembersCodec<KindsNode>::info_ptr();
    nrbf::Object* next = nullptr;
    // Builds the chain from its tail: each new object points at the one made before it, so the
    // first has a null link and the last, with i = 9999, becomes the root.
    for (int i = 0; i < 10000; ++i) {
        nrbf::Object* o = g.make_class(info, false);
        // Members are positional and must follow the order of the class layout, with the link
        // last.
        o->members = {nrbf::Primitive{i}, nrbf::Null{}, next ? nrbf::Value{next} : nrbf::Value{nrbf::Null{}}};
        next = o;
    }
    g.root = next;
    const auto bytes = nrbf::write_graph(g);
    EXPECT_NO_THROW(nrbf::read_graph(bytes));
    try {
        nrbf::deserialize<KindsNode>(bytes);
        FAIL();
    } catch (const nrbf::Error& e) {
        // Checks the message as well as the type, since any other nrbf::Error would also land in
        // this handler.
        EXPECT_NE(std::string(e.what()).find("objects nested deeper than 64"), std::string::npos) << e.what();
    }
    nrbf::Limits tight;
    // The chain in deep.bin is 40 nodes long, so it breaks a limit of 16 but fits within the
    // default of 64.
    tight.max_depth = 16;
    EXPECT_THROW(nrbf::deserialize<KindsRecord>(fixture("deep.bin"), tight), nrbf::Error);
    EXPECT_NO_THROW(nrbf::deserialize<KindsRecord>(fixture("deep.bin")));
}

TEST(NrbfLimits, StreamSizeLimit) {
    nrbf::Limits small;
    // The fixture is longer than 100 bytes, so the read must throw.
    small.max_bytes = 100;
    EXPECT_THROW(nrbf::read_graph(fixture("options.bin"), small), nrbf::Error);
}

}  // namespace

namespace {

// Graphs built by hand can be wrong in ways no stream from the binding is; the writer says so
// instead of writing something unreadable.
TEST(NrbfWriter, RefusesGraphsItCannotWrite) {
    // Static because make_array takes its address, and so that the lambdas can use it without
    // capturing it.
    static const nrbf::TypeRef kInt = nrbf::TypeRef::of(nrbf::PrimitiveType::Int32);
    // Makes a class "C" with a single member "m" of the given declared type. Only the declaration
    // is fixed here, so a case can then store a value that contradicts it.
    const auto one_member = [](nrbf::TypeRef type) {
        auto c = std::make_shared<nrbf::ClassInfo>();
        c->name = "C";
        c->library = std::string(kLib);
        c->member_names = {"m"};
        c->member_types = {std::move(type)};
        return c;
    };
    // The fault is a part of the expected message, searched for in what(), so the writer may add
    // details around it.
    struct Case {
        const char* name;
        std::function<void(nrbf::Graph&)> build;
        const char* fault;
    };
    const Case cases[] = {
        {"no root", [](nrbf::Graph&) {}, "graph has no root"},
        {"primitive of another type",
         [&](nrbf::Graph& g) {
             g.root = g.make_class(one_member(kInt), false);
             g.root->members = {nrbf::Primitive{true}};
         },
         "a Boolean in a slot declared Int32"},
        {"primitive in a class slot",
         [&](nrbf::Graph& g) {
             g.root = g.make_class(one_member(nrbf::TypeRef::user_class("C", std::string(kLib))), false);
             g.root->members = {nrbf::Primitive{1}};
         },
         "primitive in a slot of a non-object type"},
        {"value type that contains itself",
         [&](nrbf::Graph& g) {
             g.root = g.make_class(one_member(nrbf::TypeRef::user_class("C", std::string(kLib))), false);
             nrbf::Object* v = g.make_class(one_member(nrbf::TypeRef::user_class("C", std::string(kLib))), true);
             // A value type is written in place and not by reference, so one that holds itself
             // would never end; the writer's depth bound of 256 is what stops it.
             v->members = {v};
             g.root->members = {v};
         },
         "values nested deeper than 256"},
        {"array shorter than its length",
         [&](nrbf::Graph& g) {
             // Declares a length of 3 but supplies two items.
             g.root = g.make_array(&kInt, 3);
             g.root->items = {nrbf::Primitive{1}, nrbf::Primitive{2}};
         },
         "array whose lengths do not match its elements"},
    };
    for (const Case& c : cases) {
        // A new graph for each case, so that nothing built by an earlier one remains.
        nrbf::Graph g;
        c.build(g);
        try {
            nrbf::write_graph(g);
            // ADD_FAILURE does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": written";
        } catch (const nrbf::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

}  // namespace
