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
    std::string tagName;  // set before OnCreate inside a BuildScope, or left to the object name
    int field = 0;

    std::string who() const { return tagName.empty() ? name() : tagName; }
    void OnCreate() override { Journal().push_back(who() + ":OnCreate:" + std::to_string(field)); }
    void OnActivate() override { Journal().push_back(who() + ":OnActivate"); }
    void Start() override { Journal().push_back(who() + ":Start"); }
    void Update() override { Journal().push_back(who() + ":Update"); }
    void AfterUpdate() override { Journal().push_back(who() + ":AfterUpdate"); }
    void OnDeactivate() override { Journal().push_back(who() + ":OnDeactivate"); }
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
