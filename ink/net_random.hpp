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
        int32_t mj = sub(kSeed, subtraction);
        seeds_[55] = mj;
        int32_t mk = 1;
        for (int i = 1; i < 55; ++i) {
            int ii = (21 * i) % 55;
            seeds_[ii] = mk;
            mk = sub(mj, mk);
            if (mk < 0) mk = add(mk, kMax);
            mj = seeds_[ii];
        }
        // Each pass subtracts the term 31 places on, wrapping within 1..55; split at the wrap so the
        // loops need no division (a shuffle seeds a new generator every time it is reached).
        auto mixIn = [this](int i, int j) {
            seeds_[i] = sub(seeds_[i], seeds_[j]);
            if (seeds_[i] < 0) seeds_[i] = add(seeds_[i], kMax);
        };
        for (int k = 1; k < 5; ++k) {
            for (int i = 1; i < 25; ++i) mixIn(i, i + 31);
            for (int i = 25; i < 56; ++i) mixIn(i, i - 24);
        }
        inext_ = 0;
        inextp_ = 21;
    }

    // A value in [0, 2^31 - 1).
    int32_t Next() {
        if (++inext_ >= 56) inext_ = 1;
        if (++inextp_ >= 56) inextp_ = 1;
        int32_t r = sub(seeds_[inext_], seeds_[inextp_]);
        if (r == kMax) --r;
        if (r < 0) r = add(r, kMax);
        seeds_[inext_] = r;
        return r;
    }

private:
    // The reference arithmetic wraps on overflow (large seeds make the first terms negative).
    static int32_t sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
    static int32_t add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
    static constexpr int32_t kMax = INT32_MAX;
    int32_t seeds_[56] = {};
    int inext_ = 0;
    int inextp_ = 0;
};

}  // namespace ink::detail
