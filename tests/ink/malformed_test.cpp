// Damaged and hostile story files: the loader refuses what is not JSON or not a number the runtime
// can hold, and a story that runs away (an endless loop, text without end, memory without end) ends
// the call in a runtime error instead of hanging or throwing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "ink/story.hpp"

namespace {

// Allocations fail (throw std::bad_alloc) once `allocationsLeft` reaches zero; -1 lets them all through.
long allocationsLeft = -1;

}  // namespace

void* operator new(std::size_t size) {
    if (allocationsLeft == 0) throw std::bad_alloc();
    if (allocationsLeft > 0) --allocationsLeft;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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

// A story stuck in a loop ends the call with an error naming the cause and the place it looped at.
TEST(InkBounds, ARunawayStoryEndsTheCallWithAnError) {
    const std::string steps = "Continue ran for more than 10000000 steps; the story may be stuck in a loop";
    const std::string text = "Continue produced more than 16777216 bytes of text; the story may be stuck in a loop";
    struct Case {
        const char* what;
        const char* root;
        std::string error;
    } cases[] = {
        {"a loop that prints nothing", R"([[{"->":"0"},null],"done",null])", "RUNTIME ERROR: (0): " + steps},
        {"a line that never ends", R"([["^x",{"->":"0"},null],"done",null])", "RUNTIME ERROR: (0.0): " + text},
        {"lines without end", R"([["^a","\n",{"->":"0"},null],"done",null])", "RUNTIME ERROR: (0.1): " + text},
        {"a string doubled forever", R"([["ev","str","^ab","/str",{"->":".^.l"},{"l":["du","+",{"->":".^"},null]}],"done",null])",
         "RUNTIME ERROR: (0.l.1): " + text},
        {"values piling up", R"([["ev",1,"/ev",{"->":"0"},null],"done",null])", "RUNTIME ERROR: (0.2): " + steps},
        {"calls without return", R"j([{"f()":"k"},"done",{"k":[{"f()":"k"},null]}])j", "RUNTIME ERROR: (k.0): " + steps},
        {"tunnels without return", R"([{"->t->":"k"},"done",{"k":[{"->t->":"k"},null]}])", "RUNTIME ERROR: (k.0): " + steps},
        {"choices without end", R"([[{"*":".^.c","flg":0},{"->":".^"},{"c":["done",null]}],"done",null])",
         "RUNTIME ERROR: (0.0): " + steps},
        {"threads without end", R"([["thread",{"->":".^"},null],"done",null])", "RUNTIME ERROR: (0.1): " + steps},
        {"a shuffle of two billion", R"([["ev",0,2147483647,"seq","/ev","done",null],null])", "RUNTIME ERROR: (0.3): " + steps},
    };
    for (const auto& c : cases) {
        Story s(story(c.root));
        ASSERT_TRUE(s.loaded()) << c.what << ": " << firstError(s);
        s.ContinueMaximally();
        EXPECT_EQ(firstError(s), c.error) << c.what;
        EXPECT_FALSE(s.canContinue()) << c.what;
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
        std::function<void(Story&)> run;
    } cases[] = {
        {"Continue", [](Story& s) { s.Continue(); }},
        {"ContinueMaximally", [](Story& s) { s.ContinueMaximally(); }},
        {"ChooseChoiceIndex", [](Story& s) { s.ChooseChoiceIndex(1); }},
        {"ChoosePathString", [&](Story& s) { s.ChoosePathString("greet", true, args); }},
        {"EvaluateFunction", [&](Story& s) { s.EvaluateFunction("greet", args); }},
        {"ResetState", [](Story& s) { s.ResetState(); }},
    };
    const std::string json = fixtureJson("api");
    for (const auto& c : cases) {
        bool completed = false;
        for (long allowed = 0; !completed && allowed < 100000; ++allowed) {
            Story s(json);
            s.Continue();
            allocationsLeft = allowed;
            try {
                c.run(s);
            } catch (...) {
                allocationsLeft = -1;
                ADD_FAILURE() << c.what << " threw with " << allowed << " allocations allowed";
                break;
            }
            completed = allocationsLeft > 0;
            allocationsLeft = -1;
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
