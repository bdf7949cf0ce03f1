// Corpus cases whose behaviour depends on the code driving the story: external functions,
// observers, API writes, and cases whose outcome depends on the random seed.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fixture.hpp"
#include "ink/story.hpp"

namespace {

using ink::Story;
using ink::Value;

TEST(InkExternals, BoundFunctionsReceiveArgumentsAndReturnValues) {
    Story s(fixtureJson("bindings_external_binding"));
    std::string message;
    s.BindExternalFunction("message", [&](const std::vector<Value>& a) {
        message = "MESSAGE: " + std::string(a.at(0).asString());
        return Value();
    });
    s.BindExternalFunction("multiply", [](const std::vector<Value>& a) {
        return Value::fromFloat(static_cast<float>(a.at(0).asInt()) * a.at(1).asFloat());
    });
    s.BindExternalFunction("times", [](const std::vector<Value>& a) {
        std::string out;
        for (int i = 0; i < a.at(0).asInt(); ++i) out += a.at(1).asString();
        return Value::fromString(out);
    });
    EXPECT_FALSE(s.BindExternalFunction("times", [](const std::vector<Value>&) { return Value(); }));
    EXPECT_EQ(s.Continue(), "15\n");
    EXPECT_EQ(s.Continue(), "knock knock knock\n");
    EXPECT_EQ(message, "MESSAGE: hello world");
    EXPECT_FALSE(s.hasError());
}

TEST(InkExternals, MissingBindingStopsTheStory) {
    struct Case {
        bool fallbacks;
        const char* tail;
    } cases[] = {{false, " (ink fallbacks disabled)"}, {true, ", and no fallback ink function found."}};
    for (const auto& c : cases) {
        Story s(fixtureJson("bindings_external_binding"));
        s.setAllowExternalFunctionFallbacks(c.fallbacks);
        s.Continue();
        ASSERT_TRUE(s.hasError());
        const std::string& e = s.currentErrors()[0];
        EXPECT_NE(e.find("Missing function binding for externals: 'message', 'multiply', 'times'"), std::string::npos) << e;
        EXPECT_NE(e.find(c.tail), std::string::npos) << e;
        EXPECT_FALSE(s.canContinue());
    }
}

// A safe function may run during the look-ahead past a newline and again when its line is reached;
// an unsafe one ends the look-ahead, so its line comes out on its own.
TEST(InkExternals, LookaheadUnsafeFunctionsWaitForTheirLine) {
    struct Case {
        const char* fixture;
        bool lookaheadSafe;
        const char* firstLine;
        int callsAfterFirstLine;
        const char* rest;
        int totalCalls;
    } cases[] = {
        {"bindings_lookup_safe_or_not", true, "One\n", 1, "Two\n", 2},
        {"bindings_lookup_safe_or_not", false, "One\n", 0, "Two\n", 1},
        {"bindings_lookup_safe_or_not_with_post_glue", true, "One Two\n", 1, "", 1},
        {"bindings_lookup_safe_or_not_with_post_glue", false, "One\n", 0, "Two\n", 1},
    };
    for (const auto& c : cases) {
        Story s(fixtureJson(c.fixture));
        int calls = 0;
        s.BindExternalFunction("myAction", [&](const std::vector<Value>&) {
            ++calls;
            return Value();
        }, c.lookaheadSafe);
        std::string label = std::string(c.fixture) + (c.lookaheadSafe ? " safe" : " unsafe");
        EXPECT_EQ(s.Continue(), c.firstLine) << label;
        EXPECT_EQ(calls, c.callsAfterFirstLine) << label;
        EXPECT_EQ(s.ContinueMaximally(), c.rest) << label;
        EXPECT_EQ(calls, c.totalCalls) << label;
        EXPECT_FALSE(s.hasError());
    }
}

TEST(InkObservers, ReportFinalValuesOncePerContinueAndCanBeRemoved) {
    Story s(fixtureJson("bindings_variable_observer"));
    std::vector<std::pair<std::string, int>> seen;
    int id = s.variablesState().addObserver("testVar", [&](const std::string& n, const Value& v) {
        seen.emplace_back(n, v.asInt());
    });
    ASSERT_GE(id, 0);
    std::string error;
    EXPECT_EQ(s.variablesState().addObserver("nope", [](const std::string&, const Value&) {}, &error), -1);
    EXPECT_FALSE(error.empty());

    s.Continue();
    s.Continue();
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"testVar", 15}}));
    s.variablesState().set("testVar", Value::fromInt(20));
    EXPECT_EQ(seen.back(), (std::pair<std::string, int>{"testVar", 20}));
    EXPECT_TRUE(s.variablesState().removeObserver(id));
    EXPECT_FALSE(s.variablesState().removeObserver(id));
    s.ChooseChoiceIndex(0);
    s.ContinueMaximally();
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(s.variablesState().get("testVar").asInt(), 25);

    std::vector<int> second;
    s.variablesState().addObserver("testVar2", [&](const std::string&, const Value& v) { second.push_back(v.asInt()); });
    s.ResetState();
    EXPECT_EQ(second, std::vector<int>{10});
    EXPECT_EQ(seen.size(), 2u);
}

TEST(InkVariablesApi, WritesFromTheGameShowInTheStory) {
    Story s(fixtureJson("variables_variable_get_set_api"));
    EXPECT_EQ(s.ContinueMaximally(), "5\n");
    EXPECT_EQ(s.variablesState().get("x").asInt(), 5);
    s.variablesState().set("x", Value::fromInt(10));
    s.ChooseChoiceIndex(0);
    EXPECT_EQ(s.ContinueMaximally(), "10\n");
    s.variablesState().set("x", Value::fromFloat(8.5f));
    s.ChooseChoiceIndex(0);
    EXPECT_EQ(s.ContinueMaximally(), "8.5\n");
    s.variablesState().set("x", Value::fromString("a string"));
    s.ChooseChoiceIndex(0);
    EXPECT_EQ(s.ContinueMaximally(), "a string\n");
    EXPECT_TRUE(s.variablesState().get("z").isNone());
    EXPECT_FALSE(s.variablesState().set("z", Value::fromInt(1)));
}

TEST(InkCallstack, ChoosePathStringFromInsideAFunctionStartsClean) {
    Story s(fixtureJson("callstack_clean_callstack_reset_on_path_choice"));
    EXPECT_EQ(s.Continue(), "The first line.\n");
    ASSERT_TRUE(s.ChoosePathString("SomewhereElse"));
    EXPECT_EQ(s.ContinueMaximally(), "somewhere else\n");
}

// The seed is drawn afresh for every story, so only what holds for any seed is checked.
TEST(InkRandomCases, ListRandomDrawsFromTheList) {
    Story s(fixtureJson("lists_list_random"));
    const std::set<std::string> allowed{"B\n", "C\n", "D\n"};
    int lines = 0;
    while (s.canContinue()) {
        EXPECT_TRUE(allowed.count(s.Continue())) << s.currentText();
        ++lines;
    }
    EXPECT_EQ(lines, 10);
}

TEST(InkRandomCases, ShuffleInsideChoiceConditionsKeepsTheStackClean) {
    for (int run = 0; run < 20; ++run) {
        Story s(fixtureJson("sequences_shuffle_stack_muddying"));
        s.ContinueMaximally();
        EXPECT_EQ(s.currentChoices().size(), 2u);
        EXPECT_FALSE(s.hasError());
    }
}

}  // namespace

namespace {

// Every knot and stitch of the oracle's own test script, entered by path.
TEST(InkSuite, EveryKnotPrintsWhatWasRecorded) {
    std::ifstream f(std::string(INK_TEST_DIR) + "/corpus/inkjs/tests.json", std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string json = ss.str();
    auto expected = nlohmann::json::parse(fixtureJson("inkjs_suite_paths"));
    ASSERT_GT(expected["cases"].size(), 50u);
    for (const auto& c : expected["cases"]) {
        const std::string path = c["path"].get<std::string>();
        Story s(json);
        s.setAllowExternalFunctionFallbacks(true);
        std::string text;
        if (s.ChoosePathString(path)) text = s.ContinueMaximally();
        std::vector<std::string> choices;
        for (const auto& ch : s.currentChoices()) choices.push_back(ch.text);
        EXPECT_EQ(text, c["text"].get<std::string>()) << path;
        EXPECT_EQ(s.currentTags(), c["tags"].get<std::vector<std::string>>()) << path;
        EXPECT_EQ(choices, c["choices"].get<std::vector<std::string>>()) << path;
        EXPECT_EQ(s.hasError(), c["errors"].get<int>() > 0) << path;
    }
}

}  // namespace
