#pragma once
// Command-line flags of the program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    int frames = -1;           // < 0: run until quit
    float dt = 0.0f;           // > 0: fixed step, as fast as possible
    std::optional<std::uint32_t> seed;
    std::string dataDir;       // persistent data folder
    std::string contentDir;    // content folder
    int fps = 60;
    std::string scene;         // first scene; empty: build index 0
    bool quiet = false;
    bool help = false;
    bool lines = false;        // print lines even on a terminal
    std::string keysFile;      // scripted keys, "frame key" per line
    std::string wavFile;       // records the audio mix
};

// Parses argv[1..]; on a bad flag returns none and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string HelpText();

}  // namespace app
