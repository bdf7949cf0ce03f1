#pragma once
// The player's keys by name, and files of scripted keys ("frame key" per line).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A key press: a named key, or a letter or digit.
struct Key {
    enum class Kind { Space, Escape, Up, Down, Left, Right, Enter, Tab, Char };
    Kind kind = Kind::Char;
    char ch = 0;  // Char: 'a'..'z', '0'..'9', '[' or ']'
    bool operator==(const Key&) const = default;

    static Key Named(Kind k) { return Key{k, 0}; }
    static Key Char(char c) { return Key{Kind::Char, c}; }
};

// "space", "esc", "up", "down", "left", "right", "enter", "tab", "a".."z", "0".."9", "[", "]".
std::optional<Key> KeyFromName(std::string_view name);
std::string KeyName(const Key& key);

struct ScriptedKey {
    int frame = 0;  // the frame it is pressed in (1 is the first frame)
    Key key;
};

// Reads a key script: one "frame key" per line; blank lines and lines starting with "#" are skipped.
// On a bad line returns none and sets `error` to a message naming the line.
std::optional<std::vector<ScriptedKey>> ParseKeyScript(std::string_view text, std::string& error);
std::optional<std::vector<ScriptedKey>> LoadKeyScript(const std::string& path, std::string& error);

}  // namespace app
