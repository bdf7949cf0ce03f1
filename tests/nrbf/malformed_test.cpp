// Hostile and damaged streams: every one must end in nrbf::Error naming the fault, never a crash,
// a hang or a large allocation.
#include <gtest/gtest.h>

#include <random>

#include "tests/nrbf/fixture_io.hpp"
#include "tests/nrbf/graphs.hpp"

using namespace nrbf_test;

namespace {

// Little stream builder for hand-made records.
struct Bytes {
    // Each call appends and returns *this, so one chained expression spells a stream in order;
    // reading .b at its end copies the bytes out before the temporary builder is destroyed.
    std::vector<std::uint8_t> b;
    Bytes& u8(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Bytes& i32(std::int32_t v) {
        // Lowest byte first, as the format stores integers. The cast to unsigned makes the shifts
        // well defined for negative values: 1000 gives e8 03 00 00 and -1 gives four ff bytes.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& str(const std::string& s) {
        // Writes a one-byte length, which is right only up to 127 bytes: the format keeps seven
        // length bits per byte and uses the top bit to announce another. The longest text passed
        // here, kLib, has 70 bytes.
        u8(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& header(std::int32_t root = 1, std::int32_t major = 1) { return u8(0).i32(root).i32(-1).i32(major).i32(0); }
    Bytes& lib(std::int32_t id = 2) { return u8(12).i32(id).str("L"); }
    // ClassWithMembersAndTypes of class name with one member "m" of the given binary type + info.
    Bytes& one_member_class(std::int32_t id, const std::string& name, std::uint8_t type) {
        // Stops after the member's type byte. The caller must add the extra type information, if
        // that type has some, then the library id and the member's value. Type 4 takes a class
        // name and its library id first, which is why str("C").i32(2).i32(2) follows it; types 1
        // and 2 take nothing extra.
        return u8(5).i32(id).str(name).i32(1).str("m").u8(type);
    }
    Bytes& end() { return u8(11); }
};

// fault is a fragment the error message must contain, so a case passes only when the reader stops
// for the intended reason.
struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* fault;
};

std::vector<Case> cases() {
    std::vector<Case> c;
    c.push_back({"empty stream", {}, "needs 1 bytes"});
    c.push_back({"wrong version", Bytes().header(1, 2).end().b, "unsupported format version 2.0"});
    c.push_back({"unknown record type", Bytes().header().u8(0x20).b, "unknown record type 32"});
    c.push_back({"value at top level", Bytes().header().u8(10).end().b, "ObjectNull record where a top-level"});
    c.push_back({"string past the end", Bytes().header().u8(6).i32(1).u8(50).u8('a').b, "runs past the end"});
    // Five length bytes with the continuation bit set, then a sixth: a 32-bit length needs at most
    // five groups of seven bits.
    c.push_back({"length prefix too long", Bytes().header().u8(6).i32(1).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(1).b,
                 "longer than five bytes"});
    // 1000 Int32 values need 4000 bytes and four are left, so the count can be refused before
    // anything is allocated for it.
    c.push_back({"primitive array larger than the data", Bytes().header().u8(15).i32(1).i32(1000).u8(8).i32(1).b,
                 "array of 1000 Int32 values larger than the 4 bytes left"});
    // The five bytes of a null-run record can stand for two billion elements, so comparing the
    // length with the bytes left does not bound an object array; the element limit does.
    c.push_back({"object array beyond the element limit", Bytes().header().u8(16).i32(1).i32(0x7fffffff).u8(14).i32(0x7fffffff).b,
                 "array of more than"});
    // Each array is under the limit alone. Together they have 524288 + 524289 = 1048577 elements,
    // one more than allowed, so this case needs a limit that counts across the whole stream.
    c.push_back({"null run beyond the element limit",
                 Bytes().header().u8(16).i32(1).i32(1 << 19).u8(14).i32(1 << 19).u8(16).i32(2).i32((1 << 19) + 1).b,
                 "more than 1048576 array elements"});
    c.push_back({"negative array length", Bytes().header().u8(15).i32(1).i32(-1).u8(8).b, "negative array length -1"});
    c.push_back({"null run past the array", Bytes().header().u8(16).i32(1).i32(2).u8(13).u8(5).end().b,
                 "run of 5 nulls past the end"});
    c.push_back({"member count larger than the data", Bytes().header().u8(5).i32(1).str("C").i32(1000000).b,
                 "member count 1000000 larger"});
    c.push_back({"unknown member type", Bytes().header().lib().one_member_class(1, "C", 9).b, "unknown member type 9"});
    c.push_back({"unknown primitive type", Bytes().header().u8(15).i32(1).i32(1).u8(4).u8(0).b, "unknown primitive type 4"});
    c.push_back({"boolean out of range", Bytes().header().u8(15).i32(1).i32(1).u8(1).u8(2).end().b, "boolean byte 2"});
    c.push_back({"bad decimal", Bytes().header().u8(15).i32(1).i32(1).u8(5).str("1e5").end().b, "decimal text"});
    c.push_back({"undeclared library", Bytes().header().u8(5).i32(1).str("C").i32(0).i32(9).end().b,
                 "library id 9 was never declared"});
    c.push_back({"library declared twice", Bytes().header().lib().lib().b, "library id 2 declared twice"});
    // Record type 1 reuses the layout of an earlier class record by its id, and no record 3 came
    // before.
    c.push_back({"unknown class layout", Bytes().header().u8(1).i32(1).i32(3).end().b, "metadata id 3, not seen before"});
    c.push_back({"root names no record", Bytes().header(5).u8(6).i32(1).str("a").end().b, "root id 5 names no record"});
    c.push_back({"reference to a missing id",
                 Bytes().header().lib().one_member_class(1, "C", 4).str("C").i32(2).i32(2).u8(9).i32(7).end().b,
                 "reference to id 7, which no record has"});
    // Two strings carry id 3, so the reference has no single target. Without a reference a
    // repeated id is accepted, as OddButValidStreamsRead shows.
    c.push_back({"reference to a repeated id",
                 Bytes().header().lib().one_member_class(1, "C", 1).i32(2).u8(9).i32(3).u8(6).i32(3).str("a").u8(6).i32(3).str("b").end().b,
                 "reference to id 3, which several records have"});
    // A value type whose member points back at itself: an endless value.
    c.push_back({"cycle through a value type",
                 Bytes().header().lib().one_member_class(1, "R", 2).i32(2)
                     .one_member_class(-5, "V", 2).i32(2).u8(9).i32(-5).end().b,
                 "reference to id -5, which no record has (values written in place"});
    c.push_back({"null run in a class member", Bytes().header().lib().one_member_class(1, "C", 2).i32(2).u8(13).u8(2).end().b,
                 "ObjectNullMultiple256 outside an array"});
    c.push_back({"boxed primitive in a class slot",
                 Bytes().header().lib().one_member_class(1, "C", 4).str("C").i32(2).i32(2).u8(8).u8(8).i32(1).end().b,
                 "boxed primitive in a slot of a non-object type"});
    {
        // Each value holds the next, in place, far deeper than the limit.
        Bytes d;
        d.header().lib().one_member_class(1, "D", 2).i32(2);
        // Each nine-byte record reuses layout 1 and opens inside the member of the one before it.
        // The ids run from -2 to -5001, all distinct, so that a repeated id cannot be the fault
        // found.
        for (int i = 0; i < 5000; ++i) d.u8(1).i32(-2 - i).i32(1);
        d.u8(10);
        c.push_back({"depth bomb", d.end().b, "records nested deeper than 64"});
    }
    return c;
}

TEST(NrbfMalformed, EachInputEndsInACleanError) {
    for (const Case& c : cases()) {
        try {
            nrbf::read_graph(c.bytes);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const nrbf::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.name << ": " << e.what();
            EXPECT_TRUE(e.has_offset()) << c.name;
            // Equality is allowed because a fault may lie at the end of the data; for the empty
            // stream both sides are 0.
            EXPECT_LE(e.offset(), c.bytes.size()) << c.name;
        }
    }
}

// What the format allows must still read: an id used twice by records nobody refers to, a
// reference before its record, a library declared in the middle of a record's values.
TEST(NrbfMalformed, OddButValidStreamsRead) {
    // The first string with id 5 fills the member, the second stands at top level, and no
    // reference asks for either.
    const auto repeated = Bytes().header().lib().one_member_class(1, "C", 2).i32(2).u8(6).i32(5).str("a")
                              .u8(6).i32(5).str("b").end().b;
    EXPECT_NO_THROW(nrbf::read_graph(repeated));

    const auto forward = Bytes().header().lib().one_member_class(1, "C", 2).i32(2).u8(9).i32(3)
                             .u8(6).i32(3).str("later").end().b;
    const nrbf::Graph g = nrbf::read_graph(forward);
    // The string arrives after the object that refers to it, so the member can be filled in only
    // once that record is known.
    EXPECT_EQ(std::get<nrbf::Object*>(g.root->members[0])->text, "later");

    // Library 3 is declared between the layout of C and its member value, and V names it. V holds
    // one primitive of type 8, an Int32, with value 7.
    const auto late_library = Bytes().header().lib().one_member_class(1, "C", 2).i32(2)
                                  .u8(12).i32(3).str("M").one_member_class(-4, "V", 0).u8(8).i32(3).i32(7).end().b;
    const nrbf::Graph h = nrbf::read_graph(late_library);
    const nrbf::Object* v = std::get<nrbf::Object*>(h.root->members[0]);
    EXPECT_EQ(v->cls->library, "M");
    EXPECT_EQ(std::get<nrbf::Primitive>(v->members[0]), nrbf::Primitive{7});
}

TEST(NrbfMalformed, ErrorNamesTheOffsetOfTheFault) {
    const auto bytes = Bytes().header().lib().one_member_class(1, "C", 4).str("C").i32(2).i32(2).u8(9).i32(7).end().b;
    try {
        nrbf::read_graph(bytes);
        FAIL();
    } catch (const nrbf::Error& e) {
        EXPECT_EQ(e.offset(), bytes.size() - 6);  // the MemberReference
        EXPECT_NE(std::string(e.what()).find("at byte " + std::to_string(bytes.size() - 6)), std::string::npos);
    }
}

// Every proper prefix of a valid stream is cut short somewhere and must say so.
TEST(NrbfMalformed, EveryFixtureCutAtEveryByte) {
    const nrbf::TypeResolver resolver = nrbf::resolver_for<KindsRecord>();
    for (const char* name : kFixtures) {
        const auto bytes = fixture(name);
        // Starts with no bytes and stops one short of the full length, since the whole fixture is
        // valid.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            try {
                nrbf::read_graph(std::span(bytes.data(), n), {}, resolver);
                ADD_FAILURE() << name << " cut at " << n << ": accepted";
                break;
            } catch (const nrbf::Error&) {
            }
        }
    }
}

// Random damage: any outcome but a clean error or a clean read is a fault (the sanitizer build
// turns memory faults into failures here).
TEST(NrbfMalformed, RandomDamageNeverEscapesAsAnotherFault) {
    // The fixed seed and the use of % on raw engine output, whose sequence the standard lays down,
    // make the damage the same on each run, so a failure can be repeated.
    std::mt19937 rng(4);
    const char* typed[] = {"kinds.bin", "save_full.bin", "options.bin", "nulls.bin", "dicts.bin"};
    for (const char* name : typed) {
        const auto original = fixture(name);
        for (int round = 0; round < 300; ++round) {
            auto bytes = original;
            const int edits = 1 + static_cast<int>(rng() % 4);
            for (int e = 0; e < edits; ++e) {
                const std::size_t at = rng() % bytes.size();
                // Values at the borders of signs, continuation bits and small counts, plus one
                // random byte. An edit may pick the value already there and change nothing.
                const std::uint8_t choices[] = {0x00, 0x01, 0x7f, 0x80, 0xff, static_cast<std::uint8_t>(rng())};
                bytes[at] = choices[rng() % std::size(choices)];
            }
            try {
                if (std::string(name) == "save_full.bin") nrbf::deserialize<SaveData>(bytes);
                else if (std::string(name) == "options.bin") nrbf::deserialize<OptionSerializeData>(bytes);
                else nrbf::deserialize<KindsRecord>(bytes);
            } catch (const nrbf::Error&) {
            }
        }
    }
}

// Faults only the binding can see: the stream is well formed, the graph is not what is bound.
nrbf::Object* member_object(nrbf::Object* o, const char* name) {
    // The object must have the member, since the result of find_member is dereferenced. A member
    // of another kind throws std::bad_variant_access, which is not an nrbf::Error.
    return std::get<nrbf::Object*>(*nrbf::find_member(*o, name));
}
// find_member gives read access only; the graph's values are not const themselves, so writing
// through the cast is defined. A pointer in v must lead to an object that lives as long as the
// graph is used.
void set_member(nrbf::Object* o, const char* name, nrbf::Value v) {
    *const_cast<nrbf::Value*>(nrbf::find_member(*o, name)) = v;
}

TEST(NrbfMalformed, GraphsTheBindingRejects) {
    struct Tamper {
        const char* name;
        std::function<void(nrbf::Graph&)> edit;
        const char* fault;
    };
    const Tamper tampers[] = {
        {"list size past its items",
         [](nrbf::Graph& g) { set_member(member_object(g.root, "listInts"), "_size", nrbf::Primitive{9}); },
         "list size 9 outside its 8 items"},
        {"negative list size",
         [](nrbf::Graph& g) { set_member(member_object(g.root, "listInts"), "_size", nrbf::Primitive{-1}); },
         "list size -1"},
        {"dictionary key twice",
         [](nrbf::Graph& g) {
             // A dictionary is stored as an object whose KeyValuePairs array holds pair objects,
             // with the key in members[0]. Giving the second pair the first key makes var0 occur
             // twice.
             nrbf::Object* pairs = member_object(member_object(g.root, "variables"), "KeyValuePairs");
             nrbf::Object* first = std::get<nrbf::Object*>(pairs->items[0]);
             std::get<nrbf::Object*>(pairs->items[1])->members[0] = first->members[0];
         },
         "dictionary key \"var0\" twice"},
        {"null dictionary key",
         [](nrbf::Graph& g) {
             nrbf::Object* pairs = member_object(member_object(g.root, "variables"), "KeyValuePairs");
             std::get<nrbf::Object*>(pairs->items[0])->members[0] = nrbf::Null{};
         },
         "dictionary key is null"},
        {"string where a class stands",
         [](nrbf::Graph& g) { set_member(g.root, "node", nrbf::find_member(*g.root, "text") ? std::get<nrbf::Object*>(*nrbf::find_member(*g.root, "text")) : nullptr); },
         "expected an object of KindsNode, found a string"},
        {"other class where a class stands",
         [](nrbf::Graph& g) { set_member(g.root, "node", member_object(g.root, "listInts")); },
         "where \"KindsNode\" is bound"},
        {"boxed value of another type",
         [](nrbf::Graph& g) { set_member(g.root, "boxed", nrbf::Primitive{2.5}); },
         "expected a boxed value of a bound kind"},
        {"array of another element type",
         [](nrbf::Graph& g) { set_member(g.root, "floats", member_object(g.root, "ints")); },
         "array of another element type or shape than System.Single[]"},
    };
    for (const Tamper& t : tampers) {
        nrbf::Graph g = nrbf::read_graph(fixture("kinds.bin"));
        // Outside the try block, and on a graph read anew for each entry: a failed edit shows as a
        // test failure and cannot pass for a rejection by the binding.
        t.edit(g);
        try {
            nrbf::from_graph<KindsRecord>(g);
            ADD_FAILURE() << t.name << ": accepted";
        } catch (const nrbf::Error& e) {
            EXPECT_NE(std::string(e.what()).find(t.fault), std::string::npos) << t.name << ": " << e.what();
        }
    }
}

TEST(NrbfMalformed, RootOfAnotherClassIsRefused) {
    try {
        nrbf::deserialize<SaveData>(fixture("options.bin"));
        FAIL();
    } catch (const nrbf::Error& e) {
        EXPECT_NE(std::string(e.what()).find("root is not \"GameData+SaveData\""), std::string::npos) << e.what();
    }
    // A class of the right name but other members.
    const auto bytes = Bytes().header().u8(12).i32(2).str(std::string(kLib))
                           .one_member_class(1, "OptionData+OptionSerializeData", 1).i32(2).u8(10).end().b;
    // The class and library names match but the only member is m, so comparing names alone would
    // not be enough. Only the exception type is tested here, not the message.
    EXPECT_THROW(nrbf::deserialize<OptionSerializeData>(bytes), nrbf::Error);
}

}  // namespace
