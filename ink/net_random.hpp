// The seeded pseudo-random generator of the .NET base library (a subtractive generator seeded by
// Knuth's method). Stories must draw the same numbers from the same seed as the reference runtime.
#pragma once

#include <cstdint>

namespace ink::detail {

class NetRandom {
public:
    explicit NetRandom(int32_t seed) {
        constexpr int32_t kSeed = 161803398;
        int32_t subtraction = seed == INT32_MIN ? INT32_MAX : (seed < 0 ? -seed : seed);
        int32_t mj = kSeed - subtraction;
        seeds_[55] = mj;
        int32_t mk = 1;
        for (int i = 1; i < 55; ++i) {
            int ii = (21 * i) % 55;
            seeds_[ii] = mk;
            mk = mj - mk;
            if (mk < 0) mk += kMax;
            mj = seeds_[ii];
        }
        for (int k = 1; k < 5; ++k) {
            for (int i = 1; i < 56; ++i) {
                seeds_[i] -= seeds_[1 + (i + 30) % 55];
                if (seeds_[i] < 0) seeds_[i] += kMax;
            }
        }
        inext_ = 0;
        inextp_ = 21;
    }

    // A value in [0, 2^31 - 1).
    int32_t Next() {
        if (++inext_ >= 56) inext_ = 1;
        if (++inextp_ >= 56) inextp_ = 1;
        int32_t r = seeds_[inext_] - seeds_[inextp_];
        if (r == kMax) --r;
        if (r < 0) r += kMax;
        seeds_[inext_] = r;
        return r;
    }

private:
    static constexpr int32_t kMax = INT32_MAX;
    int32_t seeds_[56] = {};
    int inext_ = 0;
    int inextp_ = 0;
};

}  // namespace ink::detail
