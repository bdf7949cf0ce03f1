#pragma once
// Keeps the GPU inside the frame budget by moving the render scale: down at once when a frame runs
// over or the GPU time jumps, up slowly after a long run of frames with room to spare. The scale
// state is shared by every controller, so a controller of a later scene goes on from it.

#include <cstdint>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/services/device.hpp"

namespace Durvik::Porting {

class DynamicResolution : public engine::Component {
public:
    static inline double DesiredFrameRate = 30.0;
    static inline double DesiredFrameTime = 1000.0 / 30.0;
    static inline float MinScaleFactor = 0.3f;
    static inline float MaxScaleFactor = 1.0f;
    static inline float CurrentScaleFactor = 1.0f;
    static inline bool CanUpdate = false;
    static inline bool SystemEnabled = true;
    static inline bool PlatformSupported = true;

    static constexpr std::uint32_t ScaleRaiseCounterLimit = 360;
    static constexpr std::uint32_t ScaleRaiseCounterSmallIncrement = 6;
    static constexpr std::uint32_t ScaleRaiseCounterBigIncrement = 20;
    static constexpr float HeadroomThreshold = 0.06f;
    static constexpr float DeltaThreshold = 0.035f;
    static constexpr float ScaleIncreaseBasis = 0.035f;
    static constexpr float ScaleIncreaseSmallFactor = 0.25f;
    static constexpr float ScaleIncreaseBigFactor = 1.0f;
    static constexpr float ScaleHeadroomClampMin = 0.1f;
    static constexpr float ScaleHeadroomClampMax = 0.5f;
    static constexpr int NumFrameTimings = 1;

    std::uint32_t FrameCount = 0;
    std::vector<engine::services::FrameTiming> FrameTimings = std::vector<engine::services::FrameTiming>(NumFrameTimings);
    double GPUFrameTime = 0.0;
    double CPUFrameTime = 0.0;
    double GPUTimeDelta = 0.0;
    bool usingAdaptiveTime = false;
    std::uint32_t ScaleRaiseCounter = 0;

    static void Enable();
    static void Disable();
    static bool IsSupportedOnPlatform() { return PlatformSupported; }
    static bool IsEnabled() { return SystemEnabled; }
    static double GetTargetFramerate() { return DesiredFrameRate; }
    static void SetTargetFramerate(double target);
    static void ResetScale();

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void ApplyScale();
    bool disabledForGood_ = false;
};

}  // namespace Durvik::Porting
