/*
 * Plays a story as a plain-text dialogue. It prints lines until the story can no longer continue,
 * lists the choices, and reads input until a number fits one of them, which moves the story on.
 * Errors are printed as they appear, with one running count so that none comes out twice, and end
 * the play with status 1; running out of choices or of input ends it with 0.
 */
#include "ink/play.hpp"

#include <charconv>
#include <istream>
#include <ostream>
#include <string>

namespace ink {
namespace {

bool printErrors(const Story& story, std::ostream& out, size_t& shown) {
    const auto& errs = story.currentErrors();
    for (; shown < errs.size(); ++shown) {
        const std::string& e = errs[shown];
        // The runtime's own errors already carry the prefix, while a load failure is recorded as
        // it came; both are printed in one form.
        if (e.rfind("RUNTIME ERROR: ", 0) == 0) out << e << "\n";
        else out << "RUNTIME ERROR: " << e << "\n";
    }
    return !errs.empty();
}

bool readChoice(std::istream& in, std::string& line) {
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t b = line.find_first_not_of(" \t");
        if (b == std::string::npos || line[b] == '#') continue;
        line = line.substr(b);
        return true;
    }
    return false;
}

}  // namespace

int playTranscript(Story& story, std::istream& in, std::ostream& out) {
    size_t shownErrors = 0;
    if (printErrors(story, out, shownErrors)) return 1;
    for (;;) {
        while (story.canContinue()) {
            std::string text = story.Continue();
            out << text;
            auto tags = story.currentTags();
            if (!tags.empty()) {
                out << "# tags: ";
                for (size_t i = 0; i < tags.size(); ++i) out << (i ? ", " : "") << tags[i];
                out << "\n";
            }
            if (printErrors(story, out, shownErrors)) return 1;
        }
        const auto& choices = story.currentChoices();
        if (choices.empty()) return 0;
        out << "\n";
        for (size_t i = 0; i < choices.size(); ++i) out << (i + 1) << ": " << choices[i].text << "\n";
        std::string line;
        int n = 0;
        for (;;) {
            out << "?> ";
            out.flush();
            if (!readChoice(in, line)) return 0;
            // Parsing stops at the first character that is not a digit, so "2 north" picks choice
            // 2.
            auto r = std::from_chars(line.data(), line.data() + line.size(), n);
            if (r.ec == std::errc() && n >= 1 && static_cast<size_t>(n) <= choices.size()) break;
            out << "Choice out of range\n";
        }
        // The list counts from 1 and the story from 0: typing 2 picks index 1.
        if (!story.ChooseChoiceIndex(n - 1)) return 1;
    }
}

}  // namespace ink
