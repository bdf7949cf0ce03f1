/*
 * Checks date formatting and parsing, calendar arithmetic, time spans and the clock that tests can
 * pin. Formatting and parsing share one format language, so one test feeds the output of
 * DateTimeText back into ParseDateTime. The zone tests change the TZ variable and the pinned time,
 * both of which belong to the whole process; their fixture restores them after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/clock.hpp"

using namespace engine;

namespace {

// Fields run from year to millisecond. Hour 14 tells the 12-hour and 24-hour forms apart, and 45
// ms needs a leading zero.
const DateTime kAfternoon{2024, 3, 5, 14, 7, 9, 45};

struct FormatCase {
    DateTime t;
    const char* format;
    const char* text;
};

TEST(DateTimeText, CustomFormatsWithEnglishNames) {
    // Fractions are cut, not rounded: 45 ms reads 045, 04 or 0 by the number of f letters. Quoted
    // text and a letter after a backslash are copied as they stand, so 'dd' is not taken for the
    // day.
    const FormatCase cases[] = {
        {kAfternoon, "dd MMMM yyyy HH:mm:ss", "05 March 2024 14:07:09"},
        {DateTime{}, "dd MMMM yyyy HH:mm:ss", "01 January 0001 00:00:00"},
        {kAfternoon, "d/M/yy h:m:s tt", "5/3/24 2:7:9 PM"},
        {kAfternoon, "ddd dd MMM, dddd", "Tue 05 Mar, Tuesday"},
        {kAfternoon, "HH:mm:ss.fff|ff|f", "14:07:09.045|04|0"},
        {kAfternoon, "'dd' \"at\" HH\\h", "dd at 14h"},
        {DateTime{2023, 12, 31, 0, 5, 0, 0}, "hh:mm t", "12:05 A"},
        {DateTime{2023, 12, 31, 12, 0, 0, 0}, "h tt", "12 PM"},
        {DateTime{987, 6, 1, 9, 0, 0, 0}, "yyyy yy y", "0987 87 87"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTimeText(c.t, c.format), c.text) << c.format;
}

TEST(DateTimeText, ParseReadsBackWhatFormatWrote) {
    for (int month = 1; month <= 12; ++month) {
        // Day 28 exists in each month, and the milliseconds are 0 because two of the formats do
        // not write them.
        DateTime t{2025, month, 28, 23, 59, 58, 0};
        for (const char* f : {"dd MMMM yyyy HH:mm:ss", "d MMM yy hh:mm:ss tt", "yyyy-MM-dd HH:mm:ss.fff"}) {
            auto back = ParseDateTime(DateTimeText(t, f), f);
            ASSERT_TRUE(back.has_value()) << DateTimeText(t, f);
            EXPECT_EQ(*back, t) << f;
        }
    }
}

TEST(DateTimeText, ParseRefusesWhatDoesNotMatch) {
    const char* const f = "dd MMMM yyyy HH:mm:ss";
    struct Case {
        const char* text;
        bool reads;
    };
    const Case cases[] = {
        {"05 march 2024 14:07:09", true},    // names ignore case
        {"5 March 2024 14:07:09", false},    // "dd" is two digits
        {"05 Mar 2024 14:07:09", false},     // "MMMM" is the full name
        {"31 February 2024 00:00:00", false},
        {"29 February 2023 00:00:00", false},
        {"29 February 2024 00:00:00", true},
        {"05 March 2024 24:00:00", false},
        {"05 March 2024 14:07:09 ", false},  // left-over text
        {"05 March 2024 14:07", false},
        {"", false},
        {"garbage", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDateTime(c.text, f).has_value(), c.reads) << c.text;
    EXPECT_FALSE(ParseDateTime("13:00 AM", "HH:mm tt").has_value());
    EXPECT_FALSE(ParseDateTime("13:00 PM", "hh:mm tt").has_value());
    // 12 AM is midnight, so the hour becomes 0 and not 12.
    EXPECT_EQ(ParseDateTime("12:30 AM", "hh:mm tt")->hour, 0);
    // Two-digit years are split between centuries: 80 falls in the 1900s and 29 in the 2000s.
    EXPECT_EQ(ParseDateTime("80", "yy")->year, 1980);
    EXPECT_EQ(ParseDateTime("29", "yy")->year, 2029);
}

TEST(DateTime, ArithmeticAcrossDaysMonthsAndLeapYears) {
    DateTime t{2024, 2, 28, 23, 59, 59, 500};
    EXPECT_EQ(t.AddSeconds(0.5), (DateTime{2024, 2, 29, 0, 0, 0, 0}));
    // One day and half a second: the half second carries into 29 February, the day into 1 March.
    EXPECT_EQ(t.AddSeconds(86400.5), (DateTime{2024, 3, 1, 0, 0, 0, 0}));
    EXPECT_EQ((DateTime{2025, 1, 1}).AddSeconds(-1), (DateTime{2024, 12, 31, 23, 59, 59, 0}));
    // Days count from Sunday as 0, so this Tuesday is 2.
    EXPECT_EQ((DateTime{2024, 3, 5}).DayOfWeek(), 2);
    EXPECT_FALSE((DateTime{2024, 13, 1}).IsValid());
    EXPECT_FALSE((DateTime{0, 1, 1}).IsValid());
}

TEST(TimeSpan, ComponentsDropWholeDaysAndTotalsKeepThem) {
    DateTime saved{2024, 3, 2, 9, 0, 0, 0};
    DateTime now{2024, 3, 5, 14, 12, 33, 0};
    TimeSpan ago = now - saved;
    EXPECT_EQ(ago.Days(), 3);
    EXPECT_EQ(ago.Hours(), 5);
    EXPECT_EQ(ago.Minutes(), 12);
    EXPECT_EQ(ago.Seconds(), 33);
    // 3 * 24 + 5 + 12 / 60 + 33 / 3600 = 77.2091667.
    EXPECT_NEAR(ago.TotalHours(), 77.2091667, 1e-6);
    TimeSpan back = saved - now;  // a clock set back
    // The components of a negative span carry its sign and are cut towards zero, so they mirror
    // those of the positive span.
    EXPECT_EQ(back.Hours(), -5);
    EXPECT_EQ(back.Minutes(), -12);
    EXPECT_LT(back.TotalSeconds(), 0.0);
}

// Runs with a fixed-offset zone (a POSIX TZ rule needs no zone files) and puts the old one back.
class WithZone : public ::testing::Test {
protected:
    void Use(const char* tz) {
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again, so that local time conversions follow the new zone.
        tzset();
    }
    void TearDown() override {
        // A variable that was not set is removed again, since an empty TZ does not mean the same
        // as none.
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        Clock::SetNowForTests(std::nullopt);
    }

private:
    // Read while the fixture is constructed, before a test body can call Use. The text is copied
    // because a later setenv may invalidate the pointer from getenv.
    std::optional<std::string> old_ = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(WithZone, PinnedNowInUtcAndLocalTime) {
    // In a POSIX rule the offset is what must be added to local time to reach UTC, hence the minus
    // sign for a zone ahead of it.
    Use("XST-2");  // two hours ahead of UTC
    const DateTime utc{2024, 3, 5, 23, 30, 0, 250};
    Clock::SetNowForTests(utc.ToTimePointUtc());
    EXPECT_EQ(DateTime::UtcNow(), utc);
    // 23:30 plus two hours passes midnight, so the date moves on as well.
    EXPECT_EQ(DateTime::Now(), (DateTime{2024, 3, 6, 1, 30, 0, 250}));
    EXPECT_EQ(utc.ToLocalTime(), DateTime::Now());
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), utc);
    EXPECT_EQ(DateTimeText(DateTime::Now(), "dd MMMM yyyy HH:mm:ss"), "06 March 2024 01:30:00");
    Clock::SetNowForTests(std::nullopt);
    EXPECT_GE(DateTime::UtcNow().year, 2024);
}

}  // namespace
