// The line front end: what it prints for frames of texts and targets.

#include <gtest/gtest.h>

#include <cstdio>

#include "app/line_view.hpp"

namespace {

using namespace app;

std::string ReadAll(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buf[256];
    while (std::fgets(buf, sizeof buf, f)) s += buf;
    std::fclose(f);
    return s;
}

DrawnText Text(std::int64_t id, const std::string& text, float alpha = 1.0f, bool complete = true, std::int64_t target = 0) {
    return DrawnText{id, text, complete, alpha, target};
}

TEST(LineView, ALineIsPrintedOnceWhenWholeAndReadable) {
    std::FILE* f = std::tmpfile();
    LineView view(f);
    LineView* v = &view;
    // Typing and fading in: nothing yet; whole and opaque enough: once.
    v->Frame({{Text(1, "Doctor : Good", 1.0f, false)}, {}});
    v->Frame({{Text(1, "Doctor : Good morning.", 0.2f)}, {}});
    v->Frame({{Text(1, "Doctor : Good morning.", 0.6f)}, {}});
    v->Frame({{Text(1, "Doctor : Good morning.", 1.0f)}, {}});
    // The next line in the same element.
    v->Frame({{Text(1, "Junon : Is it\nmorning?")}, {}});
    // Gone, then the same line again: it is noticed again.
    v->Frame({{}, {}});
    v->Frame({{Text(1, "Junon : Is it\nmorning?")}, {}});
    EXPECT_EQ(ReadAll(f), "Doctor : Good morning.\nJunon : Is it morning?\nJunon : Is it morning?\n");
}

TEST(LineView, ATextDrawnTwiceInOnePlaceIsReadOnce) {
    std::FILE* f = std::tmpfile();
    LineView v(f);
    DrawnText title = Text(1, "The window"), shadow = Text(2, "The window");
    title.col = shadow.col = 10;
    title.row = shadow.row = 3;
    // The digits of a clock stand side by side: each is read.
    DrawnText hours = Text(3, "00"), minutes = Text(4, "00");
    hours.col = 2;
    minutes.col = 5;
    hours.row = minutes.row = 8;
    v.Frame({{title, shadow, hours, minutes}, {}});
    v.Frame({{title, shadow, hours, minutes}, {}});
    EXPECT_EQ(ReadAll(f), "The window\n00\n00\n");
}

TEST(LineView, TargetsAppearingAndPicked) {
    std::FILE* f = std::tmpfile();
    LineView v(f);
    Target stay;
    stay.id = 10;
    stay.key = 'a';
    stay.text = "Stay";
    Target door = stay;
    door.id = 11;
    door.key = 'b';
    door.text = "Window";
    door.inWorld = true;
    // The choice's own label text is not a dialogue line.
    v.Frame({{Text(5, "Stay", 1.0f, true, 10)}, {stay}});
    v.Frame({{Text(5, "Stay", 1.0f, true, 10)}, {stay, door}});
    v.Picked(door);
    v.Frame({{}, {}});
    v.SceneLoaded("Memory_01");
    EXPECT_EQ(ReadAll(f), "  [a] Stay\n  [b] Window (in the scene)\n> Window\n== Memory_01 ==\n");
}

}  // namespace
