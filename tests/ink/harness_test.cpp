// Corpus cases whose behaviour depends on the code driving the story: external functions,
// observers, API writes, flows, functions evaluated from the game, and cases whose outcome depends
// on the random seed.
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

// The callbacks capture by reference or hold no state, and they read arguments by position. An
// empty Value stands for a function that returns nothing.
TEST(InkExternals, BoundFunctionsReceiveArgumentsAndReturnValues) {
    Story s(fixtureJson("bindings_external_binding"));
    std::string message;
    s.BindExternalFunction("message", [&](const std::vector<Value>& a) {
        message = "MESSAGE: " + std::string(a.at(0).asString());
        return Value();
    });
    s.BindExternalFunction("multiply", [](const std::vector<Value>& a) {
        // The arguments keep their own types: the first is read as an int and the second as a
        // float. The float result prints without a decimal part, as "15".
        return Value::fromFloat(static_cast<float>(a.at(0).asInt()) * a.at(1).asFloat());
    });
    s.BindExternalFunction("times", [](const std::vector<Value>& a) {
        std::string out;
        for (int i = 0; i < a.at(0).asInt(); ++i) out += a.at(1).asString();
        return Value::fromString(out);
    });
    // A name can be bound once. The second binding is refused and the first stays in force,
    // otherwise the "knock" line below would come out empty.
    EXPECT_FALSE(s.BindExternalFunction("times", [](const std::vector<Value>&) { return Value(); }));
    EXPECT_EQ(s.Continue(), "15\n");
    EXPECT_EQ(s.Continue(), "knock knock knock\n");
    EXPECT_EQ(message, "MESSAGE: hello world");
    EXPECT_FALSE(s.hasError());
}

// Bindings are checked together at the first Continue, so one error lists all three names and the
// story stops before any line. The fallback setting changes only the end of the message, since
// this story has no ink function to fall back on.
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
    // In the first fixture a safe function has run once when "One" comes out and runs again for
    // "Two", two calls in all; an unsafe one runs once, for its own line. With glue after the
    // call, the safe look-ahead sees the glue and joins "One Two" in a single call. The unsafe one
    // stops before the glue, so "One" has already been given out alone.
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
        // Where the lines were joined nothing is left, so the rest is empty and the call count
        // must stay at 1.
        EXPECT_EQ(s.ContinueMaximally(), c.rest) << label;
        EXPECT_EQ(calls, c.totalCalls) << label;
        EXPECT_FALSE(s.hasError());
    }
}

// Follows one variable through changes made by the story, by the game, after removal and across a
// reset. The callback writes to a vector declared before it, which must outlive the observer.
TEST(InkObservers, ReportFinalValuesOncePerContinueAndCanBeRemoved) {
    Story s(fixtureJson("bindings_variable_observer"));
    std::vector<std::pair<std::string, int>> seen;
    int id = s.variablesState().addObserver("testVar", [&](const std::string& n, const Value& v) {
        seen.emplace_back(n, v.asInt());
    });
    ASSERT_GE(id, 0);
    std::string error;
    // An unknown variable is refused with -1 and a message, so an id of 0 or more means success.
    EXPECT_EQ(s.variablesState().addObserver("nope", [](const std::string&, const Value&) {}, &error), -1);
    EXPECT_FALSE(error.empty());

    s.Continue();
    s.Continue();
    // Two lines were played but there is one entry, holding the value the variable ended with.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"testVar", 15}}));
    // A write from the game is reported at once, with no Continue needed.
    s.variablesState().set("testVar", Value::fromInt(20));
    EXPECT_EQ(seen.back(), (std::pair<std::string, int>{"testVar", 20}));
    EXPECT_TRUE(s.variablesState().removeObserver(id));
    // The id is spent after the first removal, so a second attempt returns false.
    EXPECT_FALSE(s.variablesState().removeObserver(id));
    s.ChooseChoiceIndex(0);
    s.ContinueMaximally();
    // The story has moved the variable on to 25, but the removed observer still has just its two
    // entries.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(s.variablesState().get("testVar").asInt(), 25);

    std::vector<int> second;
    s.variablesState().addObserver("testVar2", [&](const std::string&, const Value& v) { second.push_back(v.asInt()); });
    // Observers survive a reset and are told the value it leaves behind, once. The removed
    // observer stays silent.
    s.ResetState();
    EXPECT_EQ(second, std::vector<int>{10});
    EXPECT_EQ(seen.size(), 2u);
}

// The same choice prints x again on each round, so every write can be seen in the story's own
// text. A variable may change type on the way, from int to float to string.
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
    // Writing doesn't declare a variable: an unknown name reads as none and the write is refused.
    EXPECT_TRUE(s.variablesState().get("z").isNone());
    EXPECT_FALSE(s.variablesState().set("z", Value::fromInt(1)));
}

TEST(InkCallstack, ChoosePathStringFromInsideAFunctionStartsClean) {
    Story s(fixtureJson("callstack_clean_callstack_reset_on_path_choice"));
    EXPECT_EQ(s.Continue(), "The first line.\n");
    // Continue stopped at the newline with the function still on the call stack. The jump has to
    // drop that frame, or the rest of the function would run and add to the text below.
    ASSERT_TRUE(s.ChoosePathString("SomewhereElse"));
    EXPECT_EQ(s.ContinueMaximally(), "somewhere else\n");
}

// Each flow keeps its own position, output and choices; globals are shared.
TEST(InkFlows, EachFlowKeepsItsPlaceOutputAndChoices) {
    Story s(fixtureJson("multiflow_multi_flow_basics"));
    EXPECT_TRUE(s.currentFlowIsDefaultFlow());
    EXPECT_EQ(s.currentFlowName(), "DEFAULT_FLOW");
    // Switching to a name not yet used creates the flow, placed at the start of the story, so a
    // path is chosen next.
    ASSERT_TRUE(s.SwitchFlow("First"));
    ASSERT_TRUE(s.ChoosePathString("knot1"));
    EXPECT_EQ(s.Continue(), "knot 1 line 1\n");
    ASSERT_TRUE(s.SwitchFlow("Second"));
    ASSERT_TRUE(s.ChoosePathString("knot2"));
    EXPECT_EQ(s.Continue(), "knot 2 line 1\n");
    ASSERT_TRUE(s.SwitchFlow("First"));
    // Switching back restores the flow's last line without playing anything. The next Continue
    // then goes on from that flow's own position, not from where Second stopped.
    EXPECT_EQ(s.currentText(), "knot 1 line 1\n");
    EXPECT_EQ(s.Continue(), "knot 1 line 2\n");
    EXPECT_EQ(s.currentFlowName(), "First");
    EXPECT_FALSE(s.currentFlowIsDefaultFlow());
    // The default flow is not in this list, even though it still exists.
    EXPECT_EQ(s.aliveFlowNames(), (std::vector<std::string>{"First", "Second"}));
    ASSERT_TRUE(s.SwitchFlow("Second"));
    EXPECT_EQ(s.Continue(), "knot 2 line 2\n");
    EXPECT_FALSE(s.canContinue());

    // The default flow was never played: it still stands at the start with no output.
    ASSERT_TRUE(s.SwitchToDefaultFlow());
    EXPECT_EQ(s.currentText(), "");
    EXPECT_TRUE(s.canContinue());
    EXPECT_FALSE(s.hasError());
}

// Threads make this harder than plain text: each choice remembers the thread it came from, so that
// thread has to be kept with the flow for the choice to work after other flows have played.
TEST(InkFlows, ChoicesAndThreadsStayWithTheirFlow) {
    Story s(fixtureJson("multiflow_multi_flow_save_load_threads"));
    EXPECT_EQ(s.Continue(), "Default line 1\n");
    s.SwitchFlow("Blue Flow");
    s.ChoosePathString("blue");
    EXPECT_EQ(s.Continue(), "Hello I'm blue\n");
    s.SwitchFlow("Red Flow");
    s.ChoosePathString("red");
    EXPECT_EQ(s.Continue(), "Hello I'm red\n");

    // Reads the choices of whichever flow is current at the time of the call, so it is called
    // again after each switch.
    auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& c : s.currentChoices()) out.push_back(c.text);
        return out;
    };
    s.SwitchFlow("Blue Flow");
    EXPECT_EQ(s.currentText(), "Hello I'm blue\n");
    EXPECT_EQ(texts(), (std::vector<std::string>{"Thread 1 blue choice", "Thread 2 blue choice"}));
    s.SwitchToDefaultFlow();
    EXPECT_EQ(s.Continue(), "Default line 2\n");
    // The default flow has offered no choices yet, so seeing some here would mean they leaked from
    // Blue or Red.
    EXPECT_TRUE(texts().empty());

    s.SwitchFlow("Red Flow");
    EXPECT_EQ(texts(), (std::vector<std::string>{"Thread 1 red choice", "Thread 2 red choice"}));
    ASSERT_TRUE(s.ChooseChoiceIndex(1));
    EXPECT_EQ(s.ContinueMaximally(), "Thread 2 red choice\nAfter thread 2 choice (red)\n");
    s.SwitchFlow("Blue Flow");
    // Red has already used its second choice. Blue's first must still lead to its own thread and
    // text.
    ASSERT_TRUE(s.ChooseChoiceIndex(0));
    EXPECT_EQ(s.ContinueMaximally(), "Thread 1 blue choice\nAfter thread 1 choice (blue)\n");

    // A new flow starts at the top of the story, whatever the others have done.
    s.SwitchFlow("Fresh");
    EXPECT_EQ(s.Continue(), "Default line 1\n");
    EXPECT_FALSE(s.hasError());
}

TEST(InkFlows, RemovingAndResetting) {
    Story s(fixtureJson("multiflow_multi_flow_basics"));
    std::string error;
    // The default flow can't be removed, and neither can a name that was never used. Both return
    // false and leave the story as it is.
    EXPECT_FALSE(s.RemoveFlow("DEFAULT_FLOW", &error));
    EXPECT_EQ(error, "Cannot destroy default flow");
    EXPECT_FALSE(s.RemoveFlow("never made", &error));

    s.SwitchFlow("First");
    s.ChoosePathString("knot1");
    s.Continue();
    s.SwitchFlow("Second");
    ASSERT_TRUE(s.RemoveFlow("Second"));  // the current one: back to the default flow
    EXPECT_TRUE(s.currentFlowIsDefaultFlow());
    EXPECT_EQ(s.aliveFlowNames(), std::vector<std::string>{"First"});
    // A removed flow comes back fresh.
    s.SwitchFlow("Second");
    EXPECT_EQ(s.currentText(), "");
    EXPECT_EQ(s.aliveFlowNames(), (std::vector<std::string>{"First", "Second"}));

    // A reset drops the named flows along with the state, so switching to First below makes a new
    // flow with no text instead of going back to knot1.
    s.ResetState();
    EXPECT_TRUE(s.currentFlowIsDefaultFlow());
    EXPECT_TRUE(s.aliveFlowNames().empty());
    s.SwitchFlow("First");
    EXPECT_EQ(s.currentText(), "");
}

// The callbacks run in the middle of a Continue, when changing the flow would pull the state out
// from under the running step. Each one tries a switch and notes the refusal.
TEST(InkFlows, CannotSwitchWhileTheStoryContinues) {
    Story s(fixtureJson("bindings_external_binding"));
    std::vector<std::string> errors;
    auto attempt = [&](const std::vector<Value>&) {
        std::string e;
        // Refusals are collected rather than counted exactly, because the look-ahead may call a
        // function more than once for one line.
        if (!s.SwitchFlow("elsewhere", &e)) errors.push_back(e);
        return Value::fromInt(1);
    };
    // The comma makes the attempt and then returns an empty Value, since this function has no
    // result for the story.
    s.BindExternalFunction("message", [&](const std::vector<Value>& a) { return attempt(a), Value(); });
    s.BindExternalFunction("multiply", attempt);
    s.BindExternalFunction("times", [&](const std::vector<Value>& a) { attempt(a); return Value::fromString("x"); });
    s.ContinueMaximally();
    EXPECT_FALSE(errors.empty());
    EXPECT_TRUE(s.currentFlowIsDefaultFlow());
    // A refused switch must not leave behind the flow it would have created.
    EXPECT_TRUE(s.aliveFlowNames().empty());
}

// Alternates function calls with Continue on one story. The function's text must come back through
// the out parameter and not end up in the next line, and the story must move on by exactly one
// line each time: add(1, 2) gives 3 and "x = 1, y = 2", then the story says "Three".
TEST(InkEvaluateFunction, ReturnsTheValueAndTheTextAndLeavesTheStoryWhereItWas) {
    Story s(fixtureJson("evaluation_evaluating_ink_functions_from_game_2"));
    struct Case {
        const char* function;
        std::vector<Value> args;
        Value result;
        const char* text;
        const char* nextLine;
    } cases[] = {
        {"func1", {}, Value::fromInt(5), "This is a function\n", "One\n"},
        {"func2", {}, Value(), "This is a function without a return value\n", "Two\n"},
        {"add", {Value::fromInt(1), Value::fromInt(2)}, Value::fromInt(3), "x = 1, y = 2\n", "Three\n"},
    };
    for (const auto& c : cases) {
        // Starts with a value no function returns, so the func2 case shows that a function without
        // a return value still overwrites the result, with an empty one.
        Value result = Value::fromString("untouched");
        std::string text, error;
        ASSERT_TRUE(s.EvaluateFunction(c.function, c.args, &result, &text, &error)) << c.function << ": " << error;
        EXPECT_EQ(result, c.result) << c.function;
        EXPECT_EQ(text, c.text) << c.function;
        EXPECT_EQ(s.Continue(), c.nextLine) << c.function;
    }
    EXPECT_FALSE(s.hasError());
}

TEST(InkEvaluateFunction, DivertTargetResultAndChoicesKept) {
    Story s(fixtureJson("evaluation_evaluating_ink_functions_from_game"));
    EXPECT_EQ(s.Continue(), "Top level content\n");
    Value result;
    ASSERT_TRUE(s.EvaluateFunction("test", {}, &result));
    EXPECT_EQ(result.type(), ink::ValueType::DivertTarget);
    // A divert target comes back as its own type, and its string form is the path it points to.
    EXPECT_EQ(result.asString(), "somewhere.here");
    // The call runs ink of its own, so the waiting choice and the current line have to be put back
    // afterwards, and the choice must still be selectable.
    ASSERT_EQ(s.currentChoices().size(), 1u);
    EXPECT_EQ(s.currentChoices()[0].text, "choice");
    EXPECT_EQ(s.currentText(), "Top level content\n");
    EXPECT_TRUE(s.ChooseChoiceIndex(0));
}

// A function evaluated while the story stands inside a tunnel must not disturb the tunnel's frame.
TEST(InkEvaluateFunction, InsideATunnelTheStoryCarriesOn) {
    Story s(fixtureJson("evaluation_evaluating_function_variable_state_bug"));
    EXPECT_EQ(s.Continue(), "Start\n");
    EXPECT_EQ(s.Continue(), "In tunnel.\n");
    Value result;
    // Called between the tunnel's line and its return. If the evaluation left a frame behind or
    // took one too many, the story couldn't find its way back to "End".
    ASSERT_TRUE(s.EvaluateFunction("function_to_evaluate", {}, &result));
    EXPECT_EQ(result, Value::fromString("RIGHT"));
    EXPECT_EQ(s.Continue(), "End\n");
    EXPECT_FALSE(s.hasError());
}

// The game calls ink, which calls the game, which calls ink again.
TEST(InkEvaluateFunction, GameAndInkCallEachOther) {
    // Nests three levels, so the inner evaluation must restore the outer one rather than the story
    // at rest. The result has to be the same with either look-ahead setting.
    for (bool lookaheadSafe : {true, false}) {
        Story s(fixtureJson("bindings_game_ink_back_and_forth"));
        s.BindExternalFunction("gameInc", [&](const std::vector<Value>& a) {
            Value r;
            std::string error;
            // The callback adds one before calling ink: 5 arrives and 6 is passed on. The final 7
            // shows that the ink side added the other one and that the value came back through
            // both levels.
            EXPECT_TRUE(s.EvaluateFunction("inkInc", {Value::fromInt(a.at(0).asInt() + 1)}, &r, nullptr, &error)) << error;
            return r;
        }, lookaheadSafe);
        Value result;
        std::string text, error;
        ASSERT_TRUE(s.EvaluateFunction("topExternal", {Value::fromInt(5)}, &result, &text, &error)) << error;
        EXPECT_EQ(result, Value::fromInt(7));
        EXPECT_EQ(text, "In top external\n");
        EXPECT_FALSE(s.hasError());
    }
}

// The external function is reached while the runtime looks past "Line one"; what the ink function it
// evaluates changes is undone with the look-ahead, and done again once its line is played.
TEST(InkEvaluateFunction, ChangesDuringTheLookAheadAreUndoneWithIt) {
    Story s(fixtureJson("evaluate_in_lookahead"));
    s.BindExternalFunction("ask", [&](const std::vector<Value>&) {
        Value r;
        s.EvaluateFunction("bump", {}, &r);
        return r;
    });
    // When "Line one" comes out, bump has already run in the look-ahead, yet calls reads 0 because
    // that run was rolled back. It runs again for the second line and gives 1; a change that
    // survived the rollback would make it 2.
    const std::pair<const char*, int> expected[] = {{"Line one\n", 0}, {"1 line two\n", 1}, {"Line three\n", 1}};
    for (const auto& [line, calls] : expected) {
        EXPECT_EQ(s.Continue(), line);
        EXPECT_EQ(s.variablesState().get("calls").asInt(), calls) << line;
    }
    EXPECT_FALSE(s.canContinue());
    EXPECT_FALSE(s.hasError());
}

// A name that is empty or only spaces gets a different message from one that isn't found. An empty
// Value is refused as an argument, although it is a valid result.
TEST(InkEvaluateFunction, BadCallsAreRefused) {
    struct Case {
        const char* function;
        std::vector<Value> args;
        const char* error;
    } cases[] = {
        {"nope", {}, "Function doesn't exist: 'nope'"},
        {"  ", {}, "Function is empty or white space."},
        {"", {}, "Function is empty or white space."},
        {"add", {Value()}, "ink arguments when calling EvaluateFunction / ChoosePathStringWithParameters must be int, float, string, bool or InkList. Argument was Void"},
    };
    Story s(fixtureJson("evaluation_evaluating_ink_functions_from_game_2"));
    for (const auto& c : cases) {
        std::string error;
        // The result and text out parameters may be null when the caller doesn't want them.
        EXPECT_FALSE(s.EvaluateFunction(c.function, c.args, nullptr, nullptr, &error)) << c.function;
        EXPECT_EQ(error, c.error);
    }
    // A refusal is reported to the caller alone. It isn't added to the story's errors and doesn't
    // move the story, which still begins with its first line.
    EXPECT_FALSE(s.hasError());
    EXPECT_EQ(s.Continue(), "One\n");
}

// A list drawn from two LISTs, built at the start, takes one more item after the game jumps elsewhere
// (the state is not saved and reloaded here: that is not offered).
TEST(InkVariablesApi, ListVariableGrowsAfterAJump) {
    Story s(fixtureJson("lists_list_save_load"));
    EXPECT_EQ(s.ContinueMaximally(), "a, x, c\n");
    // The jump replaces the position in the story but keeps the global variables, so the list
    // still holds its three items when z is added.
    ASSERT_TRUE(s.ChoosePathString("elsewhere"));
    EXPECT_EQ(s.ContinueMaximally(), "a, x, c, z\n");
    EXPECT_FALSE(s.hasError());
}

// The seed is drawn afresh for every story, so only what holds for any seed is checked.
TEST(InkRandomCases, ListRandomDrawsFromTheList) {
    Story s(fixtureJson("lists_list_random"));
    // Draws may repeat, so each line is checked for membership and the order and spread are left
    // open.
    const std::set<std::string> allowed{"B\n", "C\n", "D\n"};
    int lines = 0;
    while (s.canContinue()) {
        EXPECT_TRUE(allowed.count(s.Continue())) << s.currentText();
        ++lines;
    }
    // Guards against a story that ends early, which would pass the loop with few lines checked or
    // none.
    EXPECT_EQ(lines, 10);
}

TEST(InkRandomCases, ShuffleInsideChoiceConditionsKeepsTheStackClean) {
    // One seed might not reach the order of shuffles that leaves something on the stack, so twenty
    // stories are played, each with its own seed. A leftover value would show as an error or as a
    // wrong number of choices.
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
    // The script is read once from the corpus folder, which fixtureJson doesn't cover, and the
    // recorded results come from a fixture that lists a path with its text, tags, choices and
    // error count.
    std::ifstream f(std::string(INK_TEST_DIR) + "/corpus/inkjs/tests.json", std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string json = ss.str();
    auto expected = nlohmann::json::parse(fixtureJson("inkjs_suite_paths"));
    // With an empty or cut-down record the loop would check little or nothing and still pass.
    ASSERT_GT(expected["cases"].size(), 50u);
    for (const auto& c : expected["cases"]) {
        const std::string path = c["path"].get<std::string>();
        // A new story for each path keeps variables and visit counts from one case out of the
        // next.
        Story s(json);
        // No external functions are bound here, so the script has to use its own ink versions of
        // them.
        s.setAllowExternalFunctionFallbacks(true);
        std::string text;
        // If the path is refused the text stays empty and is still compared with the record, so
        // the case isn't skipped.
        if (s.ChoosePathString(path)) text = s.ContinueMaximally();
        std::vector<std::string> choices;
        for (const auto& ch : s.currentChoices()) choices.push_back(ch.text);
        EXPECT_EQ(text, c["text"].get<std::string>()) << path;
        EXPECT_EQ(s.currentTags(), c["tags"].get<std::vector<std::string>>()) << path;
        EXPECT_EQ(choices, c["choices"].get<std::vector<std::string>>()) << path;
        // Only whether there were errors is compared, not how many or their wording.
        EXPECT_EQ(s.hasError(), c["errors"].get<int>() > 0) << path;
    }
}

}  // namespace
