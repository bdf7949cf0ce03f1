// Compiles a pattern once with PCRE2 and runs it against many subjects. Regex owns the compiled
// code and one block of match data that its searches reuse; Run copies the captured text into a
// Match, which then depends on neither the Regex nor the subject. The width must be defined before
// pcre2.h is included, since it selects the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "game/narrative/regex.hpp"

#include <pcre2.h>

#include <utility>

#include "engine/core/log.hpp"

namespace {
// Group returns a reference, so its empty answer has to be an object that outlives the call.
const std::string kEmpty;
}

// Group 0 is the whole match. With two capture groups the valid numbers are 0 to 2; -1, 3 or any
// number on a failed match gives the empty string.
const std::string& Match::Group(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= groups_.size()) return kEmpty;
    return groups_[static_cast<std::size_t>(n)];
}

// Tells a group that matched empty text from one that took no part, since Group returns "" for
// both.
bool Match::GroupMatched(int n) const {
    return n >= 0 && static_cast<std::size_t>(n) < matched_.size() && matched_[static_cast<std::size_t>(n)];
}

Regex::Regex(std::string_view pattern) : pattern_(pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    auto* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern_.data()), pattern_.size(), PCRE2_UTF | PCRE2_UCP,
                               &error, &offset, nullptr);
    // A pattern that fails to compile leaves code_ null: valid() is then false and searches report
    // no match.
    if (!code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        engine::Log::Error("Cannot compile the pattern " + pattern_ + " : " + reinterpret_cast<const char*>(message));
        return;
    }
    // The result can be ignored: where JIT is unavailable, pcre2_match falls back to its
    // interpreter.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    code_ = code;
    matchData_ = pcre2_match_data_create_from_pattern(code, nullptr);
}

Regex::~Regex() {
    if (matchData_) pcre2_match_data_free(static_cast<pcre2_match_data*>(matchData_));
    if (code_) pcre2_code_free(static_cast<pcre2_code*>(code_));
}

// The source is left with null handles, so its destructor frees nothing.
Regex::Regex(Regex&& o) noexcept
    : pattern_(std::move(o.pattern_)), code_(std::exchange(o.code_, nullptr)), matchData_(std::exchange(o.matchData_, nullptr)) {}

Regex& Regex::operator=(Regex&& o) noexcept {
    if (this != &o) {
        this->~Regex();
        pattern_ = std::move(o.pattern_);
        code_ = std::exchange(o.code_, nullptr);
        matchData_ = std::exchange(o.matchData_, nullptr);
    }
    return *this;
}

Match Regex::Run(std::string_view subject) const {
    Match m;
    if (!code_) return m;
    auto* code = static_cast<pcre2_code*>(code_);
    auto* data = static_cast<pcre2_match_data*>(matchData_);
    // Story lines come from compiled scripts as UTF-8; a bad sequence is no match rather than a fault.
    int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0, data, nullptr);
    // Negative covers both an ordinary failure to match and an error.
    if (rc < 0) return m;
    uint32_t count = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &count);
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
    m.Success = true;
    m.groups_.resize(count + 1);
    m.matched_.resize(count + 1, false);
    for (uint32_t i = 0; i <= count; ++i) {
        // rc is the highest group that matched plus one. For (a)(b)? on "a" rc is 2, so group 2 is
        // skipped by the first test; for (a)|(b) on "b" rc is 3 and group 1 is caught by
        // PCRE2_UNSET.
        if (static_cast<int>(i) >= rc || ov[2 * i] == PCRE2_UNSET) continue;
        m.groups_[i].assign(subject.data() + ov[2 * i], ov[2 * i + 1] - ov[2 * i]);
        m.matched_[i] = true;
    }
    return m;
}

bool Regex::IsMatch(std::string_view subject) const {
    if (!code_) return false;
    return pcre2_match(static_cast<pcre2_code*>(code_), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0,
                       0, static_cast<pcre2_match_data*>(matchData_), nullptr) >= 0;
}
