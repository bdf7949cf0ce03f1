/*
 * Supplies the small value types that engine code computes with: vectors, quaternions, colours,
 * rectangles and 4x4 matrices, on top of scalar helpers in the math namespace. The types build on
 * each other: quaternions are made from vectors and turn them, and matrices take their rotation
 * part from a quaternion. The bodies are inline except for the noise function, the determinant and
 * the matrix inverse, which live in math.cpp. Turning a vector by a quaternion assumes unit length
 * and does not check it, so code that fills in quaternion members directly has to normalize first.
 */
#pragma once
// Value types and scalar helpers of the engine layer.
//
// Conventions: left-handed coordinates (x right, y up, z forward), angles in degrees at the API,
// Euler angles applied z, then x, then y. Matrices are column-major, element m<row><col>.
// Vector and quaternion equality is approximate, as game code compares positions written by
// different paths; use the members directly for exact tests.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace math {
    inline constexpr float PI = 3.14159265358979323846f;
    inline constexpr float Deg2Rad = PI / 180.0f;
    inline constexpr float Rad2Deg = 180.0f / PI;
    inline constexpr float Infinity = std::numeric_limits<float>::infinity();
    inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // Smallest positive denormal, as the .NET float Epsilon.
    inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    inline float Abs(float v) { return std::fabs(v); }
    // The lowest int has no positive counterpart, so v must be above it.
    inline int Abs(int v) { return v < 0 ? -v : v; }
    // A comparison with NaN is false, so if either argument is NaN the second one is returned. The
    // order of arguments therefore matters for such input, here and in Max.
    inline float Min(float a, float b) { return a < b ? a : b; }
    inline float Max(float a, float b) { return a > b ? a : b; }
    inline int Min(int a, int b) { return a < b ? a : b; }
    inline int Max(int a, int b) { return a > b ? a : b; }
    // Zero counts as positive, so the result is 1 or -1 and can be used directly as a factor.
    inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    inline float Sqrt(float v) { return std::sqrt(v); }
    inline float Pow(float v, float p) { return std::pow(v, p); }
    inline float Exp(float v) { return std::exp(v); }
    inline float Log(float v) { return std::log(v); }
    inline float Log10(float v) { return std::log10(v); }
    inline float Sin(float v) { return std::sin(v); }
    inline float Cos(float v) { return std::cos(v); }
    inline float Tan(float v) { return std::tan(v); }
    inline float Asin(float v) { return std::asin(v); }
    inline float Acos(float v) { return std::acos(v); }
    inline float Atan(float v) { return std::atan(v); }
    inline float Atan2(float y, float x) { return std::atan2(y, x); }
    inline float Floor(float v) { return std::floor(v); }
    inline float Ceil(float v) { return std::ceil(v); }
    // Halves round to even, as .NET's Math.Round.
    inline float Round(float v) { return std::nearbyint(v); }
    // Floor comes before the cast because a cast alone truncates towards zero: -0.5 gives -1 here,
    // not 0. The rounded value must fit in an int.
    inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    // Uses the same rounding as Round, so under the default floating-point mode 2.5 gives 2 and
    // 3.5 gives 4.
    inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

    // Expects lo <= hi. NaN fails both comparisons and is returned unchanged, which also holds for
    // Clamp01 and whatever is built on it.
    inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // The inverse of Lerp: the fraction at which v lies between a and b, so (10, 20, 15) gives
    // 0.5. It also works with a > b. Equal ends would divide by zero, so they give 0.
    inline float InverseLerp(float a, float b, float v) {
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    inline float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The cubic 3t^2 - 2t^3 is flat at both ends. For t = 0.25 it is 0.1875 - 0.03125 =
        // 0.15625, so going from 0 to 10 returns 1.5625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Returns the target itself once it is within reach, so repeated calls land on it exactly and
    // do not oscillate around it. A negative maxDelta moves away from the target.
    inline float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // Wraps t into the range from 0 to length, also for negative t: Repeat(-1, 3) is -1 + 3 = 2.
    // The clamp catches rounding in the subtraction, which means the result may equal length. The
    // length must be positive.
    inline float Repeat(float t, float length) {
        return Clamp(t - Floor(t / length) * length, 0.0f, length);
    }
    // Folds a sawtooth of twice the length into a triangle wave between 0 and length. With t = 4
    // and length = 3, Repeat gives 4 and the result is 3 - 1 = 2, already on the way back.
    inline float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    inline bool Approximately(float a, float b) {
        // The tolerance is one millionth of the larger magnitude. Near zero that product vanishes,
        // and the Epsilon term is what lets two zeros pass the strict comparison. A tiny value
        // such as 1e-20 is therefore not approximately 0.
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
    // The shortest signed turn, in (-180, 180]. From 350 to 10 the raw difference is -340, which
    // Repeat turns into 20. From 10 to 350 it is 340, which becomes -20.
    inline float DeltaAngle(float current, float target) {
        float d = Repeat(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    // The result is not wrapped: halfway from 350 to 10 is 350 + 20 * 0.5 = 360.
    inline float LerpAngle(float a, float b, float t) {
        return a + DeltaAngle(a, b) * Clamp01(t);
    }
    // Steps along the shorter way round. The goal passed on is current + d, not target, because
    // target may lie a full turn away. From 350 to 10 with a step of 5 this gives 355, and with a
    // step of exactly 20 it gives 370, since only a strictly smaller difference returns target
    // itself.
    inline float MoveTowardsAngle(float current, float target, float maxDelta) {
        float d = DeltaAngle(current, target);
        if (-maxDelta < d && d < maxDelta) return target;
        return MoveTowards(current, current + d, maxDelta);
    }
    // Critically damped spring towards target; velocity is carried by the caller between frames.
    inline float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float dt, float maxSpeed = Infinity) {
        // The lower bound keeps omega finite for a zero or negative smoothing time.
        smoothTime = Max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * dt;
        // A rational approximation of exp(-x). It stays between 0 and 1 for x >= 0, so a long
        // frame does not make the spring blow up.
        float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float original = target;
        float maxChange = maxSpeed * smoothTime;
        // Limits the speed by limiting the distance the spring sees. With maxSpeed = 10 and
        // smoothTime = 0.5 a gap of 50 is treated as 5, and target is moved next to current to
        // match. The true goal stays in original for the overshoot test below.
        change = Clamp(change, -maxChange, maxChange);
        target = current - change;
        float temp = (velocity + omega * change) * dt;
        velocity = (velocity - omega * temp) * e;
        float out = target + (change + temp) * e;
        // True when the result has passed the real target, whichever side it started from. Going
        // from 0 to 10, both comparisons are true once out exceeds 10. The value then snaps to the
        // target and, for a positive dt, the velocity becomes 0.
        if ((original - current > 0.0f) == (out > original)) {
            out = original;
            velocity = (out - original) / dt;
        }
        return out;
    }
    // Two-dimensional gradient noise, roughly in [0, 1], 0.5 at integer lattice points.
    float PerlinNoise(float x, float y);
    // The sRGB transfer curve: a colour channel from gamma to linear space and back.
    inline float GammaToLinearSpace(float v) {
        // A linear segment near black, which also takes negative input, then a 2.4 power with an
        // offset. From 1 upwards a plain 2.2 power takes over; both give 1 at v = 1, so the curve
        // has no jump there.
        if (v <= 0.04045f) return v / 12.92f;
        return v < 1.0f ? std::pow((v + 0.055f) / 1.055f, 2.4f) : std::pow(v, 2.2f);
    }
    inline float LinearToGammaSpace(float v) {
        // Unlike the opposite direction, negative input is cut to 0, so a negative channel does
        // not survive a round trip.
        if (v <= 0.0f) return 0.0f;
        if (v <= 0.0031308f) return v * 12.92f;
        return v < 1.0f ? 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f : std::pow(v, 1.0f / 2.2f);
    }
}  // namespace math

// ---------------------------------------------------------------------------------------------
struct Vector2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Only declared here, because the type is incomplete inside its own body. The inline constexpr
    // definitions follow the struct, and the other types use the same pattern.
    static const Vector2 zero, one, up, down, left, right;

    // The index is not checked: whatever is not 0 selects y. The larger types likewise send other
    // indices to their last member.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    // Compares the squared distance with 1e-10, so vectors closer than 1e-5 are equal. The
    // tolerance is absolute and not transitive, so this is unsuitable as a key comparison in a
    // hashed container.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A vector no longer than 1e-5 becomes zero, so callers have to expect a zero result as well
    // as a unit one.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector2{};
    }
    void Normalize() { *this = normalized(); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    // Clamps t to [0, 1]; the unclamped variant extrapolates beyond a and b.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, math::Clamp01(t)); }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.magnitude();
        // The zero test matters when maxDelta is negative: the first comparison then fails even at
        // the target, and d / m would divide by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // Comparing squares avoids a square root for vectors already short enough. It also means a
        // zero vector skips the division as long as the limit is not NaN.
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to) {
        float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // An angle to a zero vector is undefined and reported as 0. Below, the clamp is needed
        // because rounding can push the cosine slightly past 1, where acos returns NaN.
        if (d < 1e-15f) return 0.0f;
        return std::acos(math::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * math::Rad2Deg;
    }
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The sign of the 2D cross product: positive for a counter-clockwise turn with y up, so
        // right to up gives +90. Opposite vectors have a cross product of 0 and usually report
        // +180.
        float s = math::Sign(from.x * to.y - from.y * to.x);
        return Angle(from, to) * s;
    }
};
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

// Integer pair with exact equality, unlike the float vectors. It converts to Vector2 implicitly,
// so it can be passed where a Vector2 is expected.
struct Vector2Int {
    int x = 0, y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr bool operator==(const Vector2Int&) const = default;
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    // A float holds integers exactly only up to 2^24, so larger coordinates may be rounded.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

// ---------------------------------------------------------------------------------------------
struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Widening a Vector2 is implicit and sets z to 0, while going back drops z and has to be
    // written out as a cast.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr explicit operator Vector2() const { return {x, y}; }

    static const Vector3 zero, one, up, down, left, right, forward, back;

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }
    void Normalize() { *this = normalized(); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The result is perpendicular to both inputs, and swapping them flips its sign. Right crossed
    // with up gives forward, the order LookRotation relies on.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, math::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.sqrMagnitude();
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    // Dividing by the squared length means onNormal need not be a unit vector. Epsilon is the
    // smallest positive float, so the guard catches just a squared length of 0, and ProjectOnPlane
    // then returns v unchanged.
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        if (sq < math::Epsilon) return zero;
        return onNormal * (Dot(v, onNormal) / sq);
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // Needs a unit normal, since there is no division by its length. A normal of length 2 would
    // make the correction four times too large.
    static Vector3 Reflect(Vector3 dir, Vector3 normal) { return dir - normal * (2.0f * Dot(normal, dir)); }
    static float Angle(Vector3 from, Vector3 to) {
        float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        return std::acos(math::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * math::Rad2Deg;
    }
    // The size comes from Angle and the axis only decides the sign. Around up, forward to right is
    // +90, the same direction in which AngleAxis turns for a positive angle.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float s = math::Sign(Dot(axis, Cross(from, to)));
        return Angle(from, to) * s;
    }
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float dt, float maxSpeed = math::Infinity) {
        // The axes are damped independently, so maxSpeed limits each component and not the length
        // of the motion: a diagonal move may be faster. The caller must pass the same velocity
        // vector on each frame.
        return {math::SmoothDamp(current.x, target.x, velocity.x, smoothTime, dt, maxSpeed),
                math::SmoothDamp(current.y, target.y, velocity.y, smoothTime, dt, maxSpeed),
                math::SmoothDamp(current.z, target.z, velocity.z, smoothTime, dt, maxSpeed)};
    }
};
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

// ---------------------------------------------------------------------------------------------
struct Vector4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    // A Vector3 widens with w = 0 by default, which a matrix treats as a direction without
    // translation. Pass 1 to transform it as a point.
    constexpr Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    static const Vector4 zero, one;

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
    bool operator==(Vector4 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector4 o) const { return !(*this == o); }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector4{};
    }
    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, math::Clamp01(t)); }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
};
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

// ---------------------------------------------------------------------------------------------
struct Quaternion {
    // The default is the identity rotation, not zero, so a default-constructed value can be used
    // at once.
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    // Hamilton product: in a * b the rotation b is applied first, then a. The order matters, and
    // the product of unit quaternions is again of unit length up to rounding.
    constexpr Quaternion operator*(Quaternion r) const {
        return {w * r.x + x * r.w + y * r.z - z * r.y,
                w * r.y + y * r.w + z * r.x - x * r.z,
                w * r.z + z * r.w + x * r.y - y * r.x,
                w * r.w - x * r.x - y * r.y - z * r.z};
    }
    Vector3 operator*(Vector3 v) const {
        // Applies the equivalent 3x3 rotation matrix directly, which is cheaper than two
        // quaternion products. The doubled terms assume unit length; otherwise the vector is
        // distorted as well as turned.
        float x2 = x * 2.0f, y2 = y * 2.0f, z2 = z * 2.0f;
        float xx = x * x2, yy = y * y2, zz = z * z2;
        float xy = x * y2, xz = x * z2, yz = y * z2;
        float wx = w * x2, wy = w * y2, wz = w * z2;
        return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
                (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
                (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
    }
    // Same rotation (q and -q included).
    bool operator==(Quaternion o) const { return Dot(*this, o) > 0.999999f || Dot(*this, o) < -0.999999f; }
    // Equality reads the dot product as the cosine of half the angle between unit quaternions, so
    // rotations less than about 0.16 degrees apart count as the same.
    bool operator!=(Quaternion o) const { return !(*this == o); }

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // A quaternion whose squared length is 0, or underflows to 0, has no direction to keep and
    // becomes the identity.
    static Quaternion Normalize(Quaternion q) {
        float m = std::sqrt(Dot(q, q));
        if (m < math::Epsilon) return identity;
        return {q.x / m, q.y / m, q.z / m, q.w / m};
    }
    Quaternion normalized() const { return Normalize(*this); }
    // The conjugate divided by the squared length, so it is a true inverse for non-unit input too.
    // Leaving the division out would be correct only for unit quaternions.
    static Quaternion Inverse(Quaternion q) {
        float n = Dot(q, q);
        if (n <= 0.0f) return identity;
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    // The axis is normalized here and may have any length above 1e-5. A shorter one becomes zero,
    // which leaves just w, and a vector multiplied by that comes back unchanged.
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 a = axis.normalized();
        float h = degrees * math::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Rotation about z, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        float hx = xDeg * math::Deg2Rad * 0.5f, hy = yDeg * math::Deg2Rad * 0.5f,
              hz = zDeg * math::Deg2Rad * 0.5f;
        Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
        Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
        Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
        // The rightmost factor acts first, which gives the z, x, y order. The extraction in
        // eulerAngles is derived from this product, so the two have to change together.
        return qy * qx * qz;
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    // Each angle in [0, 360).
    Vector3 eulerAngles() const {
        Quaternion q = Normalize(*this);
        // The names are row and column of the rotation matrix. With the y * x * z order, m12 is
        // -sin(x), m02 and m22 share the factor cos(x) and hold the sine and cosine of y, and m10
        // and m11 do the same for z.
        float m12 = 2.0f * (q.y * q.z - q.w * q.x);
        float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        float sx = math::Clamp(-m12, -1.0f, 1.0f);
        // asin covers only -90 to 90, so a larger x comes back in an equivalent form: Euler(120,
        // 0, 0) reads as about (60, 180, 180).
        float ex = std::asin(sx), ey, ez;
        // Within about 0.26 degrees of straight up or down cos(x) is nearly 0, and the ratios used
        // for y and z lose their meaning.
        if (std::fabs(sx) < 0.99999f) {
            ey = std::atan2(m02, m22);
            ez = std::atan2(m10, m11);
        } else {
            // Here y and z turn about the same line, so only their combination is determined. z is
            // fixed at 0 and y takes up the whole turn.
            ey = std::atan2(-m20, m00);
            ez = 0.0f;
        }
        auto wrap = [](float deg) {
            float r = std::fmod(deg, 360.0f);
            if (r < 0.0f) r += 360.0f;
            // Adding 360 to a tiny negative angle such as -1e-6 rounds to 360 exactly, which this
            // brings back to 0.
            if (r >= 360.0f) r -= 360.0f;
            return r == 0.0f ? 0.0f : r;  // no negative zero

        };
        return {wrap(ex * math::Rad2Deg), wrap(ey * math::Rad2Deg), wrap(ez * math::Rad2Deg)};
    }
    void ToAngleAxis(float& degrees, Vector3& axis) const {
        Quaternion q = Normalize(*this);
        // q and -q are the same rotation. Choosing the one with w >= 0 keeps the reported angle
        // within 0 to 180 degrees.
        if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
        degrees = 2.0f * std::acos(math::Clamp(q.w, -1.0f, 1.0f)) * math::Rad2Deg;
        // This is the sine of half the angle, the length of the (x, y, z) part. Without rotation
        // it is nearly 0 and the axis is arbitrary, so right is returned to avoid dividing by it.
        float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
        axis = s > 1e-6f ? Vector3{q.x / s, q.y / s, q.z / s} : Vector3::right;
    }
    // Builds a rotation from orthonormal basis columns.
    static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 fwd) {
        float m00 = right.x, m01 = up.x, m02 = fwd.x;
        float m10 = right.y, m11 = up.y, m12 = fwd.y;
        float m20 = right.z, m21 = up.z, m22 = fwd.z;
        float trace = m00 + m11 + m22;
        Quaternion q;
        // In each branch s is four times the magnitude of one quaternion component. The tests pick
        // a component that is well away from 0, as the others are divided by s. For a half turn
        // about z the diagonal is (-1, -1, 1): the trace is -1, the last branch gives s = 4, and
        // the result is (0, 0, 1, 0).
        if (trace > 0.0f) {
            float s = std::sqrt(trace + 1.0f) * 2.0f;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return Normalize(q);
    }
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up) {
        Vector3 f = forward.normalized();
        // normalized returns zero for a forward shorter than 1e-5, and without a direction the
        // identity is the answer.
        if (f.sqrMagnitude() == 0.0f) return identity;
        // Up crossed with forward gives right in this coordinate system; swapping the operands
        // would mirror the basis. The result is also zero when upwards itself is zero, and the
        // fallback below handles that too.
        Vector3 r = Vector3::Cross(upwards, f);
        if (r.sqrMagnitude() < 1e-12f) {
            // forward parallel to up: any perpendicular right will do
            r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::up : Vector3::forward, f);
        }
        r = r.normalized();
        // upwards is only a hint. The real up axis is recomputed perpendicular to forward and
        // right, so forward is kept exactly and upwards merely sets the roll.
        Vector3 u = Vector3::Cross(f, r);
        return FromBasis(r, u, f);
    }
    static Quaternion FromToRotation(Vector3 from, Vector3 to) {
        Vector3 a = from.normalized(), b = to.normalized();
        float d = Vector3::Dot(a, b);
        // Directions this close count as equal. If either input is too short to normalize, d and
        // the cross product are both 0, and the last line also ends up with the identity.
        if (d >= 1.0f - 1e-6f) return identity;
        // For opposite directions the cross product vanishes and 1 + d is near 0, so the general
        // formula has nothing to normalize. A half turn about some axis perpendicular to a does
        // the job; the second choice covers a lying along the x axis.
        if (d <= -1.0f + 1e-6f) {
            Vector3 axis = Vector3::Cross(Vector3::right, a);
            if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
            return AngleAxis(180.0f, axis);
        }
        // The cross product has length sin(angle), and the ratio of sin(angle) to 1 + cos(angle)
        // is the tangent of half the angle. Normalizing therefore gives the right quaternion
        // without trigonometry: at 90 degrees both parts are 1 and become about 0.707.
        Vector3 c = Vector3::Cross(a, b);
        return Normalize({c.x, c.y, c.z, 1.0f + d});
    }
    static float Angle(Quaternion a, Quaternion b) {
        // The absolute value makes q and -q give the same angle, so the result stays within 0 to
        // 180. The cap at 1 protects acos from rounding.
        float d = std::min(std::fabs(Dot(a, b)), 1.0f);
        return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * math::Rad2Deg;
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
        float d = Dot(a, b);
        // A negative dot product means the blend would take the long way round. Negating b leaves
        // its rotation unchanged and picks the shorter arc.
        if (d < 0.0f) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
        // For nearly equal rotations the sine below is close to 0 and the division would lose
        // precision. A normalized linear blend is practically the same over so small an arc.
        if (d > 0.9995f) return LerpUnclamped(a, b, t);
        float th = std::acos(math::Clamp(d, -1.0f, 1.0f));
        float s = std::sin(th);
        // The weights keep the angular speed constant. For rotations 90 degrees apart th is 45
        // degrees, and at t = 0.5 both weights are about 0.383 / 0.707 = 0.541.
        float wa = std::sin((1.0f - t) * th) / s, wb = std::sin(t * th) / s;
        return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, math::Clamp01(t)); }
    // Cheaper than the spherical blend, on the same path but with uneven angular speed.
    // Normalizing is needed because the straight line between two unit quaternions passes inside
    // the unit sphere.
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
        if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
        return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t});
    }
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, math::Clamp01(t)); }
    // Turns by at most maxDegrees: with 90 degrees to go and a limit of 30, t is 1/3. The early
    // return avoids dividing by 0 and lands exactly on to. A negative limit is not clamped and
    // turns away from it.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
        float a = Angle(from, to);
        if (a == 0.0f) return to;
        return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / a));
    }
};
inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// ---------------------------------------------------------------------------------------------
struct Color {
    // Channels are plain floats and may leave the range 0 to 1 during arithmetic; they are clamped
    // only on conversion to Color32. The default is opaque black.
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static const Color white, black, clear, red, green, blue, yellow, cyan, magenta, gray, grey;

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled with the other channels, so white * 0.5f is also half transparent. The other
    // arithmetic operators include alpha in the same way.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    // Borrows the approximate Vector4 comparison, so colours less than 1e-5 apart, alpha included,
    // are equal.
    bool operator==(Color o) const {
        return Vector4{r, g, b, a} == Vector4{o.r, o.g, o.b, o.a};
    }
    bool operator!=(Color o) const { return !(*this == o); }
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, math::Clamp01(t)); }
    static Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // The weights add up to 1, so a grey with equal channels keeps its value. Alpha plays no part.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // The colour in linear space (alpha unchanged), and back to gamma space.
    Color linear() const {
        return {math::GammaToLinearSpace(r), math::GammaToLinearSpace(g), math::GammaToLinearSpace(b), a};
    }
    Color gamma() const {
        return {math::LinearToGammaSpace(r), math::LinearToGammaSpace(g), math::LinearToGammaSpace(b), a};
    }
    constexpr operator Vector4() const { return {r, g, b, a}; }
};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// A slightly warm yellow, not pure red plus green: the channels equal 255, 235 and 4 out of 255.
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};

// 8-bit colour; converts to and from Color by /255 and rounding.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Implicit in both directions, so a Color can be handed to code that takes a Color32 and back.
    // Going this way loses precision, while a byte value survives the trip through Color
    // unchanged.
    Color32(Color c)
        : r(conv(c.r)), g(conv(c.g)), b(conv(c.b)), a(conv(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;

private:
    static std::uint8_t conv(float v) {
        // Clamping comes first because a value beyond 255 would wrap in the cast. lround sends
        // halves away from zero: 0.5 becomes 127.5 and then 128.
        return static_cast<std::uint8_t>(std::lround(math::Clamp01(v) * 255.0f));
    }
};

// ---------------------------------------------------------------------------------------------
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // Width and height may be negative, so the edges are sorted on reading: x = 10 with width = -4
    // spans 6 to 10. Contains and Overlaps go through these accessors for that reason.
    constexpr float xMin() const { return std::min(x, x + width); }
    constexpr float xMax() const { return std::max(x, x + width); }
    constexpr float yMin() const { return std::min(y, y + height); }
    constexpr float yMax() const { return std::max(y, y + height); }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Min edges inclusive, max edges exclusive.
    constexpr bool Contains(Vector2 p) const {
        // Half-open edges mean a point on the border between two adjacent rectangles belongs to
        // only one of them. A rectangle with zero width or height contains no point.
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    constexpr bool Overlaps(const Rect& o) const {
        // The comparisons are strict, so rectangles that merely share an edge do not overlap.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // Exact comparison of the stored fields. Two rectangles covering the same area differ if one
    // is written with a negative size.
    constexpr bool operator==(const Rect&) const = default;
};

// ---------------------------------------------------------------------------------------------
struct Matrix4x4 {
    // Column-major: m[col * 4 + row].
    float m[16] = {0};

    // Leaves all elements 0, not the identity. Scale and Perspective depend on this and fill in
    // just the elements they need.
    constexpr Matrix4x4() = default;

    static constexpr Matrix4x4 Identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }
    static const Matrix4x4 identity, zero;

    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

    Vector4 GetColumn(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
    // Elements of a row lie four apart in memory, while a column is contiguous.
    Vector4 GetRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
    void SetColumn(int c, Vector4 v) { m[c * 4] = v.x; m[c * 4 + 1] = v.y; m[c * 4 + 2] = v.z; m[c * 4 + 3] = v.w; }
    void SetRow(int r, Vector4 v) { m[r] = v.x; m[4 + r] = v.y; m[8 + r] = v.z; m[12 + r] = v.w; }

    // In a * b the right-hand matrix is applied first. The product is collected in a separate
    // matrix, so a = a * b works.
    Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int rr = 0; rr < 4; ++rr) {
                float s = 0.0f;
                for (int k = 0; k < 4; ++k) s += (*this)(rr, k) * o(k, c);
                r(rr, c) = s;
            }
        return r;
    }
    Vector4 operator*(Vector4 v) const {
        return {(*this)(0, 0) * v.x + (*this)(0, 1) * v.y + (*this)(0, 2) * v.z + (*this)(0, 3) * v.w,
                (*this)(1, 0) * v.x + (*this)(1, 1) * v.y + (*this)(1, 2) * v.z + (*this)(1, 3) * v.w,
                (*this)(2, 0) * v.x + (*this)(2, 1) * v.y + (*this)(2, 2) * v.z + (*this)(2, 3) * v.w,
                (*this)(3, 0) * v.x + (*this)(3, 1) * v.y + (*this)(3, 2) * v.z + (*this)(3, 3) * v.w};
    }
    // Exact, element by element, unlike the approximate vector comparison. Matrices computed along
    // different paths may compare unequal because of rounding.
    bool operator==(const Matrix4x4& o) const {
        for (int i = 0; i < 16; ++i)
            if (m[i] != o.m[i]) return false;
        return true;
    }
    bool operator!=(const Matrix4x4& o) const { return !(*this == o); }

    // With the projective divide.
    Vector3 MultiplyPoint(Vector3 p) const {
        Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
        // A point with w = 0 lies at infinity and has no finite position; it maps to the origin
        // instead of dividing by zero.
        float w = r.w != 0.0f ? 1.0f / r.w : 0.0f;
        return {r.x * w, r.y * w, r.z * w};
    }
    // Affine transforms only: ignores the bottom row.
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        const Matrix4x4& a = *this;
        return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
                a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
                a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
    }
    // Uses only the upper 3x3 part, so directions are rotated and scaled but not moved by the
    // translation column.
    Vector3 MultiplyVector(Vector3 v) const {
        const Matrix4x4& a = *this;
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
                a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
    }

    Matrix4x4 transpose() const {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) r(i, j) = (*this)(j, i);
        return r;
    }
    float determinant() const;
    // General inverse; a singular matrix gives the zero matrix.
    static Matrix4x4 Inverse(const Matrix4x4& a);
    Matrix4x4 inverse() const { return Inverse(*this); }

    static Matrix4x4 Translate(Vector3 t) {
        Matrix4x4 r = Identity();
        r(0, 3) = t.x; r(1, 3) = t.y; r(2, 3) = t.z;
        return r;
    }
    static Matrix4x4 Scale(Vector3 s) {
        Matrix4x4 r;
        r(0, 0) = s.x; r(1, 1) = s.y; r(2, 2) = s.z; r(3, 3) = 1.0f;
        return r;
    }
    static Matrix4x4 Rotate(Quaternion q) {
        Matrix4x4 r = Identity();
        // The columns of a rotation matrix are the images of the three axes, so turning each axis
        // by q gives the matrix. q must have unit length.
        Vector3 c0 = q * Vector3::right, c1 = q * Vector3::up, c2 = q * Vector3::forward;
        r(0, 0) = c0.x; r(1, 0) = c0.y; r(2, 0) = c0.z;
        r(0, 1) = c1.x; r(1, 1) = c1.y; r(2, 1) = c1.z;
        r(0, 2) = c2.x; r(1, 2) = c2.y; r(2, 2) = c2.z;
        return r;
    }
    static Matrix4x4 TRS(Vector3 pos, Quaternion q, Vector3 s) {
        Matrix4x4 r = Rotate(q);
        // Scaling the columns of the rotation equals multiplying by a scale matrix on the right.
        // The result is Translate * Rotate * Scale: a point is scaled first, then turned, then
        // moved.
        for (int row = 0; row < 3; ++row) {
            r(row, 0) *= s.x; r(row, 1) *= s.y; r(row, 2) *= s.z;
        }
        r(0, 3) = pos.x; r(1, 3) = pos.y; r(2, 3) = pos.z;
        return r;
    }
    // Clip space with z in [-1, 1] and the camera looking down -z of view space.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar) {
        // fovDeg is the full vertical angle, hence the half. At 90 degrees cot is 1; aspect is
        // width over height and narrows x only.
        float cot = 1.0f / std::tan(fovDeg * math::Deg2Rad * 0.5f);
        Matrix4x4 r;
        r(0, 0) = cot / aspect;
        r(1, 1) = cot;
        // With zNear = 1 and zFar = 3 these two elements are -2 and -3. A point at z = -1 gets 2 -
        // 3 = -1 with w = 1, and one at z = -3 gets 6 - 3 = 3 with w = 3, so depth runs from -1 to
        // 1. The planes must differ.
        r(2, 2) = -(zFar + zNear) / (zFar - zNear);
        r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
        // Copies -z into w, so the later divide shrinks distant points. r(3, 3) has to stay 0 for
        // this.
        r(3, 2) = -1.0f;
        return r;
    }
    // Maps the box to the range -1 to 1 on each axis, with the same depth direction as
    // Perspective. w stays 1, so size does not depend on distance. Opposite sides must differ, or
    // the divisions are by zero.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
        Matrix4x4 r = Identity();
        r(0, 0) = 2.0f / (right - left);
        r(1, 1) = 2.0f / (top - bottom);
        r(2, 2) = -2.0f / (zFar - zNear);
        r(0, 3) = -(right + left) / (right - left);
        r(1, 3) = -(top + bottom) / (top - bottom);
        r(2, 3) = -(zFar + zNear) / (zFar - zNear);
        return r;
    }
    // Object at `from` facing `to` (a model matrix, not a view matrix).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up) {
        // The object's +z axis points at the target, and its inverse therefore places the target
        // on +z, while Perspective looks along -z. When both points coincide, LookRotation returns
        // the identity and only the position remains.
        return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
    }
};
inline constexpr Matrix4x4 Matrix4x4::identity = Matrix4x4::Identity();
inline constexpr Matrix4x4 Matrix4x4::zero{};

}  // namespace engine
