/*
 * Gives on-screen targets one-character keys and paints them into the grid. Assign remembers keys
 * by target id from one call to the next and writes them into the targets; Draw only reads them
 * there, so Assign must come first.
 */
#include "app/target_labels.hpp"

#include <algorithm>
#include <set>

namespace app {

void TargetLabels::Assign(std::vector<Target>& targets) {
    // Rebuilt from the targets present now: one that is missing for a single call loses its key,
    // which others may then take.
    std::map<std::int64_t, char> kept;
    std::set<char> used;
    for (Target& t : targets) {
        t.key = 0;
        if (auto it = keys_.find(t.id); it != keys_.end() && !used.count(it->second)) {
            t.key = it->second;
            kept[t.id] = t.key;
            used.insert(t.key);
        }
    }
    std::vector<Target*> fresh;
    for (Target& t : targets)
        if (!t.key) fresh.push_back(&t);
    std::stable_sort(fresh.begin(), fresh.end(), [](const Target* a, const Target* b) {
        return a->row != b->row ? a->row < b->row : a->col < b->col;
    });
    // Fresh targets fill the gaps: with "a" and "c" kept, the next two get "b" and "d".
    auto next = kLabelKeys.begin();
    for (Target* t : fresh) {
        while (next != kLabelKeys.end() && used.count(*next)) ++next;
        if (next == kLabelKeys.end()) break;
        t->key = *next;
        used.insert(*next);
        kept[t->id] = *next;
    }
    keys_ = std::move(kept);
}

void TargetLabels::Draw(CellGrid& grid, const std::vector<Target>& targets, int rows) {
    for (const Target& t : targets) {
        if (!t.key || t.row < 0 || t.row >= rows) continue;
        // Before the text, with a blank between, where that is free (not another text or label:
        // the dock's items stand close); on the text's own first character otherwise.
        auto blank = [&](int c) { return c >= 0 && c < grid.width() && grid.at(c, t.row).ch == U' '; };
        // Text at column 10 with columns 8 and 9 blank gets its label at 8; text at column 1 has
        // no room and is labelled on its first character.
        const int col = !t.inWorld && blank(t.col - 2) && blank(t.col - 1) ? t.col - 2 : t.col;
        grid.Put(col, t.row, static_cast<char32_t>(t.key), 0x000000u, 0xF0D040u, kBold);
    }
}

}  // namespace app
