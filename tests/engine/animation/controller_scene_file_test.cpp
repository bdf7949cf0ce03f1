// Animator controllers named by the fields of scene files; a missing or bad one refuses the scene
// with one error naming the file, the object, the component and the field.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animator_controller.hpp"
#include "engine/core/fields.hpp"
#include "tests/engine/core/scene_file_fixture.hpp"

namespace {

// Holds the same kind of asset through two pointer types, the general controller type and the
// concrete one, so that a scene field of either type can be tested.
class Puppet : public engine::Component {
public:
    std::shared_ptr<engine::RuntimeAnimatorController> controller;
    std::shared_ptr<engine::AnimatorController> exact;
    static void DeclareFields(engine::FieldList<Puppet>& f) { f("controller", &Puppet::controller)("exact", &Puppet::exact); }
};

class ControllerSceneFileTest : public engine::testing::SceneFileFixture {
protected:
    // Runs before each test, so the component type is registered again under the same name each
    // time.
    void SetUp() override {
        engine::RegisterComponentType<Puppet>("Puppet");
        SceneFileFixture::SetUp();
        Write("Resources/Animators/Diane.json", R"({"name": "Diane",
            "clips": [{"name": "Idle", "frameRate": 30, "length": 2}],
            "parameters": [{"name": "Talking", "type": "Bool"}],
            "layers": [{"name": "Body", "weight": 1, "states": [{"name": "Idle", "clips": ["Idle"]}]}]})");
        // Valid JSON whose only state uses a clip "Idle" that the empty clip list does not define,
        // so it is the reference that fails.
        Write("Resources/Animators/NoClip.json", R"({"name": "NoClip", "clips": [], "parameters": [],
            "layers": [{"name": "Body", "weight": 1, "states": [{"name": "Idle", "clips": ["Idle"]}]}]})");
    }
    // The argument is pasted in as JSON text, so it must be complete "key": value pairs separated
    // by commas.
    static std::string PuppetWith(const std::string& fields) {
        return R"({"objects": [{"name": "Diane", "components": [{"type": "Puppet", "fields": {)" + fields + "}}]}]}";
    }
};

TEST_F(ControllerSceneFileTest, FieldsOfEitherControllerTypeLoadOneController) {
    // The path leaves out the Resources folder and the .json ending, and still has to find
    // Resources/Animators/Diane.json.
    Scene(PuppetWith(R"("controller": "Animators/Diane", "exact": "Animators/Diane")"));
    LoadNew();
    auto* puppet = engine::Entity::Find("Diane")->GetComponent<Puppet>();
    ASSERT_TRUE(puppet && puppet->controller) << (Errors().empty() ? "" : Errors()[0]);
    EXPECT_EQ(puppet->controller->name, "Diane");
    ASSERT_EQ(puppet->exact->layers.size(), 1u);
    EXPECT_EQ(puppet->exact->layers[0].states[0].motions[0]->length, 2.0f);
    // Both fields name the same path, so they must share one object and not hold two equal copies.
    EXPECT_EQ(puppet->controller.get(), puppet->exact.get());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ControllerSceneFileTest, AMissingOrBadControllerRefusesTheScene) {
    const std::string where = "New.json: object \"Diane\", component \"Puppet\", field \"controller\"";
    const struct {
        // The missing path is reported by its asset name, whereas the bad file's own loader error,
        // with its field path, has to show up in the scene's error.
        const char* path;
        const char* says;
    } cases[] = {
        {"Animators/Missing", "names the asset \"Animators/Missing\", which cannot be loaded: there is no such resource"},
        {"Animators/NoClip", "NoClip.json: field \"layers[0].states[0].clips[0]\""},
    };
    for (const auto& c : cases) {
        // Without this, errors left by the previous case would still be in the log when this one
        // is judged.
        log.Clear();
        Scene(PuppetWith(std::string(R"("controller": ")") + c.path + "\""));
        LoadNew();
        ExpectRefused({where, c.says}, c.path);
    }
}

}  // namespace
