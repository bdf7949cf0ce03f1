#pragma once
// The story's regular expressions: PCRE2 in UTF mode with Unicode properties, so that \s is any
// Unicode white space. Groups are read by number; a group that took no part reads as "".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Match {
public:
    bool Success = false;
    // Group n's text ("" when the group did not take part or n is out of range).
    const std::string& Group(int n) const;
    bool GroupMatched(int n) const;

private:
    friend class Regex;
    std::vector<std::string> groups_;
    std::vector<bool> matched_;
};

class Regex {
public:
    Regex() = default;
    explicit Regex(std::string_view pattern);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool valid() const { return code_ != nullptr; }
    const std::string& pattern() const { return pattern_; }
    // Searches the subject from its start (the story's patterns anchor themselves).
    Match Run(std::string_view subject) const;
    bool IsMatch(std::string_view subject) const;

private:
    struct Impl;
    std::string pattern_;
    void* code_ = nullptr;
    void* matchData_ = nullptr;
};
