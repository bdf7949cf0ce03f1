/*
 * Checks how events treat changes to their handler list during a raise, and what a log capture
 * records. Handlers write to local journals or counters, which are compared after the raises.
 */
#include <gtest/gtest.h>

#include "engine/core/event.hpp"
#include "engine/core/log.hpp"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

TEST(Event, HandlersAddedOrRemovedDuringARaise) {
    Event<int> evt;
    Lines j;
    // Declared ahead of the first handler, which captures it by reference; the real id is stored
    // before the first raise.
    EventId second = 0;
    evt.Add([&](int v) {
        j.push_back("first " + std::to_string(v));
        evt.Remove(second);                                             // not called for the rest of this raise
        evt.Add([&](int w) { j.push_back("added " + std::to_string(w)); });  // first called on the next raise
    });
    second = evt.Add([&](int) { j.push_back("second"); });
    evt.Invoke(1);
    EXPECT_EQ(j, Lines{"first 1"});
    j.clear();
    evt.Invoke(2);
    // The handler added in raise 1 runs now; the one added in this raise waits, so "added 2"
    // appears once.
    EXPECT_EQ(j, (Lines{"first 2", "added 2"}));
}

TEST(Event, HandlersRemoveThemselvesAndByOwnerKey) {
    Event<> evt;
    int a = 0, b = 0;
    EventId self = 0;
    self = evt.Add([&] {
        ++a;
        evt.Remove(self);
    });
    // The variable's address serves as the key that groups the two handlers below.
    int owner;
    evt.Add(&owner, [&] { ++b; });
    evt.Add(&owner, [&] { ++b; });
    evt();
    evt();
    EXPECT_EQ(a, 1);
    // Two handlers, two raises.
    EXPECT_EQ(b, 4);
    EXPECT_TRUE(evt.RemoveAll(&owner));
    // The result tells whether there was anything to remove.
    EXPECT_FALSE(evt.RemoveAll(&owner));
    evt();
    EXPECT_EQ(b, 4);
    EXPECT_TRUE(evt.Empty());
}

TEST(Event, CopiesCarryNoHandlersMovesKeepThem) {
    Event<> a;
    a.Add([] {});
    Event<> b = a;
    EXPECT_EQ(b.Count(), 0u);
    EXPECT_EQ(a.Count(), 1u);
    Event<> c = std::move(a);
    EXPECT_EQ(c.Count(), 1u);
}

TEST(Log, CaptureRecordsLevelsAndWholeLines) {
    LogCapture outer;
    {
        // Captures nest: lines logged here reach both, and the outer one goes on after this one
        // ends.
        LogCapture inner;
        Log::Info("MenuOS \u25ba ready");
        Log::Warning("careful");
        Log::Error("broken");
        EXPECT_EQ(inner.lines(), (std::vector<LogLine>{{LogLevel::Info, "MenuOS \u25ba ready"},
                                                       {LogLevel::Warning, "careful"},
                                                       {LogLevel::Error, "broken"}}));
        EXPECT_EQ(inner.texts(LogLevel::Error), Lines{"broken"});
        EXPECT_TRUE(inner.Contains(LogLevel::Warning, "careful"));
        EXPECT_FALSE(inner.Contains(LogLevel::Error, "careful"));
        // Contains compares whole lines, so part of one does not match.
        EXPECT_FALSE(inner.Contains("care"));
    }
    Log::Info("after");
    EXPECT_EQ(outer.texts(), (Lines{"MenuOS \u25ba ready", "careful", "broken", "after"}));
    outer.Clear();
    EXPECT_EQ(outer.size(), 0u);
}

}  // namespace
