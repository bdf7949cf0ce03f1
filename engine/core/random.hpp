#pragma once
// Seedable uniform random numbers. `Random` draws from the current engine's generator (a fresh
// engine starts from a fixed seed, so every test is repeatable); `Rng` is an owned generator.

#include <cstdint>

namespace engine {

class Rng {
public:
    explicit Rng(std::uint32_t seed = 0x2545F491u) { Seed(seed); }
    void Seed(std::uint32_t seed);
    std::uint32_t NextU32();
    // [0, 1], both ends included.
    float value();
    // [min, max], both ends included.
    float Range(float min, float max);
    // [min, max) ; min when max == min; (max, min] when max < min.
    int Range(int min, int max);

    struct State {
        std::uint32_t s[4];
    };
    State state() const { return state_; }
    void SetState(State s) { state_ = s; }

private:
    State state_{};
};

class Random {
public:
    static void InitState(std::uint32_t seed);
    static float value();
    static float Range(float min, float max);
    static int Range(int min, int max);
    static Rng::State state();
    static void SetState(Rng::State s);
    // The generator itself (the current engine's, or a process-wide one when none exists).
    static Rng& generator();
};

}  // namespace engine
