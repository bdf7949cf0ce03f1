#include "app/line_view.hpp"

#include <set>
#include <tuple>
#include <string>
#include <vector>

namespace app {

namespace {
// A text on screen may span lines; as a line of output it reads as one.
std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return s;
}
}  // namespace

void LineView::Say(const std::string& text) {
    std::fputs(text.c_str(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
}

void LineView::Frame(const FrameView& view) {
    std::set<std::int64_t> seen;
    // A text drawn twice at once in one place (a title over its own shadow) is read once.
    std::set<std::tuple<std::string, int, int>> saidNow;
    for (const DrawnText& t : view.texts) {
        if (t.targetId != 0) continue;
        seen.insert(t.id);
        if (!t.complete || t.alpha < kReadAlpha) continue;
        auto it = printed_.find(t.id);
        if (it != printed_.end() && it->second == t.text) continue;
        printed_[t.id] = t.text;
        if (saidNow.insert({t.text, t.col, t.row}).second) Say(OneLine(t.text));
    }
    for (auto it = printed_.begin(); it != printed_.end();)
        it = seen.count(it->first) ? std::next(it) : printed_.erase(it);

    std::set<std::int64_t> now;
    for (const Target& t : view.targets) {
        now.insert(t.id);
        if (targets_.count(t.id)) continue;
        std::string line = "  [";
        line += t.key ? std::string(1, t.key) : std::string("-");
        line += "] " + OneLine(t.text);
        if (t.inWorld) line += " (in the scene)";
        Say(line);
    }
    targets_ = std::move(now);
}

void LineView::Picked(const Target& target) { Say("> " + OneLine(target.text)); }

void LineView::SceneLoaded(const std::string& name) { Say("== " + name + " =="); }

}  // namespace app
