#pragma once
// The player: the game's screen and keys around the engine's frame. It knows the engine and
// nothing of the game; the game tells it the chapter and any notice through the calls below.
//
// On a terminal (stdout and stdin terminals, no --lines) the frame is a full-screen cell view
// with the targets' labels and a status line (scene, chapter, timeline time, live shot, frame
// rate); off one, what the player would notice is printed as lines. Keys come from the terminal
// (or stdin) and from a key script. Each frame: keys are turned into device input before the input
// update; after drawing the frame is shown.

#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "app/cell_grid.hpp"
#include "app/cell_renderer.hpp"
#include "app/key_router.hpp"
#include "app/keys.hpp"
#include "app/line_view.hpp"
#include "app/target_labels.hpp"
#include "app/terminal_view.hpp"
#include "engine/core/engine.hpp"

namespace app {

// The smallest terminal the view draws on.
inline constexpr int kMinColumns = 40;
inline constexpr int kMinRows = 12;

struct PlayerSettings {
    bool lines = false;                 // lines even on a terminal
    std::vector<ScriptedKey> script;    // keys by frame
    // False: never take the terminal, read stdin or handle signals (tests drive it by Type).
    bool ownTerminal = true;
    std::FILE* out = stdout;            // where lines go
};

// The game's own pointer, where the view draws it: screen pixels and opacity.
struct PointerMark {
    engine::Vector2 position;
    float alpha = 1.0f;
};
// The glyph of the pointer in the view.
inline constexpr char32_t kPointerGlyph = U'+';

// The status line's words, in order.
struct Status {
    std::string scene, chapter, timeline, shot;
    int fps = 0;
    bool gamepad = false;
    std::string notice;
};
// The status line, fitted to `width` columns.
std::string StatusText(const Status& s, int width);

class Player {
public:
    Player(engine::Engine& eng, PlayerSettings settings);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool onTerminal() const { return terminal_.active(); }
    // What the status line calls the chapter.
    void SetChapterSource(std::function<std::string()> source) { chapter_ = std::move(source); }
    // The game's pointer, drawn over the view where it is (none: not drawn).
    void SetPointerSource(std::function<std::optional<PointerMark>()> source) { pointer_ = std::move(source); }
    void SetTapTargets(std::function<bool(const engine::Entity*)> isTapTarget) {
        renderer_.SetTapTargets(std::move(isTapTarget));
    }
    void SetSceneCovered(std::function<bool()> covered) { renderer_.SetSceneCovered(std::move(covered)); }
    // A line the game wants seen: printed off a terminal, on the status line on one.
    void Notice(const std::string& text);
    // A key as if typed (the key script and the terminal come through here).
    void Type(const Key& key);
    // What the last frame showed, labels given.
    const FrameView& lastFrame() const { return frame_; }
    const CellGrid& grid() const { return grid_; }

private:
    void ReadKeys();
    void Show();
    void DrawPointer(int rows);
    Status CurrentStatus();

    PlayerSettings settings_;
    TerminalView terminal_;
    std::unique_ptr<StdinKeys> stdinKeys_;
    LineView lines_;
    CellRenderer renderer_;
    TargetLabels labels_;
    std::unique_ptr<KeyRouter> router_;
    CellGrid grid_;
    FrameView frame_;
    std::size_t nextScripted_ = 0;
    bool askingToQuit_ = false;
    std::string notice_;
    std::function<std::string()> chapter_;
    std::function<std::optional<PointerMark>()> pointer_;
    engine::SystemHandle input_, show_;
    std::deque<std::chrono::steady_clock::time_point> frameTimes_;
    std::chrono::steady_clock::time_point fpsShownAt_{};
    int fpsShown_ = 0;
};

}  // namespace app
