#pragma once
// Minimal forms of the memory items and the key memories' records, as far as the crash and the
// bedroom reach them; their behaviour arrives with the hub director. Virtual so that tests can
// read the flags.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async.hpp"
#include "engine/core/curves.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/resources.hpp"
#include "game/core/enums.hpp"

class Memorie_Manager;

class MemoryItem : public engine::Component {
public:
    MemoryItemEnum id = MemoryItemEnum::peppermintBox;
    bool active = false;
    bool visited = false;
    SceneName sceneToLoad = SceneName::None;
    engine::Ref<Memorie_Manager> loadedScene;
    KeyThough keyMemories = KeyThough::None;
    std::shared_ptr<engine::TextAsset> inkToLoad;
    engine::AsyncOperation sceneLoad;

    void Activate() {
        active = true;
        visited = false;
    }
    void Visited() {
        visited = true;
        GoDefault();
    }
    bool GetActive() const { return active; }
    bool GetVisited() const { return visited; }
    void ResetItem(const engine::Curve& main, const engine::Curve& outline, const engine::Gradient& colour,
                           const engine::Curve& size) {
        (void)main, (void)outline, (void)colour, (void)size;
        active = false;
        visited = false;
    }
    void ResetItemAfterTransition() {}
    void GoDefault() {}
    void LaunchParticle() {}
    void StopParticle() {}
    void GoToNormalLayer() {}
};

class MemoryText_data {
public:
    struct textMemory {
        std::int32_t index = 0;
        KeyThough mem = KeyThough::ALL_OR_NOTHING;
        bool multiMemory = false;
        std::int32_t crashSquenceIndex = 0;
        MemoryItemEnum objectText = MemoryItemEnum::peppermintBox;
        std::shared_ptr<engine::TextAsset> inkToLoad;
        std::vector<std::int32_t> whomObjectIndex;
        std::vector<std::shared_ptr<engine::TextAsset>> whoInkToLoad;
        std::shared_ptr<engine::TextAsset> conclusionInk;
    };
    std::string crashText = "wat?";
    std::vector<textMemory> memoryTexts;
};
