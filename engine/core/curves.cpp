/*
 * Evaluates keyframed curves and colour gradients over time. Both keep their keys sorted by time,
 * which the searches rely on, so keys enter through SetKeys, which sorts, or AddKey, which inserts
 * in place. A curve first brings the time into the key range through its wrap modes and then
 * blends the two surrounding keys with a cubic Hermite polynomial. A gradient samples its colour
 * keys and alpha keys separately through one shared template.
 */
#include "engine/core/curves.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }
Curve::Curve(std::initializer_list<Keyframe> keys) { SetKeys(std::vector<Keyframe>(keys)); }

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time would divide by zero, so the slope falls back to 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve({Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)});
}
Curve Curve::Constant(float t0, float t1, float v) {
    return Curve({Keyframe(t0, v), Keyframe(t1, v)});
}
Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    // Keyframe's default tangents are 0, which gives the flat start and end.
    return Curve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

void Curve::SetKeys(std::vector<Keyframe> keys) {
    // A stable sort keeps keys of equal time in the order given; Evaluate then jumps from the
    // first to the last of them. AddKey, in contrast, refuses a second key at the same time.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

int Curve::AddKey(Keyframe k) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), k.time,
                               [](const Keyframe& a, float t) { return a.time < t; });
    if (it != keys_.end() && it->time == k.time) return -1;
    it = keys_.insert(it, k);
    return static_cast<int>(it - keys_.begin());
}
int Curve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
void Curve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}
void Curve::MoveKey(int index, Keyframe k) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
    AddKey(k);
}

namespace {
float Wrap(WrapMode mode, float t, float t0, float t1) {
    float len = t1 - t0;
    if (len <= 0.0f) return t0;
    switch (mode) {
        // Measuring from t0 lets curves wrap correctly when their first key is not at time 0.
        case WrapMode::Loop: return t0 + math::Repeat(t - t0, len);
        case WrapMode::PingPong: return t0 + math::PingPong(t - t0, len);
        default: return std::clamp(t, t0, t1);
    }
}
}  // namespace

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_[0].value;
    float t0 = keys_.front().time, t1 = keys_.back().time;
    if (t < t0) t = Wrap(preWrapMode, t, t0, t1);
    if (t > t1) t = Wrap(postWrapMode, t, t0, t1);
    if (t <= t0) return keys_.front().value;
    if (t >= t1) return keys_.back().value;
    // Here t lies strictly between the first and last key times, so the search finds neither the
    // first key nor the end, and the key before it exists.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // The tangents are slopes per unit of time, so they are scaled by dt. Halfway, h00 and h01 are
    // 0.5, h10 is 0.125 and h11 is -0.125: values 0 and 10 with flat tangents give 5.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

Gradient::Gradient() {
    colorKeys_ = {{Color::white, 0.0f}, {Color::white, 1.0f}};
    alphaKeys_ = {{1.0f, 0.0f}, {1.0f, 1.0f}};
}

void Gradient::SetKeys(std::vector<GradientColorKey> c, std::vector<GradientAlphaKey> a) {
    std::stable_sort(c.begin(), c.end(), [](auto& x, auto& y) { return x.time < y.time; });
    std::stable_sort(a.begin(), a.end(), [](auto& x, auto& y) { return x.time < y.time; });
    colorKeys_ = std::move(c);
    alphaKeys_ = std::move(a);
}

namespace {
template <class K, class V, class Get>
V Sample(const std::vector<K>& keys, float t, GradientMode mode, V fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            if (mode == GradientMode::Fixed) return get(keys[i]);
            float span = keys[i].time - keys[i - 1].time;
            // Position between the two keys: with keys at 0.2 and 0.6, t = 0.3 gives u = 0.25.
            float u = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * u;
        }
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    t = math::Clamp01(t);
    Color c = Sample(colorKeys_, t, mode, Color::white, [](const GradientColorKey& k) { return k.color; });
    float a = Sample(alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    // Replaces whatever alpha the colour keys carry, so only the alpha keys decide transparency.
    c.a = a;
    return c;
}

}  // namespace engine
