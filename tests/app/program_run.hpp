#pragma once
// Running the built program as a player's machine would, and reading what it printed.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace app_test {

namespace fs = std::filesystem;

// A fresh folder of this test process.
inline fs::path TempDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("app_program_test_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program with `args` (every log line on its error stream), stdin from /dev/null; returns
// its exit status.
inline int RunProgram(const std::string& args, const fs::path& out, const fs::path& err) {
    const std::string cmd = "GAME_LOG=console '" GAME_APP "' " + args + " </dev/null >'" + out.string() + "' 2>'" +
                            err.string() + "'";
    return std::system(cmd.c_str());
}

// The first of `lines` missing from `out` in order (a line may end one printed: a choice's label is
// left out); empty when all are there.
inline std::string MissingInOrder(const std::string& out, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = out.find(line + "\n", at);
        if (found == std::string::npos) return line;
        at = found + line.size();
    }
    return {};
}

// The error lines of a run's log but for those starting with one of `expected`.
inline std::vector<std::string> UnexpectedErrors(const std::string& log, std::initializer_list<const char*> expected) {
    std::vector<std::string> out;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Error", 0) != 0) continue;
        bool known = false;
        for (const char* e : expected) known = known || line.rfind(e, 0) == 0;
        if (!known) out.push_back(line);
    }
    return out;
}

}  // namespace app_test
