/*
 * Lowers the render scale when the GPU misses its time budget and raises it again once there has
 * been room for a while. OnCreate has to run first, since it sets the scale limits and lets Update
 * work; Update also needs the system enabled. CurrentScaleFactor is a position from 0 to 1 between
 * those limits, and ApplyScale turns it into the pipeline's scale.
 */
#include "game/platform/dynamic_resolution.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/render/render_settings.hpp"

namespace Durvik::Porting {

namespace {
float Clamp01(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }
}  // namespace

void DynamicResolution::Enable() {
    if (PlatformSupported) SystemEnabled = true;
}

void DynamicResolution::Disable() {
    if (!PlatformSupported) return;
    // Update stops adjusting from here on, so the scale is put back to its maximum instead of
    // staying at the last reduced value.
    SystemEnabled = false;
    ResetScale();
}

void DynamicResolution::SetTargetFramerate(double target) {
    DesiredFrameRate = target;
    // Milliseconds per frame: 50 frames per second gives 20. The target must be above zero, as
    // Update divides by this time.
    DesiredFrameTime = 1000.0 / target;
    ResetScale();
}

void DynamicResolution::ResetScale() {
    CurrentScaleFactor = 1.0f;
    ApplyScale();
}

void DynamicResolution::ApplyScale() {
    auto* pipeline = engine::GraphicsSettings::currentRenderPipeline();
    if (!pipeline) {
        engine::Log::Info("Can't find render pipeline asset");
        return;
    }
    // With limits 0.25 and 0.675, a factor of 0.5 renders at 0.4625.
    pipeline->renderScale = MinScaleFactor + (MaxScaleFactor - MinScaleFactor) * Clamp01(CurrentScaleFactor);
}

void DynamicResolution::OnCreate() {
    auto& device = engine::services::Device::Instance();
    const double memory = device.systemMemorySize();
    // The device never reports a zero height, but a scale divided by it must not become infinite.
    const double height = std::max(1, device.screenHeight());
    // The limits stand for about 400 lines at least and 750 or 1080 at most, depending on memory.
    // A height of 1600 gives 0.25 and, with memory at 4000, 0.675. The maximum never exceeds
    // native size.
    MinScaleFactor = static_cast<float>(400.0 / height);
    MaxScaleFactor = static_cast<float>(std::min(1.0, (memory < 2500 ? 750.0 : 1080.0) / height));
    CanUpdate = true;
    if (auto* perf = device.performanceControl()) {
        engine::Log::Info("Engines set to the limit");
        perf->gpuPerformanceLevel = perf->maxGpuPerformanceLevel;
        perf->cpuPerformanceLevel = perf->maxCpuPerformanceLevel;
        perf->cpuPerformanceBoost = true;
        perf->gpuPerformanceBoost = true;
    }
}

void DynamicResolution::Update() {
    if (!SystemEnabled || !CanUpdate || disabledForGood_) return;
    auto& device = engine::services::Device::Instance();
    if (FrameCount == 0) {
        FrameCount = 1;
    } else {
        device.CaptureFrameTimings();
        const std::size_t n = device.GetLatestTimings(FrameTimings);
        // A record whose completion lies before its present call is ignored, and the decision
        // below then reuses the last accepted times.
        if (n > 0 && FrameTimings[0].cpuTimeFrameComplete >= FrameTimings[0].cpuTimePresentCalled) {
            double g = FrameTimings[0].gpuFrameTime;
            usingAdaptiveTime = false;
            if (g == 0.0) {
                if (auto* perf = device.performanceControl()) {
                    // The fallback reports seconds, while all the times here are in milliseconds.
                    g = perf->gpuFrameTimeSeconds * 1000.0;
                    usingAdaptiveTime = true;
                }
            }
            if (g == 0.0) {
                // The device gives no GPU timing: a fixed middle scale, and no further changes.
                if (auto* pipeline = engine::GraphicsSettings::currentRenderPipeline()) pipeline->renderScale = 0.5f;
                disabledForGood_ = true;
                SetEnabled(false);
                return;
            }
            // The first sample has nothing to compare with; measured against zero it would look
            // like a huge rise.
            if (GPUFrameTime != 0.0) GPUTimeDelta = g - GPUFrameTime;
            GPUFrameTime = g;
            CPUFrameTime = FrameTimings[0].cpuFrameTime;
        }
    }

    const double D = DesiredFrameTime;
    const double headroom = D - GPUFrameTime;
    // Over budget: the factor drops by the overshoot's share. With a 20 ms budget and 25 ms used,
    // 1.0 becomes 0.75.
    if (headroom < 0.0) {
        ScaleRaiseCounter = 0;
        CurrentScaleFactor = Clamp01(CurrentScaleFactor + headroom / D);
        ApplyScale();
    } else if (GPUTimeDelta > headroom) {
        ScaleRaiseCounter = 0;
        CurrentScaleFactor = Clamp01(CurrentScaleFactor - GPUTimeDelta / D);
        ApplyScale();
    } else {
        // Raising is slow on purpose of stability: the counter must reach its limit first, and
        // either kind of drop above resets it.
        if (GPUTimeDelta < 0.0)
            ScaleRaiseCounter += ScaleRaiseCounterBigIncrement;
        else if (headroom > HeadroomThreshold * D && GPUTimeDelta < DeltaThreshold * D)
            ScaleRaiseCounter += ScaleRaiseCounterSmallIncrement;
        if (ScaleRaiseCounter >= ScaleRaiseCounterLimit) {
            ScaleRaiseCounter = 0;
            // Maps the clamped headroom share to 0 to 1, so more spare time gives a bigger step,
            // between the small and the big factor.
            const double t = (std::clamp(headroom / D, double{ScaleHeadroomClampMin}, double{ScaleHeadroomClampMax}) -
                              ScaleHeadroomClampMin) / (ScaleHeadroomClampMax - ScaleHeadroomClampMin);
            const double factor = ScaleIncreaseSmallFactor + (ScaleIncreaseBigFactor - ScaleIncreaseSmallFactor) * t;
            CurrentScaleFactor = Clamp01(CurrentScaleFactor + factor * ScaleIncreaseBasis);
            ApplyScale();
        }
    }
}

void DynamicResolution::OnDestroy() {
    // The scale is stored in the pipeline, not in this object, so a reduced value would otherwise
    // remain in force.
    if (SystemEnabled) ResetScale();
}

}  // namespace Durvik::Porting
