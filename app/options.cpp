/*
 * Turns the command-line words into an Options value and supplies the help text. ParseOptions goes
 * from left to right; a flag that needs a value consumes the next word, and the first bad flag or
 * value ends the parse with a message in `error`. A flag given twice keeps its last value. Help is
 * only recorded here, so a bad flag after it still fails the parse.
 */
#include "app/options.hpp"

#include "engine/core/strings.hpp"

namespace app {

// The flags listed here are kept in step with ParseOptions by hand, and the key names with the
// table behind KeyFromName. The text ends in a newline because main prints it without adding one.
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
           "  --lines           print what happens as lines, even on a terminal\n"
           "  --keys FILE       scripted keys: one \"frame key\" per line (frame 1 is the first)\n"
           "  --wav FILE        record the audio mix to a WAV file instead of playing it\n"
           "  --help            this text\n"
           "Keys:\n"
           "  a..z (not q), 0..9  the labelled target: the mouse moves onto it and clicks\n"
           "  space             tap the touch screen\n"
           "  esc               pause key\n"
           "  up, down          choice up and down (with a gamepad: its left stick)\n"
           "  left, right       held: a held touch on that half of the screen (with a gamepad: its left stick)\n"
           "  enter             submit (with a gamepad: its south button)\n"
           "  tab               plug a gamepad in or out\n"
           "  [, ]              the gamepad's left and right shoulders\n"
           "  q                 quit (asks first: y = yes)\n"
           "  Key names in a --keys file: space esc up down left right enter tab a..z 0..9 [ ]\n"
           "Environment: GAME_DATA_DIR, GAME_CONTENT_DIR, GAME_STREAMING_DIR (folders);\n"
           "  GAME_LOG=console keeps the log lines on the console instead of game.log.\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the word after the flag and moves the loop index past it, so the loop does not
        // read it as a flag. `a` stays bound to the flag itself, which lets later messages name
        // it. The word is taken as it stands: "--scene --quiet" asks for a scene called "--quiet".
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
        } else if (a == "--lines") {
            o.lines = true;
        } else if (a == "--keys") {
            if (!value(o.keysFile)) return std::nullopt;
        } else if (a == "--wav") {
            if (!value(o.wavFile)) return std::nullopt;
        } else if (a == "--frames" || a == "--seed" || a == "--fps") {
            if (!value(v)) return std::nullopt;
            auto n = engine::text::ParseLong(v);
            // These limits make the casts below lossless: a seed may go up to 4294967295, the full
            // 32 bits, while frames and fps stop at 2147483647, the largest int. Zero is accepted
            // for frames and seed but not for fps. Negative frame counts are refused, so running
            // until quit is had only by leaving the flag out.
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
            // Written as "not above zero" so that NaN, which fails every comparison, is refused
            // too. Zero is refused because Options uses it for a run without a fixed step; 10
            // itself is accepted.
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
