/*
 * Works out the engine's time scale as a platform factor of 0 or 1 times the game's own factor,
 * and turns platform status and save results into text. Pauses are counted in
 * platformTimescaleHolders, while the background state is asked of the registered platform. The
 * setter, PauseTime and ResumeTime refresh at once; the hook installed by Initialize refreshes per
 * frame, which is how a move to the background takes effect without a call.
 */
#include "game/platform/timescale_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/platform/platform_manager.hpp"

namespace Durvik::Porting {

namespace {
// Returned by reference so SetInstance can write through it; null until a platform is registered.
ISinglePlayerPlatformManager*& ActivePlatform() {
    static ISinglePlayerPlatformManager* active = nullptr;
    return active;
}

// The refresh hook of one engine, removed with it.
struct RefreshHook {
    engine::SystemHandle handle;
    RefreshHook() { handle = engine::Engine::Current().AddPlayerLoopUpdate([] { TimescaleManager::Refresh(); }); }
};
}  // namespace

const char* ToString(PlatformStatus s) {
    switch (s) {
        case PlatformStatus::Closing: return "Closing";
        case PlatformStatus::Uninitialized: return "Uninitialized";
        case PlatformStatus::Offline: return "Offline";
        case PlatformStatus::Online: return "Online";
        case PlatformStatus::LockedUntilSignInAgain: return "LockedUntilSignInAgain";
        case PlatformStatus::LockedUntilEnoughSpace: return "LockedUntilEnoughSpace";
        case PlatformStatus::LockedUntilLoadRecreated: return "LockedUntilLoadRecreated";
    }
    return "Unknown";
}

const char* ToString(SaveDataResult r) {
    switch (r) {
        case SaveDataResult::Success: return "Success";
        case SaveDataResult::NoEnoughSpace: return "NoEnoughSpace";
        case SaveDataResult::DeleteError: return "DeleteError";
        case SaveDataResult::DataCorrupted: return "DataCorrupted";
        case SaveDataResult::Offline: return "Offline";
    }
    return "Unknown";
}

ISinglePlayerPlatformManager* SinglePlayerPlatformManager::Instance() { return ActivePlatform(); }
void SinglePlayerPlatformManager::SetInstance(ISinglePlayerPlatformManager* platform) { ActivePlatform() = platform; }

// No registered platform counts as foreground, so without holders the factor is 1.
float SinglePlayerPlatformManager::PlatformTimescale() {
    if (platformTimescaleHolders > 0) return 0.0f;
    if (auto* p = Instance(); p && p->IsInBackground()) return 0.0f;
    return 1.0f;
}

void SinglePlayerPlatformManager::PauseTime() {
    // Counted, so pauses nest: two PauseTime calls and one ResumeTime leave one holder and time
    // stays stopped.
    ++platformTimescaleHolders;
    TimescaleManager::Refresh();
}

void SinglePlayerPlatformManager::ResumeTime() {
    if (platformTimescaleHolders <= 0) {
        engine::Log::Error("ResumeTime without a matching PauseTime");
        // Held at 0, because a count of -1 would make the next PauseTime reach 0 and stop nothing.
        platformTimescaleHolders = 0;
    } else {
        --platformTimescaleHolders;
    }
    TimescaleManager::Refresh();
}

void TimescaleManager::timeScale(float value) {
    gameTimescale = value;
    Refresh();
}

void TimescaleManager::Refresh() {
    // A game factor of 0.5 gives 0 under a holder and 0.5 again after release, since gameTimescale
    // is not touched.
    engine::Time::SetScale(SinglePlayerPlatformManager::PlatformTimescale() * gameTimescale);
}

void TimescaleManager::Initialize() {
    gameTimescale = 1.0f;
    if (auto* e = engine::Engine::TryCurrent()) e->Service<RefreshHook>();
    Refresh();
}

}  // namespace Durvik::Porting
