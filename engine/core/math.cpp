/*
 * Computes repeatable two-dimensional gradient noise, and the determinant and inverse of a 4x4
 * matrix. The noise hashes the four corners of the grid cell around a point through a fixed table,
 * turns each hash into a gradient and blends the four results with eased weights. Both matrix
 * functions build the same twelve 2x2 sub-determinants, so a change to those formulas has to be
 * made in both places. No state is kept between calls.
 */
#include "engine/core/math.hpp"

namespace engine {

namespace {

// A fixed permutation keeps the noise identical on every run and machine.
constexpr unsigned char kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps the index, so callers can add 1 or another hash without a range check: index 256
// reads entry 0.
inline int perm(int i) { return kPerm[i & 255]; }
// Quintic ease 6t^5 - 15t^4 + 10t^3. Its first and second derivatives are zero at 0 and 1, so
// neighbouring cells join smoothly. At t = 0.5 it gives 0.125 * 4 = 0.5.
inline float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Dot product of the offset (x, y) with one of eight directions, picked by the low three bits of
// the hash: four diagonals, then the four axis directions.
inline float grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

float math::PerlinNoise(float x, float y) {
    float fx = std::floor(x), fy = std::floor(y);
    // Taking the floor before masking keeps negative input continuous: x = -0.5 has floor -1,
    // which masks to 255, and xf becomes 0.5. The pattern repeats every 256 units on each axis.
    int xi = static_cast<int>(static_cast<long long>(fx) & 255);
    int yi = static_cast<int>(static_cast<long long>(fy) & 255);
    float xf = x - fx, yf = y - fy;
    float u = fade(xf), v = fade(yf);
    int aa = perm(perm(xi) + yi), ab = perm(perm(xi) + yi + 1);
    int ba = perm(perm(xi + 1) + yi), bb = perm(perm(xi + 1) + yi + 1);
    // Each gradient is applied to the offset from its own corner, hence the - 1.0f terms. On a
    // lattice point the offsets and weights are 0, so n is 0.
    float n = lerp(lerp(grad(aa, xf, yf), grad(ba, xf - 1.0f, yf), u),
                   lerp(grad(ab, xf, yf - 1.0f), grad(bb, xf - 1.0f, yf - 1.0f), u), v);
    // n lies in about [-1, 1]
    return Clamp01((n + 1.0f) * 0.5f);
}

float Matrix4x4::determinant() const {
    const float* a = m;
    float b00 = a[0] * a[5] - a[1] * a[4], b01 = a[0] * a[6] - a[2] * a[4];
    float b02 = a[0] * a[7] - a[3] * a[4], b03 = a[1] * a[6] - a[2] * a[5];
    float b04 = a[1] * a[7] - a[3] * a[5], b05 = a[2] * a[7] - a[3] * a[6];
    float b06 = a[8] * a[13] - a[9] * a[12], b07 = a[8] * a[14] - a[10] * a[12];
    float b08 = a[8] * a[15] - a[11] * a[12], b09 = a[9] * a[14] - a[10] * a[13];
    float b10 = a[9] * a[15] - a[11] * a[13], b11 = a[10] * a[15] - a[11] * a[14];
    // Each product pairs a minor from elements 0 to 7 with the complementary one from 8 to 15. A
    // scale of (2, 3, 4) has b00 = 6 and b11 = 4, giving 24.
    return b00 * b11 - b01 * b10 + b02 * b09 + b03 * b08 - b04 * b07 + b05 * b06;
}

Matrix4x4 Matrix4x4::Inverse(const Matrix4x4& in) {
    const float* a = in.m;
    float b00 = a[0] * a[5] - a[1] * a[4], b01 = a[0] * a[6] - a[2] * a[4];
    float b02 = a[0] * a[7] - a[3] * a[4], b03 = a[1] * a[6] - a[2] * a[5];
    float b04 = a[1] * a[7] - a[3] * a[5], b05 = a[2] * a[7] - a[3] * a[6];
    float b06 = a[8] * a[13] - a[9] * a[12], b07 = a[8] * a[14] - a[10] * a[12];
    float b08 = a[8] * a[15] - a[11] * a[12], b09 = a[9] * a[14] - a[10] * a[13];
    float b10 = a[9] * a[15] - a[11] * a[13], b11 = a[10] * a[15] - a[11] * a[14];
    float det = b00 * b11 - b01 * b10 + b02 * b09 + b03 * b08 - b04 * b07 + b05 * b06;
    Matrix4x4 r;
    // r is still all zeros here. Only an exact zero, infinite or NaN determinant is rejected, so a
    // nearly singular matrix goes on and yields very large elements.
    if (det == 0.0f || !std::isfinite(det)) return r;
    float id = 1.0f / det;
    float* o = r.m;
    // The transposed cofactors, each divided by the determinant. For a scale of (2, 3, 4) this
    // element is 3 * 4 / 24 = 0.5.
    o[0] = (a[5] * b11 - a[6] * b10 + a[7] * b09) * id;
    o[1] = (a[2] * b10 - a[1] * b11 - a[3] * b09) * id;
    o[2] = (a[13] * b05 - a[14] * b04 + a[15] * b03) * id;
    o[3] = (a[10] * b04 - a[9] * b05 - a[11] * b03) * id;
    o[4] = (a[6] * b08 - a[4] * b11 - a[7] * b07) * id;
    o[5] = (a[0] * b11 - a[2] * b08 + a[3] * b07) * id;
    o[6] = (a[14] * b02 - a[12] * b05 - a[15] * b01) * id;
    o[7] = (a[8] * b05 - a[10] * b02 + a[11] * b01) * id;
    o[8] = (a[4] * b10 - a[5] * b08 + a[7] * b06) * id;
    o[9] = (a[1] * b08 - a[0] * b10 - a[3] * b06) * id;
    o[10] = (a[12] * b04 - a[13] * b02 + a[15] * b00) * id;
    o[11] = (a[9] * b02 - a[8] * b04 - a[11] * b00) * id;
    o[12] = (a[5] * b07 - a[4] * b09 - a[6] * b06) * id;
    o[13] = (a[0] * b09 - a[1] * b07 + a[2] * b06) * id;
    o[14] = (a[13] * b01 - a[12] * b03 - a[14] * b00) * id;
    o[15] = (a[8] * b03 - a[9] * b01 + a[10] * b00) * id;
    return r;
}

}  // namespace engine
