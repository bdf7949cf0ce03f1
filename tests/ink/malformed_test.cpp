// Damaged and hostile story files: the loader refuses what is not JSON or not a number the runtime
// can hold, and a story that runs away (an endless loop, text without end, memory without end) ends
// the call in a runtime error instead of hanging or throwing.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "allocations.hpp"
#include "fixture.hpp"
#include "ink/story.hpp"

namespace {

using ink::Story;
using ink::Value;

std::string story(const std::string& root) { return R"({"inkVersion":21,"root":)" + root + "}"; }

const std::string& firstError(const Story& s) {
    static const std::string none;
    return s.currentErrors().empty() ? none : s.currentErrors().front();
}

TEST(InkLoad, RefusesWhatIsNotJsonOrNotANumberTheRuntimeHolds) {
    struct Case {
        std::string json;
        const char* error;
    } cases[] = {
        {story("[[\"^a\x01b\",\"done\",null],null]"), "malformed JSON: control character in a string at offset 29"},
        {story("[[\"^a\nb\",\"done\",null],null]"), "malformed JSON: control character in a string at offset 29"},
        {story("[[\"^a\",x,\"done\",null],null]"), "malformed JSON: unknown token at offset 31"},
        {story("[[\"^a\",\"done\",null],null]") + " x", "malformed JSON: unexpected text after the story at offset 51"},
        {story("[[9007199254740992,\"done\",null],null]"), "Failed to parse number value"},
        {story("[[2147483648,\"done\",null],null]"), "Failed to parse number value"},
        {story("[[-2147483649,\"done\",null],null]"), "Failed to parse number value"},
        {story("[[1e39,\"done\",null],null]"), "Failed to parse number value"},
        {story("[[1.2.3,\"done\",null],null]"), "Failed to parse number value"},
        {story("[[1e,\"done\",null],null]"), "Failed to parse number value"},
        {story("[[-,\"done\",null],null]"), "Failed to parse number value"},
        {story("[[01,\"done\",null],null]"), "Failed to parse number value"},
        {R"({"inkVersion":21,"root":[["done",null],{"#f":4294967297}]})", "Failed to parse number value"},
        {R"({"inkVersion":21,"listDefs":{"L":{"a":1.5}},"root":[["done",null],null]})",
         "malformed JSON: list item value is not an integer at offset 38"},
        {story(R"([[{"list":{"L.a":1e3}},"done",null],null])"),
         "malformed JSON: list item value is not an integer at offset 41"},
    };
    for (const auto& c : cases) {
        Story s(c.json);
        EXPECT_FALSE(s.loaded()) << c.json;
        EXPECT_EQ(firstError(s), c.error) << c.json;
    }
}

TEST(InkLoad, NumbersAtTheEdgesOfTheirRangeLoad) {
    Story s(story(R"([["ev",2147483647,"out",-2147483648,"out",1.5e3,"out",3.4e38,"out",1e-50,"out","/ev","\n","done",null],null])"));
    ASSERT_TRUE(s.loaded()) << firstError(s);
    EXPECT_EQ(s.Continue(), "2147483647-21474836481500" + Value::fromFloat(3.4e38f).toString() + "0\n");
}

// Values become text only through the output command, as in the reference runtime.
TEST(InkStory, ABareValueOutsideAnExpressionIsNotPrinted) {
    Story s(story(R"([[5,"^a",1.5,true,{"^->":"0"},"^b","ev",7,"out","/ev","\n","done",null],null])"));
    ASSERT_TRUE(s.loaded()) << firstError(s);
    EXPECT_EQ(s.Continue(), "ab7\n");
    EXPECT_FALSE(s.hasError()) << firstError(s);
}

// Content the reference runtime stops at in the first Continue stops ours with the same message.
TEST(InkErrors, InstructionsOutOfPlaceStopTheStoryAsTheReferenceDoes) {
    struct Case {
        const char* root;
        const char* error;
    } cases[] = {
        {R"([["str","^a","/str",{"->":"0"},null],"done",null])",
         "RUNTIME ERROR: (0.0): Expected to be in an expression when evaluating a string"},
        {R"([["ev","ev",1,"/ev","/ev","done",null],null])", "RUNTIME ERROR: (0.1): Already in expression evaluation?"},
        {R"([["^a","/ev","\n","done",null],null])", "RUNTIME ERROR: (0.1): Not in expression evaluation mode"},
    };
    for (const auto& c : cases) {
        Story s(story(c.root));
        ASSERT_TRUE(s.loaded()) << c.root << ": " << firstError(s);
        s.ContinueMaximally();
        EXPECT_EQ(firstError(s), c.error) << c.root;
        EXPECT_FALSE(s.canContinue());
    }
}

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Containers nested `depth` deep around `innermost`.
std::string nested(int depth, const std::string& innermost) {
    return repeat("[", depth) + innermost + ",null" + repeat("],null", depth - 1) + "]";
}

// The items of a LIST ("i1":1, ...), or of a list value drawn from "L" ("L.i1":1, ...).
std::string listOf(int items, const std::string& origin = "") {
    std::string out;
    for (int i = 1; i <= items; ++i) out += (i > 1 ? ",\"" : "\"") + origin + "i" + std::to_string(i) + "\":" + std::to_string(i);
    return out;
}

// A story stuck in a loop ends the call with an error naming the cause and the place it looped at;
// however much work one round of the loop does, the rounds run stop after a bounded amount of it.
TEST(InkBounds, ARunawayStoryEndsTheCallWithAnError) {
    const std::string steps = "Continue ran for more than 10000000 steps; the story may be stuck in a loop";
    const std::string text = "Continue produced more than 16777216 bytes of text; the story may be stuck in a loop";
    std::string deepCalls = R"({"->t->":"c0"},"done",{"loop":[{"*":"loop","flg":0},{"->":"loop"},{"#f":5}])";
    for (int i = 0; i < 500; ++i) deepCalls += ",\"c" + std::to_string(i) + "\":[{\"->t->\":\"c" + std::to_string(i + 1) + "\"},null]";
    deepCalls += R"(,"c500":[{"->":"loop"},null]})";
    const std::string deepLeaf = "loop.1" + repeat(".0", 299);
    struct Case {
        const char* what;
        std::string prefix;  // root content before the loop
        std::string body;    // one round of the loop at "loop"
        const std::string& error;
        int maxRounds;
        std::string root = {};      // the whole root container instead
        std::string listDefs = {};  // the story's lists
        // Where the error points: in the loop, or, when the loop ran on past a line (the story looks
        // ahead), where that line ended, since the next line shares the call's allowance.
        const char* place = "RUNTIME ERROR: (loop";
    } cases[] = {
        {"a round that does nothing", "", "", steps, 10000000},
        {"a word each round", "", R"("^x",)", text, 1000000},
        {"a line each round", "", R"("^a","\n",)", text, 1000000},
        {"a string doubled each round", R"("ev","str","^ab","/str",)", R"("du","+",)", text, 30},
        {"a value left each round", "", R"("ev",1,"/ev",)", steps, 10000000},
        {"a call without return", "", R"j({"f()":"loop"},)j", steps, 10000000},
        {"a tunnel without return", "", R"({"->t->":"loop"},)", steps, 10000000},
        {"a choice each round", "", R"({"*":"loop","flg":0},)", steps, 1000000},
        {"a thread each round", "", R"("thread",)", steps, 1000000},
        {"a shuffle of two billion", "", R"("ev",0,2147483647,"seq","/ev",)", steps, 1},
        // Rounds whose work grows with what earlier rounds left behind.
        {"a space after a word each round", R"("^a",)", R"("^ ",)", steps, 10000},
        {"an empty tag and a newline each round", "", R"("#","/#","\n",)", steps, 10000},
        {"a word in a string that never ends", R"("ev","str",)", R"("^a",)", steps, 10000},
        {"glue and a space in a string that never ends", R"("ev","str","^a",)", R"("<>","^ ",)", steps, 10000},
        {"glue and a word each round", "", R"("<>","^a",)", steps, 10000},
        {"a word and a string each round", "", R"("^a","ev","str","/str","pop","/ev",)", steps, 10000},
        {"a line and then a tag each round", R"("^a","\n",)", R"("#","/#",)", steps, 20000, {}, {}, "RUNTIME ERROR: (2)"},
        {"a newline undone by glue each round", R"("ev",)" + repeat("1,", 10000) + R"("/ev",)", R"("^a","\n","<>",)", steps, 2000},
        {"a choice deep in calls each round", "", "", steps, 2500, deepCalls},
        {"a walk through deep containers each round", "", nested(400, "\"nop\"") + ",", steps, 20000},
        {"a divert between deep branches each round", "",
         nested(300, "{\"->\":\"" + deepLeaf + "\"}") + "," + nested(300, "\"nop\"") + ",", steps, 300},
        {"a whole large list each round", "", R"("ev",{"list":{},"origins":["L"]},"LIST_ALL","pop","/ev",)", steps, 50, {},
         "\"L\":{" + listOf(1000) + "}"},
        {"a large list shifted by one each round", "", R"("ev",{"list":{)" + listOf(1000, "L.") + R"(}},1,"+","pop","/ev",)", steps, 20,
         {}, "\"L\":{" + listOf(1000) + "}"},
        {"a number added to a list of a large LIST each round", "", R"("ev",1000,{"list":{"L.i1":1}},"+","pop","/ev",)", steps,
         20000, {}, "\"L\":{" + listOf(1000) + "}"},
        {"an item of a large LIST from a number each round", "", R"("ev","str","^L","/str",1000,"listInt","pop","/ev",)", steps,
         20000, {}, "\"L\":{" + listOf(1000) + "}"},
        {"a range of a large list each round", "", R"("ev",{"list":{)" + listOf(1000, "L.") + R"(}},0,2000,"range","pop","/ev",)", steps,
         1500, {}, "\"L\":{" + listOf(1000) + "}"},
        {"the largest item of a large list each round", "", R"("ev",{"list":{)" + listOf(1000, "L.") + R"(}},"LIST_MAX","pop","/ev",)",
         steps, 20000, {}, "\"L\":{" + listOf(1000) + "}"},
        {"a large list added to itself each round", "", R"("ev",{"list":{)" + listOf(1000, "L.") + R"(}},"du","+","pop","/ev",)", steps,
         20, {}, "\"L\":{" + listOf(1000) + "}"},
        {"a function whose spaces between tags are trimmed at its return", "", "", steps, 60000,
         R"j({"f()":"fn"},"done",{"fn":["ev",0,"/ev",{"temp=":"i"},{"->":"loop"},null],)j"
         R"j("loop":["^ ","#","/#","ev",{"VAR?":"i"},1,"+","/ev",{"temp=":"i","re":true},)j"
         R"j("ev",{"VAR?":"i"},60000,"<","/ev",{"->":"loop","c":true},"ev","void","/ev","~ret",{"#f":5}]})j"},
        {"a search of a long string for a long one", R"("ev","str","^a","/str",)" + repeat(R"("du","+",)", 19) +
         R"("str","^a","/str",)" + repeat(R"("du","+",)", 17) + R"("str","^b","/str","+",)", R"("?",)", steps, 1},
    };
    for (const auto& c : cases) {
        std::string root = c.root.empty() ? "[" + c.prefix + R"({"->":"loop"},"done",{"loop":[)" + c.body + R"({"->":"loop"},{"#f":5}]}])"
                                          : "[" + c.root + "]";
        Story s(R"({"inkVersion":21,"listDefs":{)" + c.listDefs + R"(},"root":)" + root + "}");
        ASSERT_TRUE(s.loaded()) << c.what << ": " << firstError(s);
        s.ContinueMaximally();
        EXPECT_EQ(firstError(s).rfind(c.place, 0), 0u) << c.what << ": " << firstError(s);
        EXPECT_NE(firstError(s).find(c.error), std::string::npos) << c.what << ": " << firstError(s);
        EXPECT_FALSE(s.canContinue()) << c.what;
        EXPECT_LE(s.VisitCountAtPathString("loop"), c.maxRounds) << c.what;
    }
}

TEST(InkBounds, EachCallHasItsOwnAllowance) {
    // Each line takes a sixth of the steps one call may take, and a Continue runs on into the next
    // line before it returns its own: a Continue per line goes on and on, while ContinueMaximally,
    // which shares one allowance over its lines, stops in the fourth.
    const std::string root = R"([{"->":"l"},"done",{"l":[["ev",0,"/ev",{"temp=":"i"},{"->":".^.loop"},{"loop":[)"
                             R"("ev",{"VAR?":"i"},1,"+","/ev",{"temp=":"i","re":true},"ev",{"VAR?":"i"},100000,"<","/ev",)"
                             R"({"->":".^","c":true},"^line","\n",{"->":"l"},null]}],null]}])";
    Story each(story(root));
    ASSERT_TRUE(each.loaded()) << firstError(each);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(each.Continue(), "line\n") << i << ": " << firstError(each);
    Story all(story(root));
    EXPECT_EQ(all.ContinueMaximally(), "line\nline\nline\n");
    EXPECT_NE(firstError(all).find("steps; the story may be stuck in a loop"), std::string::npos) << firstError(all);
}

TEST(InkBounds, AnEndlessFunctionFailsItsEvaluation) {
    Story s(story(R"([["done",null],{"f":[{"->":".^"},null]}])"));
    std::string error;
    EXPECT_FALSE(s.EvaluateFunction("f", {}, nullptr, nullptr, &error));
    EXPECT_EQ(error, "RUNTIME ERROR: (f.0): Continue ran for more than 10000000 steps; the story may be stuck in a loop");
}

// The argument count of an external call comes from the file: it is checked against the values
// present before anything is allocated for them.
TEST(InkExternals, AnArgumentCountBeyondTheValuesPresentIsAnError) {
    Story s(story(R"j([["ev",1,{"x()":"f","exArgs":2147483647},"pop","/ev","done",null],null])j"));
    s.BindExternalFunction("f", [](const std::vector<Value>&) { return Value(); });
    s.Continue();
    EXPECT_EQ(firstError(s), "RUNTIME ERROR: (0.2): trying to pop too many objects");
}

// Nothing thrown inside the runtime reaches the caller: not memory running out at any allocation,
// not an exception from the game's own callback.
TEST(InkErrors, NoExceptionEscapesTheApi) {
    // Made before allocations start failing: only the runtime's own allocations are to fail.
    const std::vector<Value> args = {Value::fromString("Bo"), Value::fromInt(2)};
    struct Case {
        const char* what;
        bool atTheChoice;  // called once the first line is out, else on a fresh story
        std::function<void(Story&)> run;
        bool putsTheStoryBack = false;  // a failed call leaves the story where it was
    } cases[] = {
        {"Continue", false, [](Story& s) { s.Continue(); }},
        {"ContinueMaximally", false, [](Story& s) { s.ContinueMaximally(); }},
        {"ChooseChoiceIndex", true, [](Story& s) { s.ChooseChoiceIndex(1); }},
        {"ChoosePathString", false, [&](Story& s) { s.ChoosePathString("greet", true, args); }},
        {"EvaluateFunction", true, [&](Story& s) { s.EvaluateFunction("greet", args); }, true},
        {"ResetState", true, [](Story& s) { s.ResetState(); }},
    };
    const std::string json = fixtureJson("api");
    for (const auto& c : cases) {
        bool completed = false;
        for (long at = 0; !completed && at < 100000; ++at) {
            Story s(json);
            if (c.atTheChoice) s.Continue();
            allocationFailed = false;
            failAllocation = at;
            try {
                c.run(s);
            } catch (...) {
                failAllocation = -1;
                ADD_FAILURE() << c.what << " threw when allocation " << at << " failed";
                break;
            }
            failAllocation = -1;
            completed = !allocationFailed;
            if (allocationFailed) {
                ASSERT_TRUE(s.hasError()) << c.what << ", allocation " << at;
                const std::string& error = s.currentErrors().back();
                EXPECT_NE(error.find("Out of memory"), std::string::npos) << c.what << ": " << error;
                EXPECT_FALSE(s.canContinue()) << c.what;
                // Once the error is cleared the story is whole: it plays on from where it stopped.
                s.ResetErrors();
                if (c.putsTheStoryBack) {
                    EXPECT_FALSE(s.canContinue()) << c.what;
                    EXPECT_EQ(s.currentChoices().size(), 2u) << c.what;
                }
                for (int turn = 0; turn < 3; ++turn) {
                    s.ContinueMaximally();
                    if (s.currentChoices().empty()) break;
                    s.ChooseChoiceIndex(0);
                }
            }
        }
        EXPECT_TRUE(completed) << c.what;
    }

    Story s(json);
    s.variablesState().addObserver("count", [](const std::string&, const Value&) { throw std::runtime_error("observer failed"); });
    s.Continue();
    ASSERT_TRUE(s.ChooseChoiceIndex(0));
    EXPECT_NO_THROW(s.ContinueMaximally());
    EXPECT_EQ(firstError(s), "RUNTIME ERROR: observer failed");
}

}  // namespace
