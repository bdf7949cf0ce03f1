/*
 * Holds a post-processing profile as a list of polymorphic effects, found again by their C++ type.
 * Add creates an effect or hands back the one present, and the caller then changes its parameters
 * through the returned pointer. Get does the lookup on which Add, TryGet and Has rest. Each
 * parameter pairs a value with an override flag, and Add can set those flags for a new effect at
 * once.
 */
#pragma once
// Post-processing profiles: the effects a volume carries and their settings. Nothing is
// processed; the values are what tests read.

#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"

namespace engine {

// One setting of an effect. Only overridden settings take part when volumes are combined.
template <class T>
struct VolumeParameter {
    T value{};
    // Writing value directly leaves this flag as it was; Override sets both. The conversion to T
    // ignores the flag, so a setting that is not overridden still reads as its value.
    bool overrideState = false;

    VolumeParameter() = default;
    explicit VolumeParameter(T v, bool overridden = false) : value(std::move(v)), overrideState(overridden) {}
    void Override(T v) {
        overrideState = true;
        value = std::move(v);
    }
    operator const T&() const { return value; }  // NOLINT(google-explicit-constructor): reads as the value
};

class VolumeComponent {
public:
    // The virtual destructor also makes the type polymorphic, which the dynamic_cast lookups in
    // VolumeProfile need.
    virtual ~VolumeComponent() = default;
    bool active = true;
    [[nodiscard]] virtual const char* displayName() const = 0;
};

class Bloom final : public VolumeComponent {
public:
    VolumeParameter<float> intensity{0.0F};
    VolumeParameter<float> threshold{0.9F};
    VolumeParameter<float> scatter{0.7F};
    VolumeParameter<Color> tint{Color::white};
    [[nodiscard]] const char* displayName() const override { return "Bloom"; }
};

class ChromaticAberration final : public VolumeComponent {
public:
    VolumeParameter<float> intensity{0.0F};
    [[nodiscard]] const char* displayName() const override { return "Chromatic Aberration"; }
};

enum class DepthOfFieldMode { Off, Gaussian, Bokeh };

class DepthOfField final : public VolumeComponent {
public:
    // Add<DepthOfField>(true) marks this overridden while it is still Off, so the caller must also
    // choose a mode.
    VolumeParameter<DepthOfFieldMode> mode{DepthOfFieldMode::Off};
    VolumeParameter<float> focusDistance{10.0F};
    VolumeParameter<float> aperture{5.6F};
    VolumeParameter<float> focalLength{50.0F};
    VolumeParameter<float> gaussianStart{10.0F};
    VolumeParameter<float> gaussianEnd{30.0F};
    [[nodiscard]] const char* displayName() const override { return "Depth Of Field"; }
};

// A full-screen pass drawn with a material of the game's own (its shader reads the material's
// values, such as "Amount").
class FullScreenBlit final : public VolumeComponent {
public:
    // Null until the caller assigns one. It is a plain pointer with no override flag, so
    // OverrideAll marks only the intensity of this effect.
    std::shared_ptr<Material> material;
    VolumeParameter<float> intensity{1.0F};
    [[nodiscard]] const char* displayName() const override { return "Full Screen Blit"; }
};

class Blur final : public VolumeComponent {
public:
    VolumeParameter<float> intensity{1.0F};
    VolumeParameter<float> radius{1.0F};
    [[nodiscard]] const char* displayName() const override { return "Blur"; }
};

class VolumeProfile {
public:
    std::string name;
    // Copying a profile copies these pointers, so both profiles then share the same effects and a
    // change through one shows in the other.
    std::vector<std::shared_ptr<VolumeComponent>> components;

    // Adds an effect of that kind, or returns the one already there.
    template <class T>
    T* Add(bool overrides = false) {
        // An effect already present is returned untouched: its flags stay as they are even when
        // overrides is true.
        if (T* existing = Get<T>()) return existing;
        auto component = std::make_shared<T>();
        if (overrides) OverrideAll(*component);
        // Taken before the move empties component. The pointer survives growth of the vector,
        // which moves the shared pointers and not the effects.
        T* raw = component.get();
        components.push_back(std::move(component));
        return raw;
    }
    template <class T>
    [[nodiscard]] T* Get() const {
        // The first match in list order wins, whatever its active flag says. A null entry casts to
        // null and is skipped. The profile keeps ownership of the result.
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGet(T*& out) const {
        // A miss sets out to null, overwriting what the caller had there.
        out = Get<T>();
        return out != nullptr;
    }
    template <class T>
    [[nodiscard]] bool Has() const {
        return Get<T>() != nullptr;
    }
    template <class T>
    void Remove() {
        // Erases every match, not just the first, since the public list can hold duplicates.
        std::erase_if(components, [](const auto& c) { return dynamic_cast<T*>(c.get()) != nullptr; });
    }

private:
    template <class T>
    static void OverrideAll(T& component);
};

template <class T>
void VolumeProfile::OverrideAll(T& component) {
    // Only the branch for T is compiled, so the last one demands just a member named intensity.
    // Add<T> instantiates this even when overrides is false, so a kind without intensity needs its
    // own branch to compile, and one with further parameters needs one to have them all marked.
    if constexpr (std::is_same_v<T, Bloom>) {
        component.intensity.overrideState = component.threshold.overrideState = component.scatter.overrideState =
            component.tint.overrideState = true;
    } else if constexpr (std::is_same_v<T, DepthOfField>) {
        component.mode.overrideState = component.focusDistance.overrideState = component.aperture.overrideState =
            component.focalLength.overrideState = component.gaussianStart.overrideState =
                component.gaussianEnd.overrideState = true;
    } else if constexpr (std::is_same_v<T, Blur>) {
        component.intensity.overrideState = component.radius.overrideState = true;
    } else {
        component.intensity.overrideState = true;
    }
}

}  // namespace engine
