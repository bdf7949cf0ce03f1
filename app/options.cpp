#include "app/options.hpp"

#include "engine/core/strings.hpp"

namespace app {

std::string HelpText() {
    return "Usage: game_app [flags]\n"
           "  --frames N        run N frames, then exit (headless)\n"
           "  --dt SECONDS      step every frame by this fixed time, as fast as possible\n"
           "  --seed N          seed of the random numbers\n"
           "  --fps N           frame rate of the real-time run until the game sets its own (default 60)\n"
           "  --data-dir PATH   persistent data folder (also GAME_DATA_DIR)\n"
           "  --content PATH    content folder (also GAME_CONTENT_DIR)\n"
           "  --scene NAME      first scene instead of the first of the build list\n"
           "  --quiet           no log lines on the console\n"
           "  --help            this text\n"
           "Environment: GAME_DATA_DIR, GAME_CONTENT_DIR, GAME_STREAMING_DIR (folders);\n"
           "  GAME_LOG=console keeps the log lines on the console instead of game.log.\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "missing value after " + a;
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--frames" || a == "--seed" || a == "--fps") {
            if (!value(v)) return std::nullopt;
            auto n = engine::text::ParseLong(v);
            if (!n || *n < 0 || *n > 0xFFFFFFFFll || (a != "--seed" && *n > 0x7FFFFFFF) || (a == "--fps" && *n == 0)) {
                error = "bad number for " + a + ": " + v;
                return std::nullopt;
            }
            if (a == "--frames") o.frames = static_cast<int>(*n);
            if (a == "--fps") o.fps = static_cast<int>(*n);
            if (a == "--seed") o.seed = static_cast<std::uint32_t>(*n);
        } else if (a == "--dt") {
            if (!value(v)) return std::nullopt;
            auto f = engine::text::ParseFloat(v);
            if (!f || !(*f > 0.0f) || *f > 10.0f) {
                error = "bad time step: " + v;
                return std::nullopt;
            }
            o.dt = *f;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--content") {
            if (!value(o.contentDir)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else {
            error = "unknown flag " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
