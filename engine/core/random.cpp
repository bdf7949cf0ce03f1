/*
 * Draws uniform random numbers from a four-word xorshift state. Seed fills the state, NextU32
 * advances it, and the float and int draws are built on NextU32, so the same seed and the same
 * order of calls repeat the same results. The static functions pass their calls on to one shared
 * generator.
 */
#include "engine/core/random.hpp"

#include <cmath>

#include "engine/core/engine_internal.hpp"

namespace engine {

// xorshift128 seeded through a 32-bit linear congruential spread, so nearby seeds diverge at once.
void Rng::Seed(std::uint32_t seed) {
    std::uint32_t x = seed;
    for (auto& s : state_.s) {
        x = 1812433253u * (x ^ (x >> 30)) + 1u;
        s = x;
    }
    // Xorshift maps an all-zero state to itself, so every later draw would be 0.
    if ((state_.s[0] | state_.s[1] | state_.s[2] | state_.s[3]) == 0) state_.s[0] = 1;
}

std::uint32_t Rng::NextU32() {
    std::uint32_t t = state_.s[0] ^ (state_.s[0] << 11);
    state_.s[0] = state_.s[1];
    state_.s[1] = state_.s[2];
    state_.s[2] = state_.s[3];
    state_.s[3] = state_.s[3] ^ (state_.s[3] >> 19) ^ t ^ (t >> 8);
    return state_.s[3];
}

float Rng::value() {
    // 24 bits over 2^24 - 1 reaches both 0 and 1 exactly
    return static_cast<float>(NextU32() >> 8) * (1.0f / 16777215.0f);
}

float Rng::Range(float min, float max) {
    float t = value();
    float r = min + (max - min) * t;
    // rounding must not leave the closed range
    if (min <= max) return r < min ? min : (r > max ? max : r);
    return r < max ? max : (r > min ? min : r);
}

int Rng::Range(int min, int max) {
    // Equal bounds take no draw, so the state does not advance.
    if (min == max) return min;
    if (min < max) {
        // Widened to 64 bits because the full int range spans 4294967295, more than an int holds.
        auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        // Range(1, 7) has span 6; a draw of 2^31 gives offset 3 and so 4.
        return static_cast<int>(min + static_cast<std::int64_t>((NextU32() * span) >> 32));
    }
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - max);
    // Range(5, 2) has span 3 and offsets 0 to 2, so it gives 5, 4 or 3.
    return static_cast<int>(min - static_cast<std::int64_t>((NextU32() * span) >> 32));
}

// ---------------------------------------------------------------------------------------------
// The façade over the current engine's generator

Rng& Random::generator() {
    static Rng fallback;
    detail::EngineImpl* e = detail::CurrentImpl();
    return e ? e->random : fallback;
}
void Random::InitState(std::uint32_t seed) { generator().Seed(seed); }
float Random::value() { return generator().value(); }
float Random::Range(float a, float b) { return generator().Range(a, b); }
int Random::Range(int a, int b) { return generator().Range(a, b); }
Rng::State Random::state() { return generator().state(); }
void Random::SetState(Rng::State s) { generator().SetState(s); }

}  // namespace engine
