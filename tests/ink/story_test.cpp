/*
 * Drives the story runtime through its public API, from loading JSON to playing lines, choosing,
 * jumping to knots, reading and writing globals and calling functions from the game. Every test
 * builds its own Story, from inline JSON or from the "api" or "errors" fixture, so nothing carries
 * over between tests. Tests that need choices continue first, because the choices are checked only
 * once the text before them has been played. Failures are expected as return values, error strings
 * or entries in the story's error and warning lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.hpp"
#include "ink/story.hpp"

namespace {

using ink::Story;
using ink::Value;
using ink::ValueType;

TEST(InkLoad, UnusableJsonGivesAnErrorNotACrash) {
    // 200000 arrays are opened and never closed, deep enough that a parser recursing once per
    // level could exhaust the stack instead of reporting an error.
    const std::string deep = R"({"inkVersion":21,"root":)" + std::string(200000, '[');
    // The same depth under a key other than "root", so that nesting in a part of the file the
    // story does not play is bounded as well.
    std::string deepSkipped = R"({"inkVersion":21,"other":)";
    for (int i = 0; i < 200000; ++i) deepSkipped += R"({"a":)";
    const std::string cases[] = {
        deep,
        deepSkipped,
        "",
        "{",
        "[]",
        R"({"root":[null]})",
        R"({"inkVersion":22,"root":[null]})",
        R"({"inkVersion":10,"root":[null]})",
        R"({"inkVersion":21,"root":[["^a", "no such instruction", null]]})",
        R"({"inkVersion":21,"root":[["^unterminated)",
    };
    // A story that failed to load must still answer calls: Continue gives an empty string and the
    // choice list is empty.
    for (const std::string& json : cases) {
        Story s(json);
        // The deep cases run to hundreds of thousands of characters or more, so only the first 60
        // go into a failure message.
        std::string shown = json.substr(0, 60);
        EXPECT_FALSE(s.loaded()) << shown;
        EXPECT_FALSE(s.canContinue()) << shown;
        EXPECT_TRUE(s.hasError()) << shown;
        EXPECT_EQ(s.Continue(), "") << shown;
        EXPECT_TRUE(s.currentChoices().empty());
    }
}

TEST(InkLoad, AcceptsAByteOrderMarkAndOlderVersions) {
    // The three escaped bytes are the UTF-8 byte order mark. The last escape ends at the brace,
    // since a brace is not a hex digit; a hex digit there would be read as part of it.
    Story bom("\xEF\xBB\xBF{\"inkVersion\":21,\"root\":[[\"^Hi\",\"\\n\",\"done\",null],null]}");
    EXPECT_EQ(bom.Continue(), "Hi\n");
    Story old(R"({"inkVersion":19,"root":[[{"#":"old tag"},"^Old","\n","done",null],null]})");
    EXPECT_EQ(old.Continue(), "Old\n");
    EXPECT_EQ(old.currentTags(), std::vector<std::string>{"old tag"});
}

TEST(InkStory, PlaysLinesTagsAndChoices) {
    Story s(fixtureJson("api"));
    ASSERT_TRUE(s.loaded());
    EXPECT_EQ(s.Continue(), "Start 3.\n");
    EXPECT_EQ(s.currentTags(), std::vector<std::string>{"intro"});
    ASSERT_EQ(s.currentChoices().size(), 2u);
    EXPECT_EQ(s.currentChoices()[0].text, "Go left");
    EXPECT_EQ(s.currentChoices()[0].tags, std::vector<std::string>{"left"});
    EXPECT_EQ(s.currentChoices()[1].index, 1);
    // Calling currentChoices() again must not invalidate a list still being iterated, and each
    // choice's index must equal its position in the list.
    const auto& held = s.currentChoices();
    for (const auto& c : held) EXPECT_EQ(s.currentChoices()[static_cast<size_t>(c.index)].text, c.text);
    ASSERT_TRUE(s.ChooseChoiceIndex(1));
    // This choice repeats its own text as the first line; choice 0 in the same fixture goes
    // straight to "Went left."
    EXPECT_EQ(s.ContinueMaximally(), "Go right\nAfter 1.\n");
    EXPECT_FALSE(s.canContinue());
    EXPECT_EQ(s.variablesState().get("count").asInt(), 4);
    EXPECT_FALSE(s.hasError());
}

TEST(InkStory, BadCallsReturnErrorsAndLeaveTheStoryUsable) {
    Story s(fixtureJson("api"));
    s.Continue();
    std::string error;
    // With two choices the valid indices are 0 and 1, so these are one below the range, the first
    // past it and one far beyond.
    for (int bad : {-1, 2, 100}) {
        error.clear();
        EXPECT_FALSE(s.ChooseChoiceIndex(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    error.clear();
    EXPECT_FALSE(s.ChoosePathString("no_such_knot", true, {}, &error));
    EXPECT_NE(error.find("no_such_knot"), std::string::npos);
    error.clear();
    // A path that does not exist gives -1, which keeps it apart from the 0 of a real knot not yet
    // visited.
    EXPECT_EQ(s.VisitCountAtPathString("no_such_knot", &error), -1);
    EXPECT_FALSE(error.empty());
    // Refused calls report through the error argument alone; a story error here would stop play,
    // and the choice below could not go on.
    EXPECT_FALSE(s.hasError());
    ASSERT_EQ(s.currentChoices().size(), 2u);
    EXPECT_TRUE(s.ChooseChoiceIndex(0));
    EXPECT_EQ(s.Continue(), "Went left.\n");
}

TEST(InkStory, ContinuePastTheEndWarnsAndTheStoryStaysUsable) {
    Story s(fixtureJson("api"));
    s.ChoosePathString("side");
    EXPECT_EQ(s.ContinueMaximally(), "Side visited.\n");
    EXPECT_EQ(s.Continue(), "");
    ASSERT_TRUE(s.hasWarning());
    EXPECT_NE(s.currentWarnings().back().find("Can't continue"), std::string::npos);
    EXPECT_FALSE(s.hasError());
    ASSERT_TRUE(s.ChoosePathString("side"));
    EXPECT_EQ(s.Continue(), "Side visited.\n");
}

TEST(InkStory, ChoosePathStringPassesArgumentsAndCountsVisits) {
    Story s(fixtureJson("api"));
    EXPECT_EQ(s.VisitCountAtPathString("side"), 0);
    ASSERT_TRUE(s.ChoosePathString("greet", true, {Value::fromString("Bo"), Value::fromInt(2)}));
    EXPECT_EQ(s.ContinueMaximally(), "Hello Bo x2.\n");
    ASSERT_TRUE(s.ChoosePathString("side"));
    s.ContinueMaximally();
    ASSERT_TRUE(s.ChoosePathString("side"));
    s.ContinueMaximally();
    EXPECT_EQ(s.VisitCountAtPathString("side"), 2);
}

TEST(InkStory, TunnelsReturnAndDeepRecursionCompletes) {
    Story s(fixtureJson("api"));
    ASSERT_TRUE(s.ChoosePathString("in_tunnel"));
    EXPECT_EQ(s.ContinueMaximally(), "Before the tunnel.\nInside the tunnel.\nAfter the tunnel.\n");
    // One ContinueMaximally call has an allowance of 10000000 steps, so 20000 levels of recursion
    // leave about 500 steps for each level, call and return together.
    ASSERT_TRUE(s.ChoosePathString("deep", true, {Value::fromInt(20000)}));
    EXPECT_EQ(s.ContinueMaximally(), "20000\n");
    EXPECT_FALSE(s.hasError());
}

TEST(InkStory, ResetStateRestoresDeclaredGlobalsAndCounts) {
    Story s(fixtureJson("api"));
    s.Continue();
    s.ChooseChoiceIndex(0);
    s.ContinueMaximally();
    s.ChoosePathString("side");
    s.ContinueMaximally();
    // The count has to be 1 here, or the 0 expected after the reset would prove nothing.
    ASSERT_EQ(s.VisitCountAtPathString("side"), 1);
    ASSERT_TRUE(s.variablesState().set("flag", Value::fromBool(false)));
    s.ResetState();
    EXPECT_EQ(s.variablesState().get("count").asInt(), 3);
    EXPECT_EQ(s.variablesState().get("flag").type(), ValueType::Bool);
    EXPECT_TRUE(s.variablesState().get("flag").asBool());
    EXPECT_EQ(s.VisitCountAtPathString("side"), 0);
    EXPECT_EQ(s.Continue(), "Start 3.\n");
}

TEST(InkVariables, KeepTheirTypes) {
    Story s(fixtureJson("api"));
    auto& vars = s.variablesState();
    // Vector equality compares order too, so the names must come back in exactly this sequence.
    EXPECT_EQ(vars.globalNames(), (std::vector<std::string>{"flag", "count", "ratio", "name", "mood", "target"}));
    struct Case {
        const char* name;
        ValueType type;
        const char* text;
    } cases[] = {
        {"flag", ValueType::Bool, "true"},     {"count", ValueType::Int, "3"},
        {"ratio", ValueType::Float, "1.5"},    {"name", ValueType::String, "Ann"},
        {"mood", ValueType::List, "calm"},     {"target", ValueType::DivertTarget, "DivertTargetValue(side)"},
    };
    for (const auto& c : cases) {
        Value v = vars.get(c.name);
        EXPECT_EQ(v.type(), c.type) << c.name;
        EXPECT_EQ(v.toString(), c.text) << c.name;
        EXPECT_TRUE(vars.contains(c.name));
    }
    // The item prints as plain "calm", so the list it belongs to is visible only through its
    // origin.
    EXPECT_EQ(vars.get("mood").listItems().at(0).origin, "mood");
    EXPECT_TRUE(vars.get("missing").isNone());
    EXPECT_FALSE(vars.contains("missing"));

    // A write replaces the type along with the value: "count" goes from Int to Bool and "ratio"
    // from Float to Int, with no conversion back to the declared type.
    struct Write {
        const char* name;
        Value value;
        ValueType type;
    } writes[] = {
        {"flag", Value::fromBool(false), ValueType::Bool},
        {"count", Value::fromBool(true), ValueType::Bool},
        {"ratio", Value::fromInt(2), ValueType::Int},
        {"name", Value::fromString("Cy"), ValueType::String},
    };
    for (const auto& w : writes) {
        ASSERT_TRUE(vars.set(w.name, w.value)) << w.name;
        EXPECT_EQ(vars.get(w.name).type(), w.type) << w.name;
        EXPECT_TRUE(vars.get(w.name) == w.value) << w.name;
    }
    std::string error;
    EXPECT_FALSE(vars.set("undeclared", Value::fromInt(1), &error));
    EXPECT_NE(error.find("undeclared"), std::string::npos);
    // An empty Value is refused even for a declared variable.
    EXPECT_FALSE(vars.set("count", Value(), &error));
    // A divert target read from one variable can be stored in another and still works.
    ASSERT_TRUE(vars.set("target", vars.get("target")));
}

// Runtime errors stop the story with the reference runtime's messages and a pointer path.
TEST(InkErrors, RuntimeErrorsCarryTheirMessages) {
    struct Case {
        const char* knot;
        const char* message;
    } cases[] = {
        {"divide_by_zero", "Attempted to divide by zero."},
        {"bad_random", "RANDOM was called with minimum as 5 and maximum as 1. The maximum must be larger"},
        {"divert_to_int",
         "Tried to divert to a target from a variable, but the variable (t) didn't contain a divert target, it was "
         "empty/null (the value 0)."},
        {"string_minus", "Cannot perform operation '-' on String"},
        {"void_math", "Attempting to perform operation on a void value."},
    };
    for (const auto& c : cases) {
        Story s(fixtureJson("errors"));
        ASSERT_TRUE(s.ChoosePathString(c.knot)) << c.knot;
        s.ContinueMaximally();
        ASSERT_TRUE(s.hasError()) << c.knot;
        const std::string& e = s.currentErrors()[0];
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: for the first case the message must begin "RUNTIME ERROR: (divide_by_zero." and
        // the rest of the path is left open.
        EXPECT_EQ(e.rfind("RUNTIME ERROR: (" + std::string(c.knot) + ".", 0), 0u) << e;
        EXPECT_NE(e.find(c.message), std::string::npos) << e;
        EXPECT_FALSE(s.canContinue());
        s.ResetErrors();
        EXPECT_FALSE(s.hasError());
    }
}

// The game may run any knot or function between lines; what it prints and returns is its own, and
// the story's choices and position stay.
TEST(InkEvaluateFunction, KnotsAndDeepRecursionFromAChoicePoint) {
    Story s(fixtureJson("api"));
    s.ContinueMaximally();
    ASSERT_EQ(s.currentChoices().size(), 2u);
    struct Case {
        const char* function;
        std::vector<Value> args;
        Value result;
        const char* text;
    } cases[] = {
        {"depth", {Value::fromInt(20000)}, Value::fromInt(20000), ""},
        {"side", {}, Value(), "Side visited.\n"},
        {"greet", {Value::fromString("Bo"), Value::fromInt(2)}, Value(), "Hello Bo x2.\n"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a result or text left by the previous call cannot
        // satisfy the checks. "side" and "greet" return nothing, which shows as an empty Value,
        // while their output arrives in text.
        Value result;
        std::string text, error;
        ASSERT_TRUE(s.EvaluateFunction(c.function, c.args, &result, &text, &error)) << c.function << ": " << error;
        EXPECT_EQ(result, c.result) << c.function;
        EXPECT_EQ(text, c.text) << c.function;
        EXPECT_EQ(s.currentChoices().size(), 2u) << c.function;
        EXPECT_FALSE(s.canContinue()) << c.function;
    }
    // Run from the game, a knot is started inside rather than diverted to: its own visit is not counted.
    EXPECT_EQ(s.VisitCountAtPathString("side"), 0);
    // The choice offered before the three evaluations must still be selectable and lead to its
    // usual line.
    ASSERT_TRUE(s.ChooseChoiceIndex(0));
    EXPECT_EQ(s.Continue(), "Went left.\n");
    EXPECT_FALSE(s.hasError());
}

TEST(InkEvaluateFunction, ARuntimeErrorComesBackAsAnError) {
    Story s(fixtureJson("errors"));
    std::string text, error;
    EXPECT_FALSE(s.EvaluateFunction("divide_by_zero", {}, nullptr, &text, &error));
    EXPECT_NE(error.find("Attempted to divide by zero."), std::string::npos) << error;
    ASSERT_TRUE(s.hasError());
    // The failure is reported twice, in the error argument and as the latest entry in the story's
    // own list, with identical text.
    EXPECT_EQ(s.currentErrors().back(), error);
    EXPECT_FALSE(s.EvaluateFunction("nothing", {}, nullptr, nullptr, &error));  // until the errors are cleared
    s.ResetErrors();
    // The same call that was just refused now succeeds, which shows that the pending error was the
    // cause and not the function.
    EXPECT_TRUE(s.EvaluateFunction("nothing", {}, nullptr, nullptr, &error)) << error;
}

}  // namespace
