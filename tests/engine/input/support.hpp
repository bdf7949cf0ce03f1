#pragma once
// Shared set-up of the input tests: one engine per test, the description from content/input/,
// and small descriptions written inline.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/input/actions.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/test_driver.hpp"

namespace input_test {

inline std::unique_ptr<engine::InputActionAsset> LoadBasicMecanic() {
    return engine::InputActionAsset::LoadFromFile(INPUT_CONTENT_DIR "/BasicMecanic.json");
}

// A one-map description with the given actions (JSON array text).
inline std::unique_ptr<engine::InputActionAsset> Fixture(const std::string& actions, const std::string& schemes = "[]") {
    return engine::InputActionAsset::FromJson(
        R"({"name":"Fixture","maps":[{"name":"Test","id":"map-test","actions":)" + actions +
            R"(}],"controlSchemes":)" + schemes + "}",
        "fixture.json");
}

class InputTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::InputTestDriver in;
};

}  // namespace input_test
