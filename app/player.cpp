/*
 * Joins keys, screen and the engine's frame. The constructor registers two systems: ReadKeys
 * passes typed and scripted keys through Type to the router, and Show renders the frame into the
 * grid, labels its targets and hands them to the router. A label key is therefore matched against
 * the targets of the previous Show. Off a terminal the same rendering feeds LineView instead of
 * the screen, so targets and labels exist in both modes.
 */
#include "app/player.hpp"

#include <algorithm>
#include <csignal>
#include <cstdio>

#include "app/ui_input.hpp"
#include "engine/camera/screen.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/application.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/text/markup.hpp"
#include "engine/timeline/director.hpp"

namespace app {

namespace {

// Set inside a signal handler, where little else is allowed; ReadKeys sees it on the next frame
// and quits through the engine.
volatile std::sig_atomic_t g_interrupted = 0;
void OnInterrupt() { g_interrupted = 1; }

constexpr Rgb kStatusFg = 0x101010u;
constexpr Rgb kPointerFg = 0xFFD040u;
constexpr Rgb kStatusBg = 0xB0B0B0u;
constexpr int kLineColumns = 120, kLineRows = 40;

// Cuts by screen columns at whole characters. The result can be narrower than `width`: two
// characters of 2 columns each, fitted to 3, leave only the first. Callers that pad must measure
// again.
std::string Fit(std::string s, int width) {
    const std::u32string cps = engine::text::DecodeUtf8(s);
    int used = 0;
    std::string out;
    for (char32_t c : cps) {
        const int w = CellWidth(c);
        if (used + w > width) break;
        used += w;
        engine::text::AppendUtf8(out, c);
    }
    return out;
}

int Columns(const std::string& s) {
    int n = 0;
    for (char32_t c : engine::text::DecodeUtf8(s)) n += CellWidth(c);
    return n;
}

}  // namespace

std::string StatusText(const Status& s, int width) {
    std::string left = " " + (s.scene.empty() ? std::string("-") : s.scene) + " · chapter " +
                       (s.chapter.empty() ? std::string("-") : s.chapter) + " · timeline " +
                       (s.timeline.empty() ? std::string("-") : s.timeline) + " · shot " +
                       (s.shot.empty() ? std::string("-") : s.shot) + " · " + std::to_string(s.fps) + " fps";
    if (s.gamepad) left += " · pad";
    // A notice is for reading: it keeps its room and the rest gives way; the hint does not.
    if (!s.notice.empty()) {
        const std::string right = " " + s.notice + " ";
        // For a width of 40 and the notice "Saved", the right part takes 7 columns with its blanks
        // and the left is cut or padded to 33. A notice too wide for the line is itself cut and
        // stands alone.
        const int room = width - Columns(right);
        if (room < 0) return Fit(right, width);
        left = Fit(left, room);
        return left + std::string(static_cast<std::size_t>(room - Columns(left)), ' ') + right;
    }
    const std::string hint = "q quit ";
    // The hint takes 7 columns and needs at least one blank before it. With 60 columns on the left
    // and a width of 80 the gap is 13; below 1 the hint is dropped.
    const int gap = width - Columns(left) - Columns(hint);
    if (gap >= 1) return left + std::string(static_cast<std::size_t>(gap), ' ') + hint;
    return Fit(left, width);
}

Player::Player(engine::Engine& eng, PlayerSettings settings)
    : settings_(std::move(settings)), lines_(settings_.out) {
    router_ = std::make_unique<KeyRouter>();
    ConnectUIToDevices();
    if (settings_.ownTerminal) {
        // With line output asked for, Start is not even called, so the terminal keeps its normal
        // screen. In that branch an interrupt only sets the flag above and the run ends in order;
        // on the full-screen view it restores the terminal and ends the process.
        if (settings_.lines || !terminal_.Start()) {
            stdinKeys_ = std::make_unique<StdinKeys>();
            InstallSignalHandlers(true, OnInterrupt);
        } else {
            InstallSignalHandlers(false, nullptr);
        }
    }
    router_->onPick = [this](const Target& t) {
        if (!onTerminal()) lines_.Picked(t);
    };
    engine::Scenes::sceneLoaded().Add(this, [this](engine::Scene scene, engine::LoadSceneMode) {
        if (!onTerminal()) lines_.SceneLoaded(scene.name());
    });
    input_ = eng.AddSystem(engine::Phase::Input, engine::order::Input - 10, [this] { ReadKeys(); });
    show_ = eng.AddSystem(engine::Phase::Render, engine::order::Drawing + 50, [this] { Show(); });
}

// The engine's callbacks capture `this`, so they are withdrawn before the members go. The scene
// event is touched only while there is a current engine.
Player::~Player() {
    input_.Remove();
    show_.Remove();
    if (engine::Engine::TryCurrent()) engine::Scenes::sceneLoaded().RemoveAll(this);
    terminal_.Stop();
}

void Player::Notice(const std::string& text) {
    notice_ = text;
    if (!onTerminal()) lines_.Say(text);
}

// While the quit question is open, the next key is used up as the answer, so a label key that
// means "no" does not also pick its target. Scripted keys follow the same path: "5 q" then "5 y"
// quits within frame 5.
void Player::Type(const Key& key) {
    if (askingToQuit_) {
        askingToQuit_ = false;
        if (key == Key::Char('y')) engine::Application::Quit(0);
        else if (!onTerminal()) lines_.Say("(not quitting)");
        return;
    }
    if (key == Key::Char('q')) {
        askingToQuit_ = true;
        if (!onTerminal()) lines_.Say("Quit the game? y = yes, any other key = no");
        return;
    }
    router_->Press(key);
}

void Player::ReadKeys() {
    if (g_interrupted) engine::Application::Quit(0);
    if (onTerminal())
        for (const Key& k : terminal_.ReadKeys()) Type(k);
    else if (stdinKeys_)
        for (const Key& k : stdinKeys_->Read()) Type(k);
    const int frame = engine::Time::frame();
    // `<=` also catches keys whose frame has already passed, and the index only moves forward, so
    // a scripted key is typed once. The router's Frame comes last so that it works with all the
    // keys of this frame.
    while (nextScripted_ < settings_.script.size() && settings_.script[nextScripted_].frame <= frame)
        Type(settings_.script[nextScripted_++].key);
    router_->Frame(engine::Time::unscaledNowAsDouble());
}

// Each call records a frame time for the rate, so call it once per shown frame; a second call
// would count the frame twice.
Status Player::CurrentStatus() {
    Status s;
    s.scene = engine::Scenes::GetActiveScene().name();
    if (chapter_) s.chapter = chapter_();
    engine::timeline::Director* shown = nullptr;
    // The first playing director wins. If none plays, the first one found is shown, so a stopped
    // timeline still has its time on the line.
    for (auto* d : engine::Object::FindAll<engine::timeline::Director>()) {
        if (!shown) shown = d;
        if (d->isPlaying()) {
            shown = d;
            break;
        }
    }
    if (shown) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f s", shown->time());
        s.timeline = buf;
    }
    if (auto* brain = engine::Object::FindFirst<engine::CameraBrain>())
        if (auto* live = brain->activeVirtualCamera()) s.shot = live->entity()->name();
    const auto now = std::chrono::steady_clock::now();
    frameTimes_.push_back(now);
    while (!frameTimes_.empty() && now - frameTimes_.front() > std::chrono::seconds(1)) frameTimes_.pop_front();
    // Read out twice a second: a figure changing every frame is unreadable (and redraws for nothing).
    if (now - fpsShownAt_ >= std::chrono::milliseconds(500)) {
        fpsShown_ = static_cast<int>(frameTimes_.size());
        fpsShownAt_ = now;
    }
    s.fps = fpsShown_;
    s.gamepad = router_->gamepadPresent();
    s.notice = notice_;
    return s;
}

void Player::DrawPointer(int rows) {
    const auto mark = pointer_ ? pointer_() : std::nullopt;
    if (!mark || mark->alpha < kFaintestAlpha) return;
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    // Scales screen pixels to cells and turns y over, since it grows upwards on the screen and
    // rows grow downwards. On a 1920x1080 screen and a 120x40 grid, position (960, 270) gives
    // column 60 and row 30. A pointer exactly on the right edge gives column 120 and is not drawn.
    const int col = static_cast<int>(mark->position.x * static_cast<float>(grid_.width()) / w);
    const int row = static_cast<int>((h - mark->position.y) * static_cast<float>(rows) / h);
    if (col < 0 || col >= grid_.width() || row < 0 || row >= rows) return;
    grid_.Put(col, row, kPointerGlyph, kPointerFg, kNoColour, kBold);
}

void Player::Show() {
    if (!onTerminal()) {
        // The fixed 120x40 grid makes line output independent of any window size. Checking the
        // width is enough because both sizes are set together.
        if (grid_.width() != kLineColumns) grid_.Resize(kLineColumns, kLineRows);
        frame_ = renderer_.Render(grid_);
        // Assign writes the keys into the targets, so it has to run before they are drawn, given
        // to the router or printed with their labels.
        labels_.Assign(frame_.targets);
        TargetLabels::Draw(grid_, frame_.targets, grid_.height());
        DrawPointer(grid_.height());
        router_->SetTargets(frame_.targets);
        lines_.Frame(frame_);
        return;
    }
    int cols = 0, rows = 0;
    terminal_.Size(cols, rows);
    if (grid_.width() != cols || grid_.height() != rows) grid_.Resize(cols, rows);
    if (cols < kMinColumns || rows < kMinRows) {
        grid_.Clear();
        grid_.Print(0, 0, "terminal too small: 40x12 at least", 0xE0E0E0u, kNoColour);
        // Emptying the frame and the router's targets keeps label keys from picking things the
        // player can't see.
        frame_ = FrameView{};
        router_->SetTargets({});
        terminal_.Present(grid_);
        return;
    }
    // The last row is kept for the status line, so rendering, labels and pointer are limited to
    // the rows above it.
    const int viewRows = rows - 1;
    frame_ = renderer_.Render(grid_, viewRows);
    labels_.Assign(frame_.targets);
    TargetLabels::Draw(grid_, frame_.targets, viewRows);
    DrawPointer(viewRows);
    router_->SetTargets(frame_.targets);
    const std::string line = askingToQuit_ ? std::string(" Quit the game? y = yes, any other key = no")
                                           : StatusText(CurrentStatus(), cols);
    // Paints the whole row first, because the question or a cut status line can be shorter than
    // the screen.
    for (int c = 0; c < cols; ++c) grid_.Put(c, viewRows, U' ', kStatusFg, kStatusBg);
    grid_.Print(0, viewRows, line, kStatusFg, kStatusBg, askingToQuit_ ? kBold : 0);
    terminal_.Present(grid_);
}

}  // namespace app
