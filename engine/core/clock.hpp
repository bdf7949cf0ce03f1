#pragma once
// The wall clock and calendar dates: where the game reads the date and the time of day.
// Tests pin the clock with Clock::SetNowForTests, so nothing that shows or stores a date depends on
// when the test runs. Frame time never comes from here (see time.hpp).
//
// Texts use the .NET custom date and time format letters with the invariant culture (English month
// and day names, ":" and "/" as the separators):
//   d dd ddd dddd   day of the month, "Mon", "Monday"     M MM MMM MMMM   month, "Jan", "January"
//   y yy yyy yyyy   year                                   H HH  h hh      hour (24 h, 12 h)
//   m mm  s ss      minute, second                         f ff fff        fractions of a second
//   t tt            "A"/"P", "AM"/"PM"                     'x' "x" \x       literal text
// so the save dates read DateTimeText(DateTime::Now(), "dd MMMM yyyy HH:mm:ss") →
// "05 March 2024 14:07:09".

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A span of time with millisecond precision, as a difference of two dates.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    static TimeSpan FromSeconds(double s);
    // Components: whole days, then the hours (0-23), minutes and seconds left over; negative spans
    // have negative components, as .NET's do.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Milliseconds() const;
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;

    auto operator<=>(const TimeSpan&) const = default;
};

// A calendar date and time of day with no time zone attached; Now() is local, UtcNow() is UTC.
// The default value is 01 January 0001 00:00:00, the "no date" of .NET.
struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    static DateTime Now();
    static DateTime UtcNow();
    // A moment of the wall clock in local time or in UTC.
    static DateTime FromTimePoint(std::chrono::system_clock::time_point t, bool local = true);
    // The UTC date of a local one and back, with the zone rules of the machine (TZ).
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // The moment of this date read as UTC.
    std::chrono::system_clock::time_point ToTimePointUtc() const;

    // Every field in range (years 1 to 9999, days of the month's length).
    bool IsValid() const;
    // 0 Sunday ... 6 Saturday.
    int DayOfWeek() const;
    DateTime Add(TimeSpan span) const;
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }

    auto operator<=>(const DateTime&) const = default;
};

TimeSpan operator-(const DateTime& a, const DateTime& b);

// The date written with a custom format (see the header comment).
std::string DateTimeText(const DateTime& t, std::string_view format);
// Reads a text written with the same format; none when it does not match the format exactly or the
// date does not exist. Numbers of a doubled letter take exactly two digits ("yyyy" four, "fff"
// three), of a single letter one or two; names are matched ignoring case; "yy" reads 2000-2029 or
// 1930-1999, as .NET does.
std::optional<DateTime> ParseDateTime(std::string_view text, std::string_view format);

class Clock {
public:
    // The wall clock, or the pinned moment.
    static std::chrono::system_clock::time_point Now();
    // Pins Now() to a moment (none: the real clock again).
    static void SetNowForTests(std::optional<std::chrono::system_clock::time_point> t);
};

}  // namespace engine
