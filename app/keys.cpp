/*
 * Maps key names to Key values and back through one table, and reads scripts of timed keys written
 * with those names. LoadKeyScript reads the whole file and passes its text to ParseKeyScript,
 * which resolves names with KeyFromName and returns the entries ordered by frame. Failure comes
 * back as an empty optional with a message in `error`; on success `error` is left alone.
 */
#include "app/keys.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/strings.hpp"

namespace app {

namespace {
struct NamedKey {
    std::string_view name;
    Key::Kind kind;
};
constexpr NamedKey kNamed[] = {
    {"space", Key::Kind::Space}, {"esc", Key::Kind::Escape}, {"up", Key::Kind::Up},
    {"down", Key::Kind::Down},   {"left", Key::Kind::Left},  {"right", Key::Kind::Right},
    {"enter", Key::Kind::Enter}, {"tab", Key::Kind::Tab},
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& n : kNamed)
        if (n.name == name) return Key::Named(n.kind);
    if (name.size() == 1) {
        const char c = name[0];
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '[' || c == ']') return Key::Char(c);
    }
    return std::nullopt;
}

// A Char key matches no table row and becomes a string of its own single character.
std::string KeyName(const Key& key) {
    for (const auto& n : kNamed)
        if (key.kind == n.kind && key.kind != Key::Kind::Char) return std::string(n.name);
    return std::string(1, key.ch);
}

std::optional<std::vector<ScriptedKey>> ParseKeyScript(std::string_view text, std::string& error) {
    std::vector<ScriptedKey> keys;
    int lineNumber = 0;
    std::size_t start = 0;
    // With `<=`, text ending in a newline gets one more pass over an empty last line, and empty
    // text gets one pass and yields an empty list. The breaks at `end == text.size()` end the
    // loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        ++lineNumber;
        start = end + 1;
        if (line.empty() || line.front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        const std::size_t gap = line.find_first_of(" \t");
        const std::string_view frameText = line.substr(0, gap);
        // A line with a frame but no key gives an empty name, which KeyFromName refuses, so "12"
        // alone is reported as an unknown key.
        const std::string_view name = gap == std::string_view::npos ? std::string_view{} : Trim(line.substr(gap));
        const auto frame = engine::text::ParseInt(frameText);
        // The digit check refuses signed forms such as "+5", whatever ParseInt makes of them.
        if (!frame || *frame < 0 || frameText.find_first_not_of("0123456789") != std::string_view::npos) {
            error = "line " + std::to_string(lineNumber) + ": \"" + std::string(frameText) + "\" is not a frame number";
            return std::nullopt;
        }
        const auto key = KeyFromName(name);
        if (!key) {
            error = "line " + std::to_string(lineNumber) + ": unknown key \"" + std::string(name) + "\"";
            return std::nullopt;
        }
        // Frame 0 is raised to the first frame, so "0 a" and "1 a" mean the same.
        keys.push_back({std::max(1, *frame), *key});
        if (end == text.size()) break;
    }
    // Player::ReadKeys walks the list with one forward index and needs ascending frames. The
    // stable sort keeps keys of the same frame in file order.
    std::stable_sort(keys.begin(), keys.end(), [](const ScriptedKey& a, const ScriptedKey& b) { return a.frame < b.frame; });
    return keys;
}

std::optional<std::vector<ScriptedKey>> LoadKeyScript(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto keys = ParseKeyScript(text.str(), error);
    if (!keys) error = path + " " + error;
    return keys;
}

}  // namespace app
