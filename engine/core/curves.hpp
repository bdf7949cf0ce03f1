#pragma once
// Animation curves (cubic Hermite keys with tangents) and colour gradients.

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0.0f, float out = 0.0f)
        : time(t), value(v), inTangent(in), outTangent(out) {}
};

enum class WrapMode { Clamp, Loop, PingPong };

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);
    Curve(std::initializer_list<Keyframe> keys);

    // Straight line between two keys (tangents set to the slope).
    static Curve Linear(float t0, float v0, float t1, float v1);
    static Curve Constant(float t0, float t1, float v);
    // Flat tangents at both ends.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    // Outside the keys the wrap modes apply (clamp by default). No keys gives 0; one key its value.
    // An infinite tangent on either side of a segment holds the left key's value (a step).
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    // Inserts in time order; returns its index, or -1 when a key already sits at that time.
    int AddKey(Keyframe k);
    int AddKey(float time, float value);
    void RemoveKey(int index);
    void MoveKey(int index, Keyframe k);
    const Keyframe& operator[](int i) const { return keys_[static_cast<std::size_t>(i)]; }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    std::vector<Keyframe> keys_;
};

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};
enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    Gradient();
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    // Colour from the colour keys, alpha from the alpha keys, t clamped to [0, 1].
    // Fixed mode takes the first key at or after t.
    Color Evaluate(float t) const;

    GradientMode mode = GradientMode::Blend;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
