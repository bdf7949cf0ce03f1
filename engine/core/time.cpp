/*
 * Reads and sets the clock values of the engine that CurrentImpl returns, keeping no state here.
 * Without a current engine the getters return 0, or 1 for the scale, and setting the scale does
 * nothing.
 */
#include "engine/core/time.hpp"

#include <cmath>

#include "engine/core/engine_internal.hpp"

namespace engine {

namespace {
detail::EngineImpl* E() { return detail::CurrentImpl(); }
}  // namespace

float Time::delta() { return E() ? E()->dt : 0.0f; }
float Time::unscaledDelta() { return E() ? E()->unscaledDt : 0.0f; }
float Time::now() { return E() ? static_cast<float>(E()->time) : 0.0f; }
double Time::nowAsDouble() { return E() ? E()->time : 0.0; }
float Time::unscaledNow() { return E() ? static_cast<float>(E()->unscaledTime) : 0.0f; }
double Time::unscaledNowAsDouble() { return E() ? E()->unscaledTime : 0.0; }
float Time::sinceSceneLoad() { return E() ? static_cast<float>(E()->time - E()->levelLoadTime) : 0.0f; }
int Time::frame() { return E() ? static_cast<int>(E()->frame) : 0; }
float Time::scale() { return E() ? E()->timeScale : 1.0f; }
void Time::SetScale(float scale) {
    if (!E()) return;
    // NaN and infinity are stored as 0 too, which keeps them out of the scaled time.
    E()->timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

}  // namespace engine
