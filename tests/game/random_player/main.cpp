// Runs seeded random players over the demo's starting scenes, each seed in a process of its own so
// that a crash or a sanitizer report fails that seed alone and names it. Seed n starts from scene
// n modulo the list's length.
//
//   random_player --scenes FILE [--seeds N] [--first S] [--frames F] [--dt D] [--jobs J]
//                 [--regressions FILE] [--seed S --verbose]
//
// RANDOM_PLAYER_SEEDS and RANDOM_PLAYER_FRAMES, when set, replace --seeds and --frames (the long
// run: RANDOM_PLAYER_SEEDS=1000 ctest -R random_player --output-on-failure).

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "random_player.hpp"

namespace {

// One run to play. The frame count travels with the seed and scene because a kept regression
// brings its own, while generated runs share one value.
struct Case {
    std::uint64_t seed = 0;
    std::string scene;
    int frames = 0;
};

// A file that cannot be opened reads as an empty string with no error here, so callers notice it
// only as an empty list.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// "seed scene frames  # what it found" a line.
std::vector<Case> ReadRegressions(const std::string& text) {
    std::vector<Case> out;
    for (const auto& line : randomplayer::ReadSceneList(text)) {
        std::istringstream in(line);
        Case c;
        // A line such as "12 Foo 3000  # stuck" gives {12, "Foo", 3000} and the rest stays unread.
        // A line whose three fields do not parse is dropped silently.
        if (in >> c.seed >> c.scene >> c.frames) out.push_back(c);
    }
    return out;
}

// Status 2 keeps a bad command line apart from status 1, which means that a seed failed.
int Usage() {
    std::fputs("usage: random_player --scenes FILE [--seeds N] [--first S] [--frames F] [--dt D] [--jobs J]\n"
               "                     [--regressions FILE] [--seed S --verbose] --content DIR --data DIR\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> opt;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--verbose") verbose = true;
        else if (a.rfind("--", 0) == 0 && i + 1 < argc) opt[a.substr(2)] = argv[++i];
        else return Usage();
    }
    if (!opt.count("content") || !opt.count("data")) return Usage();
    // The environment wins over the option, and the option over the fallback. A variable set to an
    // empty string counts as unset.
    auto number = [&](const char* name, const char* env, long fallback) {
        if (const char* e = std::getenv(env); e && *e) return std::atol(e);
        return opt.count(name) ? std::atol(opt[name].c_str()) : fallback;
    };
    const int frames = static_cast<int>(number("frames", "RANDOM_PLAYER_FRAMES", 3000));
    const float dt = opt.count("dt") ? std::strtof(opt["dt"].c_str(), nullptr) : 0.05f;
    // At least one job, or the loop below would launch nothing and stop at its first wait.
    const int jobs = static_cast<int>(std::max(1L, number("jobs", "RANDOM_PLAYER_JOBS", 1)));

    std::vector<Case> cases;
    if (opt.count("regressions")) {
        // Each kept line supplies its own frame count, so --frames has no effect here. An empty
        // list still ends with status 0.
        cases = ReadRegressions(ReadText(opt["regressions"]));
        if (cases.empty()) std::printf("no seeds kept in %s\n", opt["regressions"].c_str());
    } else {
        if (!opt.count("scenes")) return Usage();
        const auto scenes = randomplayer::ReadSceneList(ReadText(opt["scenes"]));
        if (scenes.empty()) {
            std::fprintf(stderr, "random_player: no scenes in %s\n", opt["scenes"].c_str());
            return 2;
        }
        // --seed plays exactly that seed and bypasses the first and count settings, including
        // their environment variables.
        const long first = opt.count("seed") ? std::atol(opt["seed"].c_str()) : number("first", "RANDOM_PLAYER_FIRST", 1);
        const long count = opt.count("seed") ? 1 : number("seeds", "RANDOM_PLAYER_SEEDS", 50);
        // With three scenes, seed 7 takes scenes[1], as 7 % 3 is 1. A seed replayed alone
        // therefore gets the same scene as in a long run, as long as the list is unchanged.
        for (long n = first; n < first + count; ++n)
            cases.push_back({static_cast<std::uint64_t>(n), scenes[static_cast<std::size_t>(n) % scenes.size()], frames});
    }

    const auto t0 = std::chrono::steady_clock::now();
    std::map<pid_t, Case> running;
    std::vector<std::string> failures;
    std::size_t next = 0;
    auto launch = [&](const Case& c) {
        // Output still buffered at the fork would be copied into the child and printed twice.
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid == 0) {
            randomplayer::RunSettings s;
            s.seed = c.seed;
            s.startScene = c.scene;
            s.frames = c.frames;
            s.dt = dt;
            s.contentDir = opt["content"];
            // Play empties its data directory first, so seeds running side by side each need their
            // own.
            s.dataDir = opt["data"] + "/seed-" + std::to_string(c.seed);
            s.verbose = verbose;
            const auto r = randomplayer::Play(s);
            std::printf("seed %llu %s: %s (%d frames, %d starts, %d endings, %d actions)%s%s\n",
                        static_cast<unsigned long long>(c.seed), c.scene.c_str(), r.ok ? "ok" : "FAILED", r.framesRun,
                        r.starts, r.endings, r.actions, r.ok ? "" : "\n    ", r.failure.c_str());
            // Open faults are only printed; they leave the exit status alone.
            if (r.openFaults) std::printf("    open fault seen %d times: %s\n", r.openFaults, r.firstOpenFault.c_str());
            std::fflush(stdout);
            // The child must end here, or it would go on into the parent's launching loop. Its
            // status is all the parent learns of the result.
            std::exit(r.ok ? 0 : 1);
        }
        running[pid] = c;
    };
    while (next < cases.size() || !running.empty()) {
        while (next < cases.size() && static_cast<int>(running.size()) < jobs) launch(cases[next++]);
        // Blocks until any child ends, which frees a place for the next case.
        int status = 0;
        const pid_t pid = wait(&status);
        if (pid < 0) break;
        const Case c = running[pid];
        running.erase(pid);
        // Without the word "seed", this is a line the regressions file accepts.
        const std::string id = "seed " + std::to_string(c.seed) + " " + c.scene + " " + std::to_string(c.frames);
        // The signal is tested first because the exit status has meaning only for a child that
        // ended normally.
        if (WIFSIGNALED(status)) failures.push_back(id + ": crashed (" + strsignal(WTERMSIG(status)) + ")");
        else if (WEXITSTATUS(status) != 0) failures.push_back(id);
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%zu seeds, %zu failed, %.1f s\n", cases.size(), failures.size(), secs);
    for (const auto& f : failures) std::printf("  failed: %s\n", f.c_str());
    return failures.empty() ? 0 : 1;
}
