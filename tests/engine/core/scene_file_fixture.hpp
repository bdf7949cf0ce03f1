#pragma once
// A content folder of its own for tests that load scene files, with a build list of "Old" (one
// object, "OldObject", built in code and running) and "New" (the file under test).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"

namespace engine::testing {

class SceneFileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir = std::filesystem::temp_directory_path() /
              ("scene_file_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::create_directories(dir / "scenes");
        Application::SetContentPath(dir.string());
        Scenes::SetBuildList({"Old", "New"});
        Scenes::RegisterBuilder("Old", [this](engine::Scene) { BuildOld(*Entity::Create("OldObject")); });
        eng.Boot("Old");
        eng.Step(0.02f);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        Application::SetContentPath("");
    }
    virtual void BuildOld(Entity&) {}

    // `relative` under the content folder.
    void Write(const std::string& relative, const std::string& text) {
        const auto p = dir / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    void Scene(const std::string& text) { Write("scenes/New.json", text); }
    void LoadNew() {
        Scenes::LoadScene("New");
        eng.Step(0.02f);
    }
    std::vector<std::string> Errors() const { return log.texts(LogLevel::Error); }
    bool ErrorSays(const std::string& part) const {
        for (const auto& e : Errors())
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
    // The only error is the scene's, it says every part, and "Old" is still the scene.
    void ExpectRefused(const std::vector<std::string>& says, const std::string& what = "") {
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u) << what << (errors.empty() ? "" : ": " + errors[0] + " ...");
        EXPECT_EQ(errors[0].rfind("Scene 'New' was not loaded: ", 0), 0u) << errors[0].substr(0, 300);
        for (const auto& s : says) EXPECT_NE(errors[0].find(s), std::string::npos) << what << ": " << errors[0].substr(0, 300);
        EXPECT_EQ(Scenes::GetActiveScene().name(), "Old") << what;
        EXPECT_NE(Entity::Find("OldObject"), nullptr) << what;
    }

    Engine eng;
    LogCapture log;
    std::filesystem::path dir;
};

}  // namespace engine::testing
