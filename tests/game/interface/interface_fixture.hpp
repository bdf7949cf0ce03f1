#pragma once
// Small doubles for the desktop's tests: an audio service that records the one-shots it is asked
// to play, with the moment of each.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.hpp"
#include "game/audio/audio_manager.hpp"

namespace interfacetest {

class OneShotAudio : public Audio_Manager {
public:
    std::vector<std::pair<std::string, double>> played;
    void TryAndPlayOneShot(const std::string& path) override { played.emplace_back(path, engine::Time::unscaledNow()); }
    void OnCreate() override { instance = this; }
    void Start() override {}
    void Update() override {}
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
};

}  // namespace interfacetest
