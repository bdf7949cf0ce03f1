#pragma once
// Minimal forms of the platform layer's classes that the game calls before they exist: only the
// members called today, virtual so tests can observe them.

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace Durvik::Porting {

// The one rumble service: levels of the pad's low- and high-frequency motors.
class GenericRumbleManager : public engine::Component {
public:
    static inline engine::Ref<GenericRumbleManager> Instance;
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance.reset();
    }
    // Raises both motor levels to at least these values.
    virtual void RequestFrequencyMotorSpeed(float lowFrequency, float highFrequency) {
        (void)lowFrequency, (void)highFrequency;
    }
};

}  // namespace Durvik::Porting
