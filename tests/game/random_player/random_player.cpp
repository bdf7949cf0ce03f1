#include "random_player.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "app/game_scenes.hpp"
#include "app/player.hpp"
#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "game/core/demo_screenplay.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/option_data.hpp"
#include "game/core/translation_manager.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/dialog_manager.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/scenes/memorie_manager.hpp"

namespace randomplayer {
namespace {

using app::Key;
using K = Key::Kind;

// Error lines the game logs by design: a first start has no options file yet (it is written at
// the first setting change); the pause key without the menu (the pause menu is the menu's) still
// stops and starts game time; a memory opened without a hub says so at its end (kMemoryAloneEnd);
// a door's thought moved on to its next line before the previous line's exit was over (quick
// taps) refuses the second exit.
constexpr const char* kMemoryAloneEnd = "No crash GM in memory. Testing memories only.";
// "Here : " is the hubs' own error-level note of whether every other item in play was visited on
// entering a memory.
constexpr const char* kExpectedErrors[] = {"Optionfile not found ", "No pause in ", kMemoryAloneEnd,
                                           "Two exit tween at the same time !", "Here : "};
// Two doors hovered at once start the hover cue twice unless the virtual cursor's hover registry
// is there to count them; a scene without the cursor logs the second start.
constexpr const char* kHoverCueTwice = "Already a event:/UI/LASTDAY/HoverDoorLoop instance playing.";
// Faults the random players found and that are not mended yet, each with a seed that shows it (see
// regressions.txt): counted and printed, not failed, so that the other faults still fail the run.
// (A list, since it is often empty.)
const std::vector<const char*> kOpenFaults = {
};
bool Open(const std::string& line) {
    for (const char* e : kOpenFaults)
        if (line.rfind(e, 0) == 0) return true;
    return false;
}

bool Expected(const std::string& line) {
    for (const char* e : kExpectedErrors)
        if (line.rfind(e, 0) == 0) return true;
    return line.rfind(kHoverCueTwice, 0) == 0 && !CursorEmulator::instance;
}

// A start whose previous start reached a checkpoint continues the slot there within this long.
constexpr const char* kCheckpointReached = "Reach checkpoint named : ";
constexpr const char* kContinued = "Continue the screenplay ";
constexpr float kContinueWithin = 30.0f;

// Idle this long after the scene's end counts as the player having seen the end.
constexpr float kEndSettleSeconds = 5.0f;

// One start of the program: the engine, the game's scenes and the terminal player around them.
struct Start {
    engine::Engine eng;
    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<app::Player> player;
    std::FILE* out = nullptr;
    bool booted = false;

    Start(const RunSettings& s, std::uint64_t seed) {
        TranslationManager::ForgetTables();
        GameManager::SharedOptions().CharacterColors.clear();
        engine::Application::SetContentPath(s.contentDir);
        engine::Application::SetPersistentDataPath(s.dataDir);
        engine::Resources::SetRoot(s.contentDir + "/Resources");
        engine::Random::InitState(static_cast<int>(seed & 0x7fffffff));
        // The log stays with the process (no log file); the capture below reads every line.
        setenv("GAME_LOG", "console", 1);
        engine::Log::SetConsoleEnabled(true);
        app::RegisterGameScenes(eng);
        // Read by the capture alone (unless verbose): the engine's end, after it, stays quiet too.
        log = std::make_unique<engine::LogCapture>(false);
        engine::Log::SetConsoleEnabled(s.verbose);
        DemoScreenplay::Keep(eng);
        out = s.verbose ? stdout : std::fopen("/dev/null", "w");
        app::PlayerSettings ps;
        ps.lines = true;
        ps.ownTerminal = false;
        ps.out = out;
        player = std::make_unique<app::Player>(eng, std::move(ps));
        app::ConnectGameToPlayer(eng, *player);
        // As the program starts: the platform's start scene, then the scene asked for.
        if (!engine::Scenes::IsKnown(s.startScene)) return;
        app::RegisterPlatformStart(eng, s.startScene);
        booted = eng.Boot(app::kPlatformStartScene);
    }
    ~Start() {
        player.reset();
        if (out && out != stdout) std::fclose(out);
    }
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;
};

// The scene has nothing more to give: the last day's story has run out with its box empty, or the
// memory has played its end (on its own, without a hub, its end is the line kMemoryAloneEnd).
struct EndWatch {
    bool memoryFinishing = false;
    bool Ended(const engine::LogCapture& log) {
        if (log.Contains(engine::LogLevel::Error, kMemoryAloneEnd)) return true;
        if (auto* memory = engine::Object::FindFirst<Memorie_Manager>()) {
            if (memory->finishing().IsRunning()) memoryFinishing = true;
            return memoryFinishing && !memory->finishing().IsRunning();
        }
        auto* hub = GameManager::instance.get();
        auto* story = hub ? hub->story_manager.get() : nullptr;
        auto* ui = hub ? hub->ui_manager.get() : nullptr;
        if (!story || !story->currentStory || !ui) return false;
        if (story->currentStory->canContinue() || !story->currentStory->currentChoices().empty()) return false;
        const auto* box = ui->dialog_Manager ? ui->dialog_Manager->dialog.get() : nullptr;
        return !(box && !box->text().empty()) && !ui->TempThoughDisplay();
    }
};

// What is new this frame: a text shown in full, a target, the scene, a key or a door met.
struct ProgressWatch {
    std::set<std::string> texts;
    std::set<std::int64_t> targets;
    std::string scene;
    int keys = -1;
    std::size_t doorsMet = 0;

    bool Advanced(const app::FrameView& frame) {
        bool news = false;
        std::set<std::string> nowTexts;
        for (const auto& t : frame.texts)
            if (t.complete && t.alpha > app::kFaintestAlpha && !t.text.empty()) {
                nowTexts.insert(t.text);
                news |= !texts.count(t.text);
            }
        std::set<std::int64_t> nowTargets;
        for (const auto& t : frame.targets) {
            nowTargets.insert(t.id);
            news |= !targets.count(t.id);
        }
        texts = std::move(nowTexts);
        targets = std::move(nowTargets);
        const std::string sceneNow = engine::Scenes::GetActiveScene().name();
        news |= sceneNow != scene;
        scene = sceneNow;
        if (auto* data = GameData::instance.get()) {
            const int k = static_cast<int>(data->keyMemories);
            const std::size_t met = data->listDoorMet ? data->listDoorMet->size() : 0;
            news |= k != keys || met != doorsMet;
            keys = k;
            doorsMet = met;
        }
        return news;
    }
    std::string Describe() const {
        std::string s = "scene " + scene + "; on screen:";
        for (const auto& t : texts) s += " [" + t + "]";
        s += "; " + std::to_string(targets.size()) + " targets";
        if (auto* hub = GameManager::instance.get(); hub && hub->pause) s += "; paused";
        if (auto* m = engine::Object::FindFirst<Memorie_Manager>())
            s += "; memory: first pass " + std::to_string(m->firstPass) + ", thought finished " +
                 std::to_string(m->thoughFinish) + ", waits for a click " + std::to_string(m->waitForClick) +
                 ", story goes on " + std::to_string(m->currentStory && m->currentStory->canContinue());
        return s;
    }
};

// The settings page's language change: the option, the tables, the scene's texts.
void ChangeLanguage(int lang) {
    const auto l = static_cast<TranslationManager::LangageEnum>(lang);
    auto* hub = GameManager::instance.get();
    OptionData& options = hub && hub->optionData ? *hub->optionData : GameManager::SharedOptions();
    options.currentLanguage = l;
    TranslationManager::ChangeLangage(l, false);
    if (hub) hub->ChangeTextLanguage();
}

}  // namespace

std::vector<std::string> ReadSceneList(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const auto b = line.find_first_not_of(" \t\r");
        if (b == std::string::npos || line[b] == '#') continue;
        const auto e = line.find_last_not_of(" \t\r");
        out.push_back(line.substr(b, e - b + 1));
    }
    return out;
}

RunResult Play(const RunSettings& s) {
    RunResult r;
    std::mt19937_64 rng(s.seed);
    auto chance = [&](int in) { return std::uniform_int_distribution<int>(0, in - 1)(rng) == 0; };
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::error_code ec;
    std::filesystem::remove_all(s.dataDir, ec);
    std::filesystem::create_directories(s.dataDir, ec);
    auto fail = [&](const std::string& why) {
        r.ok = false;
        r.failure = "frame " + std::to_string(r.framesRun) + " (start " + std::to_string(r.starts) + "): " + why;
    };

    bool reachedCheckpoint = false;
    while (r.ok && r.framesRun < s.frames) {
        Start start(s, s.seed * 31 + static_cast<std::uint64_t>(r.starts));
        ++r.starts;
        if (!start.booted) {
            fail("the scene " + s.startScene + " did not boot");
            break;
        }
        // A start again continues the slot at the checkpoint the previous start reached.
        const bool mustContinue = reachedCheckpoint;
        reachedCheckpoint = false;
        ProgressWatch progress;
        EndWatch end;
        float idle = 0.0f;
        int nextAction = between(10, 40);
        int holdUntil = -1;
        Key held = Key::Named(K::Left);
        bool restart = false;
        std::size_t linesSeen = 0;
        bool continued = false;
        bool slotKept = false;
        for (int f = 0; r.ok && !restart && r.framesRun < s.frames; ++f) {
            if (holdUntil >= f) start.player->Type(held);
            if (f >= nextAction) {
                ++r.actions;
                nextAction = f + between(3, 30);
                const int roll = between(0, 99);
                const auto& targets = start.player->lastFrame().targets;
                std::vector<char> labels;
                for (const auto& t : targets)
                    if (t.key) labels.push_back(t.key);
                auto say = [&](const std::string& what) {
                    if (s.verbose) std::printf("  [random %d] %s\n", r.framesRun, what.c_str());
                };
                if (roll < 30) {
                    say("tap");
                    start.player->Type(Key::Named(K::Space));
                } else if (roll < 62 && !labels.empty()) {
                    const char c = labels[static_cast<std::size_t>(between(0, static_cast<int>(labels.size()) - 1))];
                    say(std::string("target ") + c);
                    start.player->Type(Key::Char(c));
                } else if (roll < 74) {
                    held = Key::Named(chance(2) ? K::Left : K::Right);
                    holdUntil = f + between(5, 120);
                    say(held.kind == K::Left ? "hold left" : "hold right");
                } else if (roll < 79) {
                    say("pause key");
                    start.player->Type(Key::Named(K::Escape));
                } else if (roll < 88) {
                    static const K nav[] = {K::Up, K::Down, K::Enter, K::Enter};
                    say("navigation");
                    start.player->Type(Key::Named(nav[between(0, 3)]));
                } else if (roll < 91) {
                    say("gamepad in/out");
                    start.player->Type(Key::Named(K::Tab));
                } else if (roll < 94) {
                    say("shoulder");
                    start.player->Type(Key::Char(chance(2) ? '[' : ']'));
                } else if (roll < 97) {
                    const int lang = between(0, TranslationManager::LanguageCount - 1);
                    say("language " + std::to_string(lang));
                    ChangeLanguage(lang);
                } else if (chance(4)) {
                    say("quit and start again");
                    restart = true;
                    continue;
                }
            }
            start.eng.Step(s.dt);
            ++r.framesRun;
            const auto lines = start.log->lines();
            for (; linesSeen < lines.size() && r.ok; ++linesSeen) {
                const auto& line = lines[linesSeen];
                if (line.level != engine::LogLevel::Error || Expected(line.text)) {
                } else if (Open(line.text)) {
                    if (r.openFaults++ == 0) r.firstOpenFault = line.text;
                } else {
                    fail("error log line: " + line.text);
                }
                reachedCheckpoint |= line.text.rfind(kCheckpointReached, 0) == 0;
                continued |= line.text.rfind(kContinued, 0) == 0;
            }
            if (!r.ok) break;
            // The screenplay deleted (the screenplayer's bin) takes its checkpoint along: the next
            // start makes the slot afresh, until a checkpoint is reached again.
            const bool slotNow = StreamSaveAndLoad::TestSaveFileExistence(DemoScreenplay::kSlot);
            if (slotKept && !slotNow) reachedCheckpoint = false;
            slotKept = slotNow;
            // A quit the game asks for (the log-out's "Yes", the end screen's quit) ends this start;
            // the player starts the program again from the slot. A quit with an error code is the
            // program's own failure (a scene that could not be built).
            if (engine::Application::quitRequested()) {
                if (engine::Application::exitCode() != 0) {
                    fail("the game quit with code " + std::to_string(engine::Application::exitCode()));
                    break;
                }
                if (s.verbose) std::printf("  [random %d] the game quit\n", r.framesRun);
                restart = true;
                continue;
            }
            if (mustContinue && !continued && engine::Time::unscaledNow() > kContinueWithin) {
                fail("the slot does not load at a start again: no \"" + std::string(kContinued) + "\" within " +
                     std::to_string(static_cast<int>(kContinueWithin)) + " s");
                break;
            }
            if (progress.Advanced(start.player->lastFrame())) idle = 0.0f;
            else idle += engine::Time::delta();
            if (idle >= kEndSettleSeconds && end.Ended(*start.log)) {
                ++r.endings;
                restart = true;
            } else if (idle >= kSoftlockSeconds) {
                fail("softlock: nothing new for " + std::to_string(static_cast<int>(kSoftlockSeconds)) +
                     " s of game time; " + progress.Describe());
            }
        }
    }
    return r;
}

}  // namespace randomplayer
