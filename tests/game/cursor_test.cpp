// The virtual cursor: the pointer it feeds from a finger, a mouse and a gamepad stick, held at the
// centre for looking around, its idle fade frame by frame, its hover registry and its save icon.

#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/test_driver.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/control_management.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"

namespace {

using engine::Vector2;
constexpr double kDt = 1.0 / 60.0;

struct Cursor : ::testing::Test {
    std::unique_ptr<engine::Engine> eng = std::make_unique<engine::Engine>();
    engine::InputTestDriver in;
    engine::LogCapture log;
    OptionData options;
    CursorEmulator* cursor = nullptr;
    engine::ui::RectTransform* image = nullptr;

    void SetUp() override { engine::Screen::SetResolution(1920, 1080); }
    void TearDown() override {
        eng.reset();
        CursorEmulator::instance.reset();
    }
    void Make() {
        auto* object = engine::ui::CreateUIObject("Cursor");
        object->SetActive(false);
        cursor = object->AddComponent<CursorEmulator>();
        cursor->optionData = &options;
        image = engine::ui::CreateUIObject("Image", object->transform())->GetComponent<engine::ui::RectTransform>();
        cursor->cursor = image;
        object->SetActive(true);
    }
    void Frames(int n) { in.Frames(n, kDt); }
};

TEST_F(Cursor, EnablingMakesTheVirtualMouseAtTheCentre) {
    Make();
    ASSERT_NE(cursor->virtualMouse, nullptr);
    EXPECT_TRUE(cursor->virtualMouse->added());
    EXPECT_EQ(cursor->GetCursorPosition(), (Vector2{960.0f, 540.0f}));
    EXPECT_EQ(cursor->currentControlerScheme, "Touch");
    EXPECT_TRUE(log.Contains("Enable cursor"));
    EXPECT_TRUE(log.Contains("Start pos = (960.00, 540.00)"));
    cursor->entity()->SetActive(false);
    EXPECT_FALSE(cursor->virtualMouse->added());
    EXPECT_TRUE(log.Contains("Disable finish, all error after that are thing I forgot to unlink"));
}

// A finger or a mouse: the virtual mouse follows it, kept 30 px inside the screen, while the
// movement reports the whole jump; the image sits at the pointer, relative to the screen centre.
TEST_F(Cursor, FollowsTheFingerAndTheMouseInsideThePaddedScreen) {
    struct Case {
        const char* what;
        bool touch;
        Vector2 to, expected;
    };
    const Case cases[] = {
        {"a finger on the screen", true, {400.0f, 300.0f}, {400.0f, 300.0f}},
        {"a mouse on the screen", false, {1500.0f, 900.0f}, {1500.0f, 900.0f}},
        {"a finger far off the screen", true, {-500.0f, 2000.0f}, {30.0f, 1050.0f}},
        {"a mouse off the right edge", false, {5000.0f, 540.0f}, {1890.0f, 540.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng = std::make_unique<engine::Engine>();
        CursorEmulator::instance.reset();
        if (c.touch) {
            in.AddTouchscreen();
            Make();
            in.TouchDown(0, c.to);
        } else {
            auto& mouse = in.AddMouse();
            Make();
            in.MoveMouse(mouse, c.to);
        }
        in.Frame(kDt);
        EXPECT_EQ(cursor->GetCursorPosition(), c.expected);
        EXPECT_EQ(cursor->GetCursorDelta(), c.to - Vector2(960.0f, 540.0f));
        EXPECT_EQ(image->anchoredPosition(), c.expected - Vector2(960.0f, 540.0f));
    }
}

// The stick moves the pointer at 500 px/s x the free-pad sensitivity x 2 x the pointer speed x
// screen height / 1080, clamped at the padded edge; the south button is its left button.
TEST_F(Cursor, TheStickMovesItAndTheSouthButtonIsItsLeftButton) {
    engine::Screen::SetResolution(3840, 2160);
    auto& pad = in.AddGamepad();
    Make();
    options.sensibilityGmPadFree = 1.0f;
    options.pointerSpeed = 1.0f;
    cursor->currentControlerScheme = "Gamepad";
    in.Set(pad.leftStick(), Vector2{1.0f, 0.0f});
    Frames(30);
    EXPECT_NEAR(cursor->GetCursorPosition().x, 1920.0f + 2000.0f * 0.5f, 1.0f) << "2000 px per second";
    EXPECT_NEAR(cursor->GetCursorPosition().y, 1080.0f, 1e-3f);
    Frames(60);
    EXPECT_FLOAT_EQ(cursor->GetCursorPosition().x, 3840.0f - 30.0f);
    in.Set(pad.leftStick(), Vector2{0.0f, 0.0f});
    in.Press(pad.buttonSouth());
    Frames(1);
    EXPECT_TRUE(cursor->virtualMouse->leftButton().isPressed());
    EXPECT_TRUE(cursor->virtualMouse->leftButton().wasPressedThisFrame());
    Frames(1);
    EXPECT_FALSE(cursor->virtualMouse->leftButton().wasPressedThisFrame()) << "one press, once";
    in.Release(pad.buttonSouth());
    Frames(1);
    EXPECT_FALSE(cursor->virtualMouse->leftButton().isPressed());
    EXPECT_TRUE(cursor->virtualMouse->leftButton().wasReleasedThisFrame());
}

// Looking around: the pointer stays at the centre, its movement eases toward the mouse's movement
// x 0.4 at clamp(3 dt), and a held left button is let go; a pad that leaves makes it rest.
TEST_F(Cursor, HeldAtTheCentreForLookingAround) {
    auto& mouse = in.AddMouse();
    Make();
    in.MoveMouse(mouse, {960.0f, 540.0f});
    in.Frame(kDt);
    cursor->virtualMouse->WriteLeftButton(true);
    cursor->SetMiddle();
    in.MoveMouse(mouse, {1060.0f, 540.0f});
    in.Frame(kDt);
    EXPECT_EQ(cursor->GetCursorPosition(), (Vector2{960.0f, 540.0f}));
    EXPECT_NEAR(cursor->GetCursorDelta().x, 100.0f * 0.4f * 3.0f * static_cast<float>(kDt), 1e-3f);
    EXPECT_FALSE(cursor->virtualMouse->leftButton().isPressed());
    EXPECT_TRUE(cursor->MustHideCursor());
    cursor->Pause();
    EXPECT_FALSE(cursor->MustHideCursor()) << "paused, the pointer is free";
    cursor->Resume();
    cursor->SetFree();
    in.MoveMouse(mouse, {700.0f, 200.0f});
    in.Frame(kDt);
    EXPECT_EQ(cursor->GetCursorPosition(), (Vector2{700.0f, 200.0f}));

    // A pad that is gone: the pointer rests instead of repeating its last movement.
    auto& pad = in.AddGamepad();
    cursor->currentControlerScheme = "Gamepad";
    in.Set(pad.leftStick(), Vector2{1.0f, 0.0f});
    in.Frame(kDt);
    ASSERT_GT(cursor->GetCursorDelta().x, 0.0f);
    in.Unplug(pad);
    in.Unplug(mouse);
    in.Frame(kDt);
    EXPECT_EQ(cursor->GetCursorDelta(), (Vector2{0.0f, 0.0f}));
}

// Idle in the game mode, with a fixed frame time: full for 3 s, gone 3 s later; a hover freezes the
// fade, a move brings it back, the menu cursor is always shown, the hidden one never.
TEST_F(Cursor, FadesWhenIdleInTheGameModeOnly) {
    auto& mouse = in.AddMouse();
    Make();
    cursor->ChangeToGameCursor();
    Frames(1);
    Frames(179);
    EXPECT_FLOAT_EQ(cursor->opacity(), 1.0f);
    Frames(90);
    EXPECT_NEAR(cursor->opacity(), 0.5f, 0.02f);
    cursor->HoveringAdd("Window");
    Frames(60);
    EXPECT_FLOAT_EQ(cursor->opacity(), 1.0f) << "a hovered pointer never fades";
    cursor->HoveringRemove("Window");
    Frames(200);
    EXPECT_FLOAT_EQ(cursor->opacity(), 0.0f);
    in.MoveMouse(mouse, {100.0f, 100.0f});
    in.Frame(kDt);
    EXPECT_NEAR(cursor->opacity(), 0.1f, 1e-4f) << "back at 3 per second, from the move and the image placed";
    Frames(30);
    EXPECT_FLOAT_EQ(cursor->opacity(), 1.0f);

    cursor->ChangeToMenuCursor();
    Frames(600);
    EXPECT_FLOAT_EQ(cursor->opacity(), 1.0f) << "the menu cursor";
    cursor->immobilityTiming.z = -1.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(cursor->opacity(), 0.0f) << "hidden";
}

// Taking up the pad without moving it: the fade starts at once and ends 3 s later.
TEST_F(Cursor, AnUnmovedPadCursorStartsFadingAtOnce) {
    in.AddKeyboard();
    auto& mouse = in.AddMouse();
    auto* object = engine::ui::CreateUIObject("Cursor");
    object->SetActive(false);
    auto* player = object->AddComponent<engine::PlayerInput>();
    player->SetActions(ControlManagement::EnsureActions());
    player->defaultActionMap = "Player";
    cursor = object->AddComponent<CursorEmulator>();
    cursor->optionData = &options;
    object->SetActive(true);
    ASSERT_EQ(cursor->playerInput.get(), player) << "found on its object";
    in.MoveMouse(mouse, {500.0f, 500.0f});
    Frames(2);
    ASSERT_EQ(player->currentControlScheme(), "Keyboard&Mouse");
    auto& pad = in.AddGamepad();
    in.Press(pad.buttonEast());
    Frames(1);
    ASSERT_EQ(player->currentControlScheme(), "Gamepad");
    EXPECT_TRUE(log.Contains("Goes gamepad"));
    EXPECT_TRUE(log.Contains("Keyboard&Mouse = previousControlScheme | + input.currentControlScheme = Gamepad"));
    EXPECT_LT(cursor->opacity(), 1.0f);
    Frames(177);
    EXPECT_GT(cursor->opacity(), 0.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(cursor->opacity(), 0.0f);
}

// Resetting the look direction lets the pointer go for two short waits, then takes the cursor the
// pointer's lock calls for: the game cursor when it was confined, the menu cursor when it was free.
TEST_F(Cursor, ResettingTheLookDirectionKeepsTheCursorThePointerCallsFor) {
    Make();
    struct Case {
        const char* what;
        bool paused;
        float mode;
    };
    const Case cases[] = {{"confined in play", false, 0.0f}, {"free in the pause menu", true, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.paused)
            cursor->Pause();
        else
            cursor->SetFree();
        cursor->immobilityTiming.z = -1.0f;
        cursor->ResetLookDirection();
        Frames(1);
        EXPECT_EQ(cursor->immobilityTiming.z, -1.0f) << "not before the waits are over";
        Frames(1);
        EXPECT_EQ(cursor->immobilityTiming.z, c.mode);
    }
}

TEST_F(Cursor, TheHoverRegistryHoldsEachIdOnce) {
    Make();
    cursor->HoveringAdd("Window");
    cursor->HoveringAdd("Window");
    cursor->HoveringAdd("Care");
    EXPECT_EQ(cursor->HoveringCount(), 2);
    cursor->HoveringRemove("TrustMe");
    EXPECT_EQ(cursor->HoveringCount(), 2);
    cursor->HoveringRemove("Window");
    EXPECT_TRUE(cursor->hovering);
    cursor->HoveringRemove("Care");
    EXPECT_FALSE(cursor->hovering);
    EXPECT_EQ(cursor->HoveringCount(), 0);
    cursor->HoveringAdd("Window");
    cursor->HoveringReset();
    EXPECT_EQ(cursor->HoveringCount(), 0);
    EXPECT_FALSE(cursor->hovering);
}

// The save icon fades in, holds and fades out in real time, even while game time stands still; a
// second save during the fade does not start it again.
TEST_F(Cursor, TheSaveIconFadesInHoldsAndFadesOut) {
    Make();
    auto* icon = engine::ui::CreateUIObject("SaveIcon")->AddComponent<engine::ui::Image>();
    cursor->saveIcon = icon;
    cursor->saveIcon_speed = 2.0f;
    cursor->saveIcon_duration = 1.0f;
    cursor->saveIcon_transparency = 0.8f;
    engine::Time::SetScale(0.0f);
    cursor->SaveAppear();
    Frames(15);
    EXPECT_NEAR(icon->color.a, 0.4f, 0.01f);
    cursor->SaveAppear();
    Frames(15);
    EXPECT_NEAR(icon->color.a, 0.8f, 1e-4f);
    Frames(60);
    EXPECT_NEAR(icon->color.a, 0.8f, 1e-4f) << "held";
    Frames(15);
    EXPECT_LT(icon->color.a, 0.8f);
    Frames(20);
    EXPECT_FLOAT_EQ(icon->color.a, 0.0f);
    EXPECT_FALSE(cursor->saveIconFading());
    engine::Time::SetScale(1.0f);
}

TEST_F(Cursor, ASecondCursorRemovesItsOwnObject) {
    Make();
    CursorEmulator* first = cursor;
    auto* second = engine::Entity::Create("Second");
    second->AddComponent<CursorEmulator>();
    Frames(1);
    EXPECT_EQ(CursorEmulator::instance.get(), first);
    EXPECT_EQ(engine::Entity::Find("Second"), nullptr);
}

}  // namespace
