/*
 * Pins down the exact results of the value helpers: numbers to text and back, text and byte
 * decoding, curves and gradients, and rotation, matrix and scalar math. The tests create no engine
 * and call the functions directly, several of them over tables of input and expected output. Near
 * comparisons are used where rounding is expected, while EXPECT_EQ on vectors, quaternions and
 * colours goes through the equality of those types.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/curves.hpp"
#include "engine/core/math.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/value_text.hpp"

using namespace engine;
namespace tx = engine::text;

namespace {

TEST(ValueText, FloatsInShortestRoundTripForm) {
    struct Case {
        float v;
        const char* text;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The rows sit on both sides of the switch to exponent form: seven digits stay plain and 1e7
    // does not, 0.0001 stays plain and 0.00001 does not. Comparing text also lets the NaN row
    // work, as NaN does not equal itself.
    for (const Case& c : {Case{0.5f, "0.5"}, Case{1.0f, "1"}, Case{0.1f + 0.2f, "0.3"}, Case{-2.25f, "-2.25"},
                          Case{1.0f / 3.0f, "0.33333334"}, Case{1234567.0f, "1234567"}, Case{1e7f, "1E+07"},
                          Case{12345678.0f, "1.2345678E+07"}, Case{0.0001f, "0.0001"}, Case{0.00001f, "1E-05"},
                          Case{-0.0f, "-0"}, Case{0.0f, "0"}, Case{inf, "Infinity"}, Case{-inf, "-Infinity"},
                          Case{std::nanf(""), "NaN"}})
        EXPECT_EQ(ValueText(c.v), c.text) << c.text;
    // A double is formatted by its own precision. A float 0.1 widened to double would need many
    // more digits to round-trip.
    EXPECT_EQ(ValueText(0.1), "0.1");
    // Doubles switch later than floats: fifteen digits stay plain, as the next line shows, and
    // 1e15 has sixteen.
    EXPECT_EQ(ValueText(1e15), "1E+15");
    EXPECT_EQ(ValueText(123456789012345.0), "123456789012345");
    EXPECT_EQ(ValueText(true), "True");
    EXPECT_EQ(ValueText(false), "False");
    EXPECT_EQ(ValueText(-12), "-12");
    EXPECT_EQ(ValueText(std::size_t{3}), "3");
    EXPECT_EQ(ValueText(static_cast<short>(-4)), "-4");
}

TEST(ValueText, FixedDecimalsRoundHalvesAwayFromZero) {
    struct Case {
        double v;
        int d;
        const char* text;
    };
    // 0.125 and 2.5 are exact halves in binary, so they show the rounding rule. 1.005 is stored
    // slightly below its written value and so rounds down to 1.00. A negative value that rounds to
    // zero loses its sign, unlike -0 in the shortest form above.
    for (const Case& c : {Case{0.125, 2, "0.13"}, Case{2.5, 0, "3"}, Case{-2.5, 0, "-3"}, Case{1.005, 2, "1.00"},
                          Case{9.999, 2, "10.00"}, Case{-0.001, 2, "0.00"}, Case{3.0, 3, "3.000"}})
        EXPECT_EQ(FixedText(c.v, c.d), c.text) << c.v;
    // Vectors print two decimals and colours three.
    EXPECT_EQ(ValueText(Vector3(1, 2.5f, -3)), "(1.00, 2.50, -3.00)");
    EXPECT_EQ(ValueText(Color::red), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

TEST(ValueText, EnumerationAndFlagNames) {
    enum Keys { None = 0, A = 8, B = 128, C = 256 };
    std::initializer_list<EnumName> names = {{None, "None"}, {A, "A"}, {B, "B"}, {C, "C"}};
    // 8 and 128 combine to 136, which splits back into the two names.
    EXPECT_EQ(FlagsText(A | B, names), "A, B");
    EXPECT_EQ(FlagsText(C | A, names), "A, C");
    EXPECT_EQ(FlagsText(B, names), "B");
    // Zero contains no flag bits, so it needs a name of its own in the table.
    EXPECT_EQ(FlagsText(None, names), "None");
    EXPECT_EQ(FlagsText(A | 1, names), "9");  // not made of named flags
    // A value without a name falls back to its number.
    EXPECT_EQ(EnumText(2, {{0, "Zero"}, {1, "One"}}), "2");
    EXPECT_EQ(EnumText(1, {{0, "Zero"}, {1, "One"}}), "One");
}

TEST(Text, TrimCaseAndSplit) {
    // The outer characters include multi-byte ones, so trimming has to go by whole code points;
    // the space inside is kept.
    EXPECT_EQ(tx::Trim(" \t\u00a0\u3000 x y \u2029\n"), "x y");
    EXPECT_EQ(tx::Trim("\u200bx"), "\u200bx");  // a zero-width space is not white space
    EXPECT_EQ(tx::TrimStart("  a "), "a ");
    EXPECT_EQ(tx::TrimEnd("  a "), "  a");
    EXPECT_EQ(tx::ToLowerInvariant("ÀÉÎ ÇA VA Ωμέγα ПРИВЕТ ABC_1"), "àéî ça va ωμέγα привет abc_1");
    // The sharp s has no single upper-case letter in the simple case mapping, so it passes through
    // unchanged and is not expanded to SS.
    EXPECT_EQ(tx::ToUpperInvariant("straße"), "STRAßE");
    // Dropping empty entries does not trim the others: " c" keeps its space.
    EXPECT_EQ(tx::Split("a,,b, c", ',', tx::SplitOptions::RemoveEmptyEntries),
              (std::vector<std::string>{"a", "b", " c"}));
    // Without that option, a separator at either end yields an empty entry.
    EXPECT_EQ(tx::Split(",a,", ","), (std::vector<std::string>{"", "a", ""}));
    // Split treats its string as a set of single separators, so a space or a tab will do;
    // SplitString below matches the whole string.
    EXPECT_EQ(tx::Split("a b\tc", " \t"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(tx::SplitString("a::b::", "::", tx::SplitOptions::RemoveEmptyEntries),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(tx::Replace("aXbXc", "X", "--"), "a--b--c");
}

TEST(Text, NumberParsing) {
    struct IntCase {
        const char* s;
        std::optional<int> v;
    };
    // White space around the number and a leading sign are accepted. One past the largest int
    // gives no value instead of wrapping, and group commas are refused here, though ParseFloat
    // takes them.
    for (const IntCase& c : {IntCase{"42", 42}, IntCase{"  -7 ", -7}, IntCase{"+3", 3}, IntCase{"2147483647", 2147483647},
                             IntCase{"-2147483648", std::numeric_limits<int>::min()}, IntCase{"2147483648", std::nullopt},
                             IntCase{"1.0", std::nullopt}, IntCase{"", std::nullopt}, IntCase{"- 1", std::nullopt},
                             IntCase{"0x10", std::nullopt}, IntCase{"1,000", std::nullopt}})
        EXPECT_EQ(tx::ParseInt(c.s), c.v) << c.s;
    struct FloatCase {
        const char* s;
        std::optional<float> v;
    };
    // Commas are dropped as group separators wherever they stand, so "0,5" reads as 05, which is
    // 5, and not as a half. An exponent mark without digits makes the whole text invalid.
    for (const FloatCase& c : {FloatCase{"0.5", 0.5f}, FloatCase{" -1.25e2 ", -125.0f}, FloatCase{"1,000.5", 1000.5f},
                               FloatCase{".5", 0.5f}, FloatCase{"5.", 5.0f}, FloatCase{"1e", std::nullopt},
                               FloatCase{"abc", std::nullopt}, FloatCase{"0,5", 5.0f}, FloatCase{"", std::nullopt}})
        EXPECT_EQ(tx::ParseFloat(c.s), c.v) << c.s;
    // Too large for a float gives infinity, not an empty result, in contrast to ParseInt.
    EXPECT_TRUE(std::isinf(*tx::ParseFloat("1e40")));
    EXPECT_TRUE(std::isinf(*tx::ParseFloat("-Infinity")));
    EXPECT_EQ(tx::ParseBool(" TRUE "), true);
    EXPECT_EQ(tx::ParseBool("false"), false);
    // An unknown word gives no value, which callers can tell apart from false.
    EXPECT_EQ(tx::ParseBool("yes"), std::nullopt);
}

TEST(Text, DecodingBytesOfTextFiles) {
    EXPECT_EQ(tx::DecodeText("\xEF\xBB\xBFhi"), "hi");
    // The explicit length is needed because the zero bytes would otherwise end the string early.
    // The two leading bytes choose the byte order: FF FE means low byte first, FE FF high byte
    // first.
    EXPECT_EQ(tx::DecodeText(std::string("\xFF\xFEh\0\xe9\0", 6)), "h\u00e9");
    EXPECT_EQ(tx::DecodeText(std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6)), "\U0001F600");  // surrogate pair
    // The octal escape stops before the letter, so this is a zero byte followed by A.
    EXPECT_EQ(tx::DecodeText(std::string("\xFE\xFF\0A", 4)), "A");
    EXPECT_EQ(tx::DecodeText(std::string("\xFF\xFE\x00\xDE", 4)), "\uFFFD");  // lone surrogate
    // Counts characters, not bytes: in UTF-8 these three take 1, 2 and 4 bytes.
    EXPECT_EQ(tx::CodePointCount("a\u00e9\U0001F600"), 3u);
}

TEST(Curves, HermiteKeysAndClampedEnds) {
    Curve lin = Curve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(lin.Evaluate(1), 2);
    // Before the first key and after the last, the value of the nearest key holds.
    EXPECT_FLOAT_EQ(lin.Evaluate(-5), 0);
    EXPECT_FLOAT_EQ(lin.Evaluate(9), 4);
    Curve ease = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3t^2 - 2t^3
    // An infinite tangent turns the segment into a step: the value 1 holds right up to the key at
    // time 1.
    Curve step({Keyframe(0, 1, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 3)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1);
    Curve loop = Curve::Linear(0, 0, 1, 1);
    loop.postWrapMode = WrapMode::Loop;
    EXPECT_NEAR(loop.Evaluate(1.25f), 0.25f, 1e-6f);
    EXPECT_EQ(Curve().Evaluate(1), 0);
    Curve c;
    // AddKey returns the index at which the key lands in time order. The key at 0 goes in front of
    // the one at 1, so it also gets index 0; a second key at time 1 is refused with -1 and the
    // length stays 2.
    EXPECT_EQ(c.AddKey(1, 1), 0);
    EXPECT_EQ(c.AddKey(0, 5), 0);
    EXPECT_EQ(c.AddKey(1, 2), -1);
    EXPECT_EQ(c.length(), 2);
}

TEST(Curves, GradientBlendAndFixed) {
    Gradient g;
    // Colour and alpha have separate key lists; here colour rises while alpha falls, so halfway
    // all four channels are 0.5.
    g.SetKeys({{Color::black, 0}, {Color::white, 1}}, {{1, 0}, {0, 1}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_EQ(mid, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(g.Evaluate(2.0f), Color(1, 1, 1, 0));
    g.mode = GradientMode::Fixed;
    // Fixed mode does not blend: between two keys it takes the later one, here the white and the
    // zero alpha at time 1.
    EXPECT_EQ(g.Evaluate(0.5f), Color(1, 1, 1, 0));
}

TEST(Math, EulerAnglesRoundTripInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Angles come back between 0 and 360: -30 becomes 330 and 450 becomes 90. The x values stay
    // well clear of 90 degrees, where y and z can no longer be told apart.
    for (const Case& c : {Case{{30, 45, 60}, {30, 45, 60}}, Case{{-30, 0, 0}, {330, 0, 0}}, Case{{0, 450, 0}, {0, 90, 0}},
                          Case{{0, 0, -90}, {0, 0, 270}}, Case{{10, 200, 300}, {10, 200, 300}}}) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-3f);
        EXPECT_NEAR(e.y, c.out.y, 1e-3f);
        EXPECT_NEAR(e.z, c.out.z, 1e-3f);
    }
    // z first, then x, then y
    EXPECT_EQ(Quaternion::Euler(90, 90, 0) * Vector3::forward, Vector3::down);
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right) * Vector3::forward, Vector3::right);
    // Looking along world up leaves the sideways axis undetermined, so only the forward direction
    // is checked.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
    Quaternion q = Quaternion::AngleAxis(90, Vector3::up);
    EXPECT_EQ(Quaternion::Inverse(q) * q, Quaternion::identity);
    EXPECT_EQ(Quaternion::Slerp(Quaternion::identity, q, 0.5f), Quaternion::AngleAxis(45, Vector3::up));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 90.0f, 1e-3f);
}

TEST(Math, MatricesInvertAndProject) {
    // Uneven scale together with rotation and translation makes the inverse undo all three parts
    // in the right order.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 p{4, 5, 6};
    EXPECT_EQ(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    Matrix4x4 id = m * m.inverse();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(id.m[i], Matrix4x4::identity.m[i], 1e-5f);
    // A matrix without an inverse yields the zero matrix, not infinities or NaN.
    EXPECT_EQ(Matrix4x4::Inverse(Matrix4x4::zero), Matrix4x4::zero);
    // The view looks down negative z. At 90 degrees the half width equals the distance, so x = 100
    // at depth 100 lands on the edge at 1; depth maps from -1 at the near plane to 1 at the far
    // plane.
    Matrix4x4 proj = Matrix4x4::Perspective(90, 1, 1, 100);
    Vector3 nearCentre = proj.MultiplyPoint({0, 0, -1});
    Vector3 farCorner = proj.MultiplyPoint({100, 100, -100});
    EXPECT_NEAR(nearCentre.z, -1.0f, 1e-5f);
    EXPECT_NEAR(farCorner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(farCorner.z, 1.0f, 1e-4f);
}

TEST(Math, ScalarHelpers) {
    // Wraps upward for negative input, where fmod would give -1.
    EXPECT_FLOAT_EQ(math::Repeat(-1, 3), 2);
    // Rises to 3 and comes back by the remaining 1.
    EXPECT_FLOAT_EQ(math::PingPong(4, 3), 2);
    // The shortest signed turn, across the 0/360 seam.
    EXPECT_FLOAT_EQ(math::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(math::DeltaAngle(10, 350), -20);
    // An empty range gives 0 and avoids the division by zero.
    EXPECT_FLOAT_EQ(math::InverseLerp(2, 2, 5), 0);
    EXPECT_FLOAT_EQ(math::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(math::Lerp(0, 10, 2), 10);
    EXPECT_TRUE(math::Approximately(1.0f, 1.0f + 1e-7f));
    // Halves go to the even neighbour, so 2.5 and 3.5 round in opposite directions. FixedText, by
    // contrast, rounds halves away from zero.
    EXPECT_EQ(math::RoundToInt(2.5f), 2);
    EXPECT_EQ(math::RoundToInt(3.5f), 4);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    // sRGB: the linear segment near black, the curve above it, and the way back
    EXPECT_NEAR(math::GammaToLinearSpace(0.02f), 0.02f / 12.92f, 1e-7);
    EXPECT_NEAR(math::GammaToLinearSpace(0.5f), 0.214041f, 1e-5);
    EXPECT_FLOAT_EQ(math::GammaToLinearSpace(1.0f), 1.0f);
    // 0.04045 is where the linear segment meets the curve, so the round trip is tested right at
    // the joint too.
    for (float v : {0.0f, 0.001f, 0.04045f, 0.3f, 0.73f, 1.0f})
        EXPECT_NEAR(math::LinearToGammaSpace(math::GammaToLinearSpace(v)), v, 1e-5) << v;
    Color lin = Color(0.5f, 1.0f, 0.0f, 0.3f).linear();
    EXPECT_NEAR(lin.r, 0.214041f, 1e-5);
    // Alpha is not a light value and passes through the conversion unchanged.
    EXPECT_FLOAT_EQ(lin.a, 0.3f);
    EXPECT_NEAR(lin.gamma().r, 0.5f, 1e-5);
    // noise: deterministic, in range, varies between lattice points
    float n1 = math::PerlinNoise(0.3f, 0.7f), n2 = math::PerlinNoise(1.3f, 0.7f);
    EXPECT_EQ(n1, math::PerlinNoise(0.3f, 0.7f));
    // Both points have the same offset within neighbouring lattice cells, so a difference has to
    // come from the lattice itself.
    EXPECT_NE(n1, n2);
    for (float x = -3; x < 3; x += 0.37f) {
        float n = math::PerlinNoise(x, x * 0.5f);
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
    }
    // The lower edges belong to the rectangle and the upper ones do not: x = 2 is already outside.
    EXPECT_TRUE(Rect(0, 0, 2, 2).Contains({0, 0}));
    EXPECT_FALSE(Rect(0, 0, 2, 2).Contains({2, 1}));
}

}  // namespace
