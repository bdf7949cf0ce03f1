// Key names, key scripts and target labels.

#include <gtest/gtest.h>

#include "app/cell_grid.hpp"
#include "app/keys.hpp"
#include "app/target_labels.hpp"

namespace {

using namespace app;

TEST(KeyScript, ReadsFramesAndKeyNames) {
    std::string error;
    auto keys = ParseKeyScript("# the demo\n10 space\n\n  12 esc\n12 up\n3 a\n40 ]\n50 tab\r\n60 7\n", error);
    ASSERT_TRUE(keys) << error;
    std::vector<std::string> got;
    for (const auto& k : *keys) got.push_back(std::to_string(k.frame) + " " + KeyName(k.key));
    // In frame order; keys of one frame keep the file's order.
    EXPECT_EQ(got, (std::vector<std::string>{"3 a", "10 space", "12 esc", "12 up", "40 ]", "50 tab", "60 7"}));
}

TEST(KeyScript, EveryKeyNameRoundTrips) {
    for (const char* name : {"space", "esc", "up", "down", "left", "right", "enter", "tab", "a", "q", "z", "0", "9", "[", "]"}) {
        auto k = KeyFromName(name);
        ASSERT_TRUE(k) << name;
        EXPECT_EQ(KeyName(*k), name);
    }
}

TEST(KeyScript, ABadLineIsAnErrorNamingIt) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 space\n2 jump\n", "line 2: unknown key \"jump\""},
        {"1 space\n\n# x\n4 A\n", "line 4: unknown key \"A\""},
        {"5\n", "line 1: unknown key \"\""},
        {"x space\n", "line 1: \"x\" is not a frame number"},
        {"-3 space\n", "line 1: \"-3\" is not a frame number"},
        {"1 space\n+2 up\n", "line 2: \"+2\" is not a frame number"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseKeyScript(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(KeyScript, AMissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(LoadKeyScript("/nonexistent/keys.txt", error));
    EXPECT_EQ(error, "cannot read /nonexistent/keys.txt");
}

Target At(std::int64_t id, int col, int row) {
    Target t;
    t.id = id;
    t.col = col;
    t.row = row;
    return t;
}

TEST(TargetLabels, ReadingOrderStableKeysAndNeverQ) {
    TargetLabels labels;
    std::vector<Target> first = {At(1, 30, 5), At(2, 2, 5), At(3, 10, 1)};
    labels.Assign(first);
    EXPECT_EQ(first[0].key, 'c');
    EXPECT_EQ(first[1].key, 'b');
    EXPECT_EQ(first[2].key, 'a');
    // Target 3 goes, 4 comes: the others keep their keys and the new one takes the free one.
    std::vector<Target> second = {At(4, 0, 0), At(1, 30, 5), At(2, 2, 5)};
    labels.Assign(second);
    EXPECT_EQ(second[0].key, 'a');
    EXPECT_EQ(second[1].key, 'c');
    EXPECT_EQ(second[2].key, 'b');

    // Thirty-six targets: the letters without q, then the digits, then nothing.
    TargetLabels many;
    std::vector<Target> all;
    for (int i = 0; i < 36; ++i) all.push_back(At(100 + i, 0, i));
    many.Assign(all);
    std::string keys;
    for (const Target& t : all) keys += t.key ? t.key : '-';
    EXPECT_EQ(keys, "abcdefghijklmnoprstuvwxyz0123456789-");
}

// A label goes before its text where two cells there are free, else on the text's first character:
// never over the end of a text standing close before it (the dock's items).
TEST(TargetLabels, DrawnBeforeTheTextOnlyWhereThatIsFree) {
    CellGrid grid(30, 2);
    grid.Print(2, 0, "Settings", 0xFFFFFFu, kNoColour);
    grid.Print(11, 0, "Screen", 0xFFFFFFu, kNoColour);
    grid.Print(20, 0, "Bin", 0xFFFFFFu, kNoColour);
    grid.Print(0, 1, "Log", 0xFFFFFFu, kNoColour);
    std::vector<Target> targets = {At(1, 2, 0), At(2, 11, 0), At(3, 20, 0), At(4, 0, 1)};
    TargetLabels labels;
    labels.Assign(targets);
    TargetLabels::Draw(grid, targets, grid.height());
    EXPECT_EQ(grid.RowText(0), "a Settings bcreen c Bin       ");
    EXPECT_EQ(grid.RowText(1), "dog                           ");
}

}  // namespace
