/*
 * Holds ink values and the ink random generator to fixed expected results. The value tests build
 * each value through a typed factory and look at its text, type and equality, and the generator
 * test compares whole runs of numbers, so a change in rounding, coercion or sequence shows up.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ink/net_random.hpp"
#include "ink/story.hpp"
#include "ink/value.hpp"

namespace {

// Floats print the way the reference platform prints a single-precision value.
TEST(InkValues, FloatsPrintWithSevenSignificantDigits) {
    // Trailing zeros are dropped, so 2.5 stays "2.5", while 1e7 and 1e-5 switch to an exponent of
    // at least two digits.
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {2.0f / 3.0f, "0.6666667"}, {7.0f / 3.0f, "2.333333"}, {2.5f, "2.5"},   {1.0f, "1"},
        {-0.5f, "-0.5"},            {1e7f, "1E+07"},           {1e-5f, "1E-05"}, {0.0001f, "0.0001"},
        {123456.7f, "123456.7"},    {0.0f, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ink::Value::fromFloat(c.value).toString(), c.text) << c.text;
}

TEST(InkValues, TypesStayApart) {
    EXPECT_EQ(ink::Value::fromBool(true).type(), ink::ValueType::Bool);
    EXPECT_EQ(ink::Value::fromBool(true).toString(), "true");
    EXPECT_EQ(ink::Value::fromInt(1).type(), ink::ValueType::Int);
    // Equality does not coerce: true and 1 differ.
    EXPECT_FALSE(ink::Value::fromBool(true) == ink::Value::fromInt(1));
    EXPECT_TRUE(ink::Value::fromString("a") == ink::Value::fromString("a"));
    EXPECT_TRUE(ink::Value().isNone());
}

// Known outputs of the .NET generator for a few seeds; shuffles and RANDOM depend on them.
TEST(InkRandom, MatchesTheDotNetSequence) {
    struct Case {
        int32_t seed;
        int32_t first[3];
    } cases[] = {
        {0, {1559595546, 1755192844, 1649316166}},
        {1, {534011718, 237820880, 1002897798}},
        {42, {1434747710, 302596119, 269548474}},
    };
    for (const auto& c : cases) {
        // Next advances the state, so each seed needs a fresh generator.
        ink::detail::NetRandom r(c.seed);
        for (int32_t expected : c.first) EXPECT_EQ(r.Next(), expected) << "seed " << c.seed;
    }
}

}  // namespace
