// The player's keys through the real input system: a label key's pointer events reach its target
// (and no other), space taps the touch screen off every target, left/right hold a touch on that
// half of the screen, tab brings a gamepad whose buttons the keys then press, q asks first; and
// scripted keys are typed on their frames.

#include <gtest/gtest.h>

#include <cstdio>

#include "app/player.hpp"
#include "engine/core/application.hpp"
#include "engine/core/time.hpp"
#include "engine/input/devices.hpp"
#include "engine/input/test_driver.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "screen_fixture.hpp"

namespace {

using namespace app;
using namespace app_test;

struct PlayerFixture : ScreenFixture {
    std::FILE* out = std::tmpfile();
    std::unique_ptr<Player> player;

    explicit PlayerFixture(std::vector<ScriptedKey> script = {}) {
        PlayerSettings settings;
        settings.lines = true;
        settings.ownTerminal = false;
        settings.out = out;
        settings.script = std::move(script);
        player = std::make_unique<Player>(eng, std::move(settings));
    }
    ~PlayerFixture() {
        player.reset();
        std::fclose(out);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(1.0f / 60);
    }
    char KeyOf(const std::string& text) const {
        for (const Target& t : player->lastFrame().targets)
            if (t.text == text) return t.key;
        return 0;
    }
    std::string Printed() const {
        std::fflush(out);
        std::rewind(out);
        std::string s;
        char buf[256];
        while (std::fgets(buf, sizeof buf, out)) s += buf;
        return s;
    }
};

TEST(PlayerKeys, LabelKeyHoversThenPressesAndReleasesOverItsTarget) {
    PlayerFixture f;
    auto* stay = f.Button("Choice 1", 200, 400, 600, 440, "Stay");
    auto* leave = f.Button("Choice 2", 200, 360, 600, 400, "Leave");
    f.Frames(2);
    const char key = f.KeyOf("Leave");
    ASSERT_NE(key, 0);
    EXPECT_NE(key, f.KeyOf("Stay"));
    f.player->Type(Key::Char(key));
    f.Frames(1);
    EXPECT_EQ(leave->events, (std::vector<std::string>{"enter"}));
    f.Frames(1);
    EXPECT_EQ(leave->events, (std::vector<std::string>{"enter", "down"}));
    f.Frames(1);
    EXPECT_EQ(leave->events, (std::vector<std::string>{"enter", "down", "up", "click"}));
    EXPECT_TRUE(stay->events.empty());
    EXPECT_NE(f.Printed().find("> Leave"), std::string::npos);
    // It went through the mouse device.
    ASSERT_NE(Mouse::current(), nullptr);
    EXPECT_NEAR(Mouse::current()->position().ReadValue().y, 380.0f, 20.0f);
}

// A choice on a canvas in the scene, seen through the camera: labelled where it is seen, and its
// key's pointer events reach it through the world canvas's hit test.
TEST(PlayerKeys, LabelKeyReachesAChoiceOnAWorldCanvas) {
    PlayerFixture f;
    f.MainCamera();
    Entity* world = ui::CreateUIObject("World canvas");
    world->AddComponent<ui::Canvas>()->renderMode = ui::RenderMode::WorldSpace;
    // Placed once the canvas has left the screen's layout (which gives the pose back on leaving).
    f.Frames(1);
    world->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    world->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    Entity* door = ui::CreateUIObject("Door", world->transform());
    static_cast<ui::RectTransform*>(door->transform())->SetSizeDelta({300, 100});
    door->AddComponent<ui::Image>()->color = Color{1, 1, 1, 0.5f};
    auto* rec = door->AddComponent<PointerRecorder>();
    auto* label = ui::CreateUIObject("Door text", door->transform())->AddComponent<text::RichText>();
    label->SetText("Window");
    label->raycastTarget = false;
    f.Frames(2);
    const char key = f.KeyOf("Window");
    ASSERT_NE(key, 0) << f.player->grid().Text();
    // At the screen's centre, where the camera sees the canvas.
    const CellGrid& grid = f.player->grid();
    int row = -1;
    for (int r = 0; r < grid.height(); ++r)
        if (grid.RowText(r).find("Window") != std::string::npos) row = r;
    EXPECT_NEAR(row, grid.height() / 2, 2) << grid.Text();  // top-aligned in its rectangle
    f.player->Type(Key::Char(key));
    f.Frames(3);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "click"}));
}

TEST(PlayerKeys, ALetterWithoutTargetDoesNothing) {
    PlayerFixture f;
    auto* stay = f.Button("Choice 1", 200, 400, 600, 440, "Stay");
    f.Frames(2);
    f.player->Type(Key::Char('z'));
    f.Frames(5);
    EXPECT_TRUE(stay->events.empty());
}

TEST(PlayerKeys, SpaceTapsTheTouchScreenAwayFromTargets) {
    PlayerFixture f;
    // A choice right over the centre of the screen.
    auto* centre = f.Button("Centre", 300, 200, 500, 280, "Here");
    f.Frames(2);
    f.player->Type(Key::Named(Key::Kind::Space));
    f.Frames(1);
    auto* touch = Touchscreen::current();
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touch->primaryTouch().press().isPressed());
    const Vector2 at = touch->primaryTouch().position().ReadValue();
    EXPECT_FALSE(at.x >= 300 && at.x <= 500 && at.y >= 200 && at.y <= 280) << at.x << ", " << at.y;
    f.Frames(1);
    EXPECT_FALSE(touch->primaryTouch().press().isPressed());
    EXPECT_TRUE(touch->primaryTouch().tap().wasPressedThisFrame() || touch->primaryTouch().tap().isPressed());
    EXPECT_TRUE(centre->events.empty());
}

// The UI reads the touch screen too: a finger on a choice clicks it, and leaves it when lifted.
TEST(PlayerKeys, ATouchOnAChoiceClicksItThroughTheUI) {
    PlayerFixture f;
    auto* stay = f.Button("Choice 1", 200, 400, 600, 440, "Stay");
    InputTestDriver touch;
    f.Frames(1);
    touch.TouchDown(0, {400, 420});
    f.Frames(1);
    touch.TouchUp(0);
    f.Frames(2);
    EXPECT_EQ(stay->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST(PlayerKeys, LeftAndRightHoldATouchOnThatHalfWhileTheyRepeat) {
    struct Case {
        Key::Kind key;
        bool leftHalf;
    };
    for (const Case c : {Case{Key::Kind::Left, true}, Case{Key::Kind::Right, false}}) {
        PlayerFixture f;
        f.Frames(1);
        f.player->Type(Key::Named(c.key));
        f.Frames(1);
        auto* touch = Touchscreen::current();
        ASSERT_NE(touch, nullptr);
        EXPECT_TRUE(touch->primaryTouch().press().isPressed());
        EXPECT_EQ(touch->primaryTouch().position().ReadValue().x < 400.0f, c.leftHalf);
        // Repeats keep it down past the first hold time.
        for (int i = 0; i < 60; ++i) {
            if (i % 3 == 0) f.player->Type(Key::Named(c.key));
            f.Frames(1);
        }
        EXPECT_TRUE(touch->primaryTouch().press().isPressed());
        // Without repeats it lifts.
        f.Frames(static_cast<int>(KeyRouter::kFirstHold * 60) + 2);
        EXPECT_FALSE(touch->primaryTouch().press().isPressed());
    }
}

TEST(PlayerKeys, KeyboardKeysArePressedForOneFrame) {
    struct Case {
        Key::Kind key;
        const char* control;
    };
    for (const Case c : {Case{Key::Kind::Escape, "escape"}, Case{Key::Kind::Up, "upArrow"},
                         Case{Key::Kind::Down, "downArrow"}, Case{Key::Kind::Enter, "enter"}}) {
        PlayerFixture f;
        f.Frames(1);
        f.player->Type(Key::Named(c.key));
        f.Frames(1);
        auto* kb = Keyboard::current();
        ASSERT_NE(kb, nullptr);
        EXPECT_TRUE((*kb)[c.control].wasPressedThisFrame()) << c.control;
        f.Frames(1);
        EXPECT_FALSE((*kb)[c.control].isPressed()) << c.control;
    }
}

// Enter reaches the selected control as a submit, from the keyboard and from the pad.
TEST(PlayerKeys, EnterSubmitsToTheSelection) {
    for (bool pad : {false, true}) {
        PlayerFixture f;
        Entity* b = f.Box("Button", 200, 400, 600, 440);
        b->AddComponent<ui::Image>();
        int clicks = 0;
        b->AddComponent<ui::Button>()->onClick.AddListener([&clicks] { ++clicks; });
        f.Frames(1);
        if (pad) {
            f.player->Type(Key::Named(Key::Kind::Tab));
            f.Frames(1);
        }
        ui::UISystem::Get().SetSelected(b);
        f.player->Type(Key::Named(Key::Kind::Enter));
        f.Frames(2);
        EXPECT_EQ(clicks, 1) << (pad ? "pad" : "keyboard");
    }
}

TEST(PlayerKeys, TabBringsAGamepadWhoseControlsTheKeysThenDrive) {
    PlayerFixture f;
    f.Frames(1);
    EXPECT_EQ(Gamepad::current(), nullptr);
    f.player->Type(Key::Named(Key::Kind::Tab));
    f.Frames(1);
    Gamepad* pad = Gamepad::current();
    ASSERT_NE(pad, nullptr);
    f.player->Type(Key::Named(Key::Kind::Enter));
    f.Frames(1);
    EXPECT_TRUE(pad->buttonSouth().wasPressedThisFrame());
    f.Frames(KeyRouter::kSpacingFrames + 2);
    f.player->Type(Key::Char(']'));
    f.Frames(1);
    EXPECT_TRUE(pad->rightShoulder().wasPressedThisFrame());
    f.player->Type(Key::Named(Key::Kind::Up));
    f.Frames(1);
    EXPECT_GT(pad->leftStick().ReadValue().y, 0.5f);
    f.Frames(static_cast<int>(KeyRouter::kFirstHold * 60) + 2);
    EXPECT_EQ(pad->leftStick().ReadValue().y, 0.0f);
    f.player->Type(Key::Named(Key::Kind::Tab));
    f.Frames(1);
    EXPECT_FALSE(pad->added());
    // Without the pad, [ means nothing and up is the keyboard's again.
    f.player->Type(Key::Named(Key::Kind::Up));
    f.Frames(1);
    EXPECT_TRUE((*Keyboard::current())["upArrow"].wasPressedThisFrame());
}

TEST(PlayerKeys, QuitAsksFirst) {
    PlayerFixture f;
    f.Frames(1);
    f.player->Type(Key::Char('q'));
    f.player->Type(Key::Char('n'));
    f.Frames(1);
    EXPECT_FALSE(Application::quitRequested());
    f.player->Type(Key::Char('q'));
    f.player->Type(Key::Char('y'));
    EXPECT_TRUE(Application::quitRequested());
    const std::string printed = f.Printed();
    EXPECT_NE(printed.find("Quit the game? y = yes, any other key = no"), std::string::npos);
}

TEST(PlayerKeys, ScriptedKeysAreTypedOnTheirFrames) {
    PlayerFixture f({{3, Key::Named(Key::Kind::Escape)}, {6, Key::Named(Key::Kind::Enter)}});
    auto* kb = Keyboard::current();
    ASSERT_NE(kb, nullptr);
    std::vector<int> escape, enter;
    for (int i = 0; i < 40; ++i) {
        f.Frames(1);
        if (kb->escapeKey().wasPressedThisFrame()) escape.push_back(Time::frame());
        if (kb->enterKey().wasPressedThisFrame()) enter.push_back(Time::frame());
    }
    EXPECT_EQ(escape, (std::vector<int>{3}));
    // The second press waits for the first to end and the spacing between them.
    EXPECT_EQ(enter, (std::vector<int>{3 + 2 + KeyRouter::kSpacingFrames}));
}

int Columns(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

TEST(StatusLine, FitsTheWidth) {
    Status s{"Tusquel-redoProto", "1", "12.50 s", "Shot_A", 60, true, ""};
    const std::string wide = StatusText(s, 120);
    EXPECT_EQ(wide.find(" Tusquel-redoProto · chapter 1 · timeline 12.50 s · shot Shot_A · 60 fps · pad"), 0u);
    EXPECT_NE(wide.find("q quit "), std::string::npos);
    EXPECT_LE(Columns(StatusText(s, 80)), 80);
    // With room for it, the hint ends the line at its last column.
    Status bare{"Scene", "", "", "", 60, false, ""};
    EXPECT_EQ(Columns(StatusText(bare, 80)), 80);
    const std::string narrow = StatusText(s, 30);
    EXPECT_EQ(narrow, " Tusquel-redoProto · chapter 1");
    // A notice keeps its room at the end of the line; the rest gives way.
    s.notice = "(the end of the demo; q quits)";
    const std::string noticed = StatusText(s, 60);
    EXPECT_EQ(Columns(noticed), 60);
    EXPECT_EQ(noticed.substr(noticed.size() - 32), " (the end of the demo; q quits) ");
    EXPECT_EQ(noticed.find(" Tusquel-redoProto"), 0u);
}

}  // namespace

#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"

namespace {

// Where the grid shows the pointer; (-1, -1) when it does not.
std::pair<int, int> PointerCell(const CellGrid& grid) {
    for (int r = 0; r < grid.height(); ++r)
        for (int c = 0; c < grid.width(); ++c)
            if (grid.at(c, r).ch == kPointerGlyph) return {c, r};
    return {-1, -1};
}

// The game's virtual cursor is drawn where it is; with the pad plugged in, the arrows are its left
// stick and move it, and enter is its left button.
TEST(PlayerPointer, TheVirtualCursorIsDrawnWhereItIsAndThePadsArrowsMoveIt) {
    PlayerFixture f;
    OptionData options;
    auto* object = engine::Entity::Create("Cursor");
    object->SetActive(false);
    auto* cursor = object->AddComponent<CursorEmulator>();
    cursor->optionData = &options;
    object->SetActive(true);
    f.player->SetPointerSource([cursor]() -> std::optional<PointerMark> {
        return PointerMark{cursor->GetCursorPosition(), cursor->opacity()};
    });
    const auto& grid = f.player->grid();
    auto cellOf = [&grid](Vector2 p) {
        return std::pair<int, int>{static_cast<int>(p.x * static_cast<float>(grid.width()) / 800.0f),
                                   static_cast<int>((480.0f - p.y) * static_cast<float>(grid.height()) / 480.0f)};
    };
    f.Frames(2);
    const Vector2 start = cursor->GetCursorPosition();
    EXPECT_EQ(PointerCell(grid), cellOf(start));
    f.player->Type(Key::Named(Key::Kind::Tab));
    f.Frames(1);
    cursor->currentControlerScheme = "Gamepad";
    for (int i = 0; i < 30; ++i) {
        if (i % 3 == 0) f.player->Type(Key::Named(Key::Kind::Right));
        f.Frames(1);
    }
    const Vector2 moved = cursor->GetCursorPosition();
    EXPECT_GT(moved.x, start.x + 100.0f) << "moved right";
    EXPECT_FLOAT_EQ(moved.y, start.y);
    EXPECT_EQ(PointerCell(grid), cellOf(moved));
    f.player->Type(Key::Named(Key::Kind::Enter));
    f.Frames(1);
    EXPECT_TRUE(cursor->virtualMouse->leftButton().isPressed());
    CursorEmulator::instance.reset();
}

}  // namespace
