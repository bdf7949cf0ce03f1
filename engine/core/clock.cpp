/*
 * Converts between wall-clock moments, calendar fields and formatted text. Dates and moments meet
 * in one number, milliseconds since 1970: ToEpochMs and FromEpochMs do the calendar arithmetic, so
 * adding and subtracting dates is integer work, while localtime_r and mktime supply the machine's
 * time zone. Writing and reading text share NextToken, which cuts a format into letter runs and
 * literals, so both directions split a format the same way. DateTime::Now and UtcNow take the
 * moment from Clock::Now, where a pinned value, guarded by a mutex, replaces the system clock
 * while it is set.
 */
#include "engine/core/clock.hpp"

#include <time.h>

#include <cerrno>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/core/strings.hpp"

namespace engine {

namespace {

using namespace std::chrono;

// A day is taken as exactly 86,400 seconds, as Unix time does, so leap seconds have no place in
// this arithmetic.
constexpr std::int64_t kMsPerDay = 86400000;

// ParseDateTime adds 1 to the index found here to get the month, so January must stay first.
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
// Sunday sits at index 0 to match weekday::c_encoding, whose result DateTimeText uses as the
// index.
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Guards g_pinned; hold it for reads as well as writes of the pin.
std::mutex g_clockMutex;
std::optional<system_clock::time_point> g_pinned;

// Rounds down where plain division rounds toward zero: -1 / 1000 gives 0, but the floor is -1.
// Moments before 1970 need this so that the remainder left over is not negative.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Milliseconds since 1970-01-01 of a valid date read as UTC.
std::int64_t ToEpochMs(const DateTime& t) {
    // Callers check IsValid first, because chrono defines this conversion only for a year and
    // month in range.
    sys_days d = year{t.year} / month{static_cast<unsigned>(t.month)} / day{static_cast<unsigned>(t.day)};
    return static_cast<std::int64_t>(d.time_since_epoch().count()) * kMsPerDay +
           ((t.hour * 60LL + t.minute) * 60LL + t.second) * 1000LL + t.millisecond;
}

// Splits into whole days and the time within the day. For -1 the day count is -1 and rem is
// 86399999, which reads as 31 December 1969 23:59:59.999.
DateTime FromEpochMs(std::int64_t ms) {
    std::int64_t dayCount = FloorDiv(ms, kMsPerDay);
    std::int64_t rem = ms - dayCount * kMsPerDay;
    year_month_day ymd{sys_days{days{dayCount}}};
    DateTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(rem / 3600000);
    t.minute = static_cast<int>(rem / 60000 % 60);
    t.second = static_cast<int>(rem / 1000 % 60);
    t.millisecond = static_cast<int>(rem % 1000);
    return t;
}

std::tm ToTm(const DateTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // A negative value asks mktime to work out for itself whether daylight saving applies on that
    // date.
    tm.tm_isdst = -1;
    return tm;
}

// The milliseconds come separately because a tm has no field finer than seconds.
DateTime FromTm(const std::tm& tm, int ms) {
    DateTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.millisecond = ms;
    return t;
}

// Pads the digits and then adds the sign, so -5 at width 2 gives "-05". A longer number is not
// cut: 12 at width 1 stays "12".
std::string Padded(long long v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

// One piece of a format: a run of one letter, or literal text.
struct Token {
    char letter = 0;  // 0: literal
    // Length of the run, which selects the form: 1 for "d", 4 for "dddd". It stays 0 for a
    // literal.
    int count = 0;
    std::string literal;
};

// Splits a format into tokens; `pos` moves past the token read.
Token NextToken(std::string_view f, std::size_t& pos) {
    Token t;
    char c = f[pos];
    // Quoted text runs to the next quote of the same kind; without one, the rest of the format is
    // literal.
    if (c == '\'' || c == '"') {
        std::size_t end = f.find(c, pos + 1);
        if (end == std::string_view::npos) end = f.size();
        t.literal = std::string(f.substr(pos + 1, end - pos - 1));
        pos = end < f.size() ? end + 1 : end;
        return t;
    }
    // A lone backslash at the end gives an empty literal and leaves pos one past the size, which
    // still ends the callers' loops.
    if (c == '\\') {
        if (pos + 1 < f.size()) t.literal = std::string(1, f[pos + 1]);
        pos += 2;
        return t;
    }
    // The percent sign adds no text of its own, so "%d" comes out as an empty literal followed by
    // the letter d.
    if (c == '%') {
        ++pos;
        t.literal.clear();
        return t;
    }
    // Case matters here: M is the month and m the minute, H the 24-hour and h the 12-hour clock.
    if (std::string_view("dfMyhHmst").find(c) != std::string_view::npos) {
        std::size_t n = 1;
        while (pos + n < f.size() && f[pos + n] == c) ++n;
        t.letter = c;
        t.count = static_cast<int>(n);
        pos += n;
        return t;
    }
    t.literal = std::string(1, c);
    ++pos;
    return t;
}

// Hours 0 and 12 both show as 12, and 13 shows as 1.
int Hour12(int h) { return h % 12 == 0 ? 12 : h % 12; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TimeSpan

TimeSpan TimeSpan::FromSeconds(double s) {
    // Infinity and NaN become a zero span, since llround has no defined result for them.
    return TimeSpan{std::isfinite(s) ? static_cast<std::int64_t>(std::llround(s * 1000.0)) : 0};
}
// Integer division and remainder both keep the sign, so -90000 ms has Minutes() -1 and Seconds()
// -30.
int TimeSpan::Days() const { return static_cast<int>(milliseconds / kMsPerDay); }
int TimeSpan::Hours() const { return static_cast<int>(milliseconds / 3600000 % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(milliseconds / 60000 % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }
int TimeSpan::Milliseconds() const { return static_cast<int>(milliseconds % 1000); }
double TimeSpan::TotalDays() const { return static_cast<double>(milliseconds) / kMsPerDay; }
double TimeSpan::TotalHours() const { return static_cast<double>(milliseconds) / 3600000.0; }
double TimeSpan::TotalMinutes() const { return static_cast<double>(milliseconds) / 60000.0; }
double TimeSpan::TotalSeconds() const { return static_cast<double>(milliseconds) / 1000.0; }

// ---------------------------------------------------------------------------------------------
// DateTime

DateTime DateTime::Now() { return FromTimePoint(Clock::Now(), true); }
DateTime DateTime::UtcNow() { return FromTimePoint(Clock::Now(), false); }

DateTime DateTime::FromTimePoint(system_clock::time_point t, bool local) {
    std::int64_t ms = duration_cast<milliseconds>(t.time_since_epoch()).count();
    if (!local) return FromEpochMs(ms);
    // Floored so that the millisecond part stays 0 to 999 before 1970 too: -1 ms is second -1 plus
    // 999 ms.
    std::int64_t secs = FloorDiv(ms, 1000);
    time_t tt = static_cast<time_t>(secs);
    std::tm tm{};
    // When the C library cannot convert the moment, the UTC fields are returned instead.
    if (!localtime_r(&tt, &tm)) return FromEpochMs(ms);
    return FromTm(tm, static_cast<int>(ms - secs * 1000));
}

DateTime DateTime::ToUniversalTime() const {
    if (!IsValid()) return *this;
    std::tm tm = ToTm(*this);
    // mktime returns -1 both on failure and for the second before 1970. Clearing errno first lets
    // the check below tell the two apart.
    errno = 0;
    time_t tt = mktime(&tm);
    if (tt == static_cast<time_t>(-1) && errno != 0) return *this;
    DateTime u = FromEpochMs(static_cast<std::int64_t>(tt) * 1000);
    // The trip through time_t dropped the milliseconds, so they are put back; zone offsets do not
    // touch them.
    u.millisecond = millisecond;
    return u;
}

DateTime DateTime::ToLocalTime() const {
    if (!IsValid()) return *this;
    return FromTimePoint(ToTimePointUtc(), true);
}

system_clock::time_point DateTime::ToTimePointUtc() const {
    // An invalid date maps to the clock's epoch, so callers who must tell it from a real 1970 date
    // have to test IsValid themselves.
    if (!IsValid()) return system_clock::time_point{};
    return system_clock::time_point{duration_cast<system_clock::duration>(milliseconds{ToEpochMs(*this)})};
}

bool DateTime::IsValid() const {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    // ymd.ok() knows the month lengths and leap years: 29 February passes in 2024 and fails in
    // 2023.
    return ymd.ok() && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           millisecond >= 0 && millisecond < 1000;
}

int DateTime::DayOfWeek() const {
    // An invalid date also gives 0, the same value as Sunday.
    if (!IsValid()) return 0;
    sys_days d = std::chrono::year{year} / month / day;
    return static_cast<int>(weekday{d}.c_encoding());
}

DateTime DateTime::Add(TimeSpan span) const {
    if (!IsValid()) return *this;
    // Going through the millisecond count makes carries fall out by themselves: 31 January
    // 23:59:59 plus one second is 1 February 00:00:00.
    return FromEpochMs(ToEpochMs(*this) + span.milliseconds);
}

TimeSpan operator-(const DateTime& a, const DateTime& b) {
    // Neither date carries a zone, so the difference means something only when both were read in
    // the same one. An invalid side gives a zero span.
    if (!a.IsValid() || !b.IsValid()) return {};
    return TimeSpan{ToEpochMs(a) - ToEpochMs(b)};
}

// ---------------------------------------------------------------------------------------------
// Text

std::string DateTimeText(const DateTime& t, std::string_view format) {
    std::string out;
    // An invalid date still prints its numbers; the weekday name needs a real date and is left
    // empty.
    const bool valid = t.IsValid();
    for (std::size_t pos = 0; pos < format.size();) {
        Token k = NextToken(format, pos);
        const int n = k.count;
        switch (k.letter) {
            case 0: out += k.literal; break;
            case 'd':
                if (n <= 2) {
                    out += Padded(t.day, n);
                } else {
                    std::string name = valid ? kDays[t.DayOfWeek()] : "";
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'M':
                if (n <= 2) {
                    out += Padded(t.month, n);
                } else {
                    std::string name = t.month >= 1 && t.month <= 12 ? kMonths[t.month - 1] : "";
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'y':
                // One or two letters give the year within its century: 2005 is "5" for "y" and
                // "05" for "yy".
                out += n <= 2 ? Padded(t.year % 100, n) : Padded(t.year, n);
                break;
            case 'h': out += Padded(Hour12(t.hour), std::min(n, 2)); break;
            case 'H': out += Padded(t.hour, std::min(n, 2)); break;
            case 'm': out += Padded(t.minute, std::min(n, 2)); break;
            case 's': out += Padded(t.second, std::min(n, 2)); break;
            case 'f': {
                // Three digits plus four zeros cover the longest run of seven: 7 ms becomes
                // "0070000", so "ff" gives "00" and "fff" gives "007".
                std::string frac = Padded(t.millisecond, 3) + "0000";
                out += frac.substr(0, static_cast<std::size_t>(std::min(n, 7)));
                break;
            }
            case 't': out += t.hour < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM"); break;
            default: break;
        }
    }
    return out;
}

std::optional<DateTime> ParseDateTime(std::string_view text, std::string_view format) {
    // Fields the format does not mention keep their defaults, so "HH:mm" alone yields a time on 1
    // January of year 1.
    DateTime t;
    std::size_t at = 0;
    int hour12 = -1;
    int pm = -1;
    // Reads up to maxCount digits and fails below minCount. On failure `at` may already have
    // moved, which does no harm because the whole parse is then given up.
    auto digits = [&](int minCount, int maxCount) -> std::optional<int> {
        int v = 0, count = 0;
        while (count < maxCount && at < text.size() && text[at] >= '0' && text[at] <= '9') {
            v = v * 10 + (text[at] - '0');
            ++at;
            ++count;
        }
        if (count < minCount) return std::nullopt;
        return v;
    };
    auto name = [&](const char* const* names, int count, bool abbreviated) -> std::optional<int> {
        // longest match first, so "May" never shadows a longer name
        int best = -1;
        std::size_t bestLen = 0;
        for (int i = 0; i < count; ++i) {
            std::string n = abbreviated ? std::string(names[i]).substr(0, 3) : std::string(names[i]);
            if (text.size() - at >= n.size() && n.size() > bestLen &&
                text::EqualsIgnoreCase(text.substr(at, n.size()), n)) {
                best = i;
                bestLen = n.size();
            }
        }
        if (best < 0) return std::nullopt;
        at += bestLen;
        return best;
    };
    for (std::size_t pos = 0; pos < format.size();) {
        Token k = NextToken(format, pos);
        const int n = k.count;
        std::optional<int> v;
        switch (k.letter) {
            case 0:
                if (text.substr(at, k.literal.size()) != k.literal) return std::nullopt;
                at += k.literal.size();
                // Continuing skips the check of `v` after the switch, which a literal leaves
                // empty.
                continue;
            case 'd':
                if (n >= 3) {
                    if (!name(kDays, 7, n == 3)) return std::nullopt;  // the weekday is not checked
                    continue;
                }
                v = n == 1 ? digits(1, 2) : digits(2, 2);
                if (v) t.day = *v;
                break;
            case 'M':
                if (n >= 3) {
                    v = name(kMonths, 12, n == 3);
                    if (v) t.month = *v + 1;
                } else {
                    v = n == 1 ? digits(1, 2) : digits(2, 2);
                    if (v) t.month = *v;
                }
                break;
            case 'y':
                if (n <= 2) {
                    v = n == 1 ? digits(1, 2) : digits(2, 2);
                    // The pivot is 30: "29" reads as 2029 and "30" as 1930.
                    if (v) t.year = *v < 30 ? 2000 + *v : 1900 + *v;
                } else {
                    // "yyy" accepts three or four digits, while longer runs need exactly their own
                    // length.
                    v = digits(n, std::max(n, 4));
                    if (v) t.year = *v;
                }
                break;
            case 'h':
                v = n == 1 ? digits(1, 2) : digits(2, 2);
                if (v) hour12 = *v;
                break;
            case 'H':
            case 'm':
            case 's':
                v = n == 1 ? digits(1, 2) : digits(2, 2);
                if (v) (k.letter == 'H' ? t.hour : k.letter == 'm' ? t.minute : t.second) = *v;
                break;
            case 'f': {
                if (n > 7) return std::nullopt;
                v = digits(n, n);
                if (v) {
                    int ms = *v;
                    // Scales the digits to milliseconds: "5" read with "f" is 500, and "123456"
                    // read with "ffffff" is cut to 123.
                    for (int i = n; i < 3; ++i) ms *= 10;
                    for (int i = 3; i < n; ++i) ms /= 10;
                    t.millisecond = ms;
                }
                break;
            }
            case 't': {
                static const char* const kHalves[] = {"AM", "PM"};
                static const char* const kShort[] = {"A", "P"};
                v = name(n == 1 ? kShort : kHalves, 2, false);
                if (v) pm = *v;
                break;
            }
            default: break;
        }
        if (!v) return std::nullopt;
    }
    // Text left over after the format is used up counts as a mismatch.
    if (at != text.size()) return std::nullopt;
    if (hour12 >= 0) {
        if (hour12 < 1 || hour12 > 12) return std::nullopt;
        // The remainder turns 12 into 0 before the half day is added: 12 AM is hour 0, 12 PM is 12
        // and 1 PM is 13. Without a "t" in the format the hour counts as morning.
        t.hour = hour12 % 12 + (pm == 1 ? 12 : 0);
    } else if (pm == 0 && t.hour >= 12) {
        return std::nullopt;  // "13:00 AM"
    }
    // Rejects what the digit counts let through, such as 31 April or minute 75.
    if (!t.IsValid()) return std::nullopt;
    return t;
}

// ---------------------------------------------------------------------------------------------
// Clock

system_clock::time_point Clock::Now() {
    {
        std::lock_guard lock(g_clockMutex);
        if (g_pinned) return *g_pinned;
    }
    return system_clock::now();
}

void Clock::SetNowForTests(std::optional<system_clock::time_point> t) {
    std::lock_guard lock(g_clockMutex);
    g_pinned = t;
}

}  // namespace engine
