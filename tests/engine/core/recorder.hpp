#pragma once
// A component that writes every lifecycle hook it receives into a shared journal.

#include <string>
#include <vector>

#include "engine/core/object.hpp"

namespace coretest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public engine::Component {
public:
    std::string tagName;  // set before Awake inside a BuildScope, or left to the object name
    int field = 0;

    std::string who() const { return tagName.empty() ? name() : tagName; }
    void Awake() override { Journal().push_back(who() + ":Awake:" + std::to_string(field)); }
    void OnEnable() override { Journal().push_back(who() + ":OnEnable"); }
    void Start() override { Journal().push_back(who() + ":Start"); }
    void Update() override { Journal().push_back(who() + ":Update"); }
    void LateUpdate() override { Journal().push_back(who() + ":LateUpdate"); }
    void OnDisable() override { Journal().push_back(who() + ":OnDisable"); }
    void OnDestroy() override { Journal().push_back(who() + ":OnDestroy"); }
};

// Journal entries that contain `part`.
inline std::vector<std::string> Only(const std::string& part) {
    std::vector<std::string> out;
    for (auto& s : Journal())
        if (s.find(part) != std::string::npos) out.push_back(s);
    return out;
}

}  // namespace coretest
