#include "app/game_scenes.hpp"

#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/devices.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/test_driver.hpp"
#include "game/core/enums.hpp"
#include "game/core/game_manager.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/interface/overall_ui.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/choice_manager.hpp"
#include "game/narrative/dialog_manager.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/narrative/last_day_scene.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/though_door.hpp"
#include "game/narrative/though_manager.hpp"

namespace app {
namespace {

UI_Manager* Interface() {
    auto* hub = GameManager::instance.get();
    return hub ? hub->ui_manager.get() : nullptr;
}

// The button of the index-th choice on screen, or none.
engine::Entity* ShownChoiceButton(int index) {
    auto* ui = Interface();
    auto* choices = ui ? ui->GetChoiceMng() : nullptr;
    // Choices still fading in take no pick.
    if (!choices || !choices->on) return nullptr;
    for (const auto& text : choices->choiceTxt) {
        if (!text || !text->entity()->activeInHierarchy()) continue;
        if (index-- == 0) return text->transform()->parent()->entity();
    }
    return nullptr;
}

struct TerminalInput {
    bool raw = false;
    termios saved{};
    engine::InputTestDriver driver;
    engine::Keyboard* keyboard = nullptr;
    int pendingTaps = 0;
    int pendingPick = -1;  // a digit key: the shown choice to click, counted from 1
    bool pointerDown = false;
    int cooldown = 0;
    bool holding = false;
    bool eof = false;

    ~TerminalInput() {
        if (raw) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    }

    void MakeRaw() {
        if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) return;
        termios t = saved;
        t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        t.c_cc[VMIN] = 0;
        t.c_cc[VTIME] = 0;
        raw = tcsetattr(STDIN_FILENO, TCSANOW, &t) == 0;
    }

    // Reads what the terminal (or a pipe) holds without waiting: each byte is one tap, and 'q' quits.
    void Poll() {
        while (!eof) {
            fd_set set;
            FD_ZERO(&set);
            FD_SET(STDIN_FILENO, &set);
            timeval zero{0, 0};
            if (select(STDIN_FILENO + 1, &set, nullptr, nullptr, &zero) <= 0) break;
            char c = 0;
            ssize_t n = read(STDIN_FILENO, &c, 1);
            if (n <= 0) {
                eof = true;
                break;
            }
            if (c == 'q') engine::Application::Quit(0);
            else if (c >= '1' && c <= '3') pendingPick = c - '1';
            else ++pendingTaps;
        }
        // A pick presses the pointer on the choice's button and lets go on the next frame.
        if (pointerDown) {
            engine::ui::UIDriver::PointerUp(engine::ui::UISystem::Get().driverPointer.position);
            pointerDown = false;
        } else if (pendingPick >= 0) {
            if (auto* button = ShownChoiceButton(pendingPick)) {
                const auto r = engine::ui::RectTransformUtility::ScreenRect(
                    button->GetComponent<engine::ui::RectTransform>());
                const engine::Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
                engine::ui::UIDriver::PointerMove(centre);
                engine::ui::UIDriver::PointerDown(centre);
                pointerDown = true;
                pendingPick = -1;
            }
        }
        // Taps are spaced so that each one lands on its own line, as a player's would.
        if (holding) {
            driver.Release(keyboard->spaceKey());
            holding = false;
            cooldown = 20;
        } else if (cooldown > 0) {
            --cooldown;
        } else if (pendingTaps > 0) {
            --pendingTaps;
            driver.Press(keyboard->spaceKey());
            holding = true;
        }
    }
};

void Print(const std::string& prefix, const std::string& text) {
    if (text.empty()) return;
    std::printf("%s%s\n", prefix.c_str(), text.c_str());
    std::fflush(stdout);
}

// The engine's log lines, kept in a file so that the terminal shows the dialogue alone.
class FileLogSink : public engine::LogSink {
public:
    explicit FileLogSink(std::FILE* file) : file_(file) {}
    void Write(engine::LogLevel level, std::string_view text) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (level != engine::LogLevel::Info) std::fprintf(file_, "%s: ", engine::LogLevelName(level).data());
        std::fprintf(file_, "%.*s\n", static_cast<int>(text.size()), text.data());
        std::fflush(file_);
    }

private:
    std::FILE* file_;
    std::mutex mutex_;
};

// GAME_LOG=console keeps the log lines on the console beside the dialogue; otherwise they go to
// "game.log" in the persistent data folder (also with --quiet), and the console says where once.
void RouteLogLines() {
    const char* mode = std::getenv("GAME_LOG");
    const bool console = engine::Log::consoleEnabled();
    if (mode && std::string(mode) == "console" && console) return;
    std::error_code ec;
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    std::filesystem::create_directories(folder, ec);
    const std::string path = (folder / "game.log").string();
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        engine::Log::Warning("Cannot write the log file " + path + "; log lines stay on the console");
        return;
    }
    // Kept to the end of the process: lines logged while the program shuts down still land.
    static FileLogSink* sink = nullptr;
    if (sink) return;
    sink = new FileLogSink(file);
    engine::Log::AddSink(sink);
    engine::Log::SetConsoleEnabled(false);
    if (console) std::fprintf(stderr, "(log lines: %s; GAME_LOG=console shows them here)\n\n", path.c_str());
}

}  // namespace

void RegisterGameScenes(engine::Engine& eng) {
    std::vector<std::string> names;
    for (const auto& e : EnumTable<SceneName>::values)
        if (e.value != SceneName::None) names.push_back(SceneIndex::StringFromSceneName(e.value));
    engine::Scenes::SetBuildList(names);
    RegisterLastDayScene();
    RouteLogLines();

    auto input = std::make_shared<TerminalInput>();
    input->keyboard = &input->driver.AddKeyboard();
    input->driver.AddMouse();
    input->MakeRaw();
    eng.AddPlayerLoopUpdate([input] { input->Poll(); });
    // What the interface shows, printed as it changes; once the day's last script has run out and
    // its last line has left the box, say so.
    struct Shown {
        std::string dialog, thought, choices;
        bool white = false, endShown = false;
    };
    auto shown = std::make_shared<Shown>();
    eng.AddPlayerLoopUpdate([shown] {
        auto* hub = GameManager::instance.get();
        auto* story = hub ? hub->story_manager.get() : nullptr;
        auto* ui = Interface();
        if (!ui) return;
        const auto* box = ui->dialog_Manager ? ui->dialog_Manager->dialog.get() : nullptr;
        const std::string dialog = box ? box->text() : std::string();
        if (dialog != shown->dialog) Print("", shown->dialog = dialog);
        std::string thought;
        if (auto* though = ui->though_Manager.get(); though && ui->TempThoughDisplay())
            if (static_cast<std::size_t>(though->tempThoughIndex) < though->thoughGlyphLineList.size())
                if (auto& line = though->thoughGlyphLineList[static_cast<std::size_t>(though->tempThoughIndex)]->textGlyph)
                    thought = line->text();
        if (thought != shown->thought) Print("  ~ ", shown->thought = thought);
        std::string choices;
        int number = 0;
        if (auto* presenter = ui->GetChoiceMng())
            for (const auto& text : presenter->choiceTxt)
                if (text && text->entity()->activeInHierarchy() && !text->text().empty())
                    choices += "  " + std::to_string(++number) + ") " + text->text();
        if (choices != shown->choices) Print("", shown->choices = choices);
        // Full only for an instant when its actions start the fade-out at once: read the panel itself.
        const auto* overall = ui->overallUI.get();
        const bool white = overall && overall->panelWhite && overall->panelWhite->enabled() &&
                           overall->panelWhite->color.a >= 1.0f;
        if (white && !shown->white) Print("", "  (white)");
        shown->white = white;
        if (shown->endShown || !story || !story->currentStory) return;
        if (story->currentStory->canContinue() || !story->currentStory->currentChoices().empty()) return;
        if (!dialog.empty() || ui->TempThoughDisplay()) return;
        shown->endShown = true;
        Print("", "\n(the end of the demo; q quits)");
    });
}

std::string DefaultGameScene() { return SceneIndex::StringFromSceneName(SceneName::LastDay); }

}  // namespace app
