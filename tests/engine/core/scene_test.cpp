/*
 * Drives scene loading frame by frame and compares what the journal and the scene manager report.
 * Scenes come from registered builders, which create an object with a Recorder, so builds and
 * lifecycle hooks land in one shared, ordered list. A load is requested first and takes effect in
 * a later part of a frame, so tests step the engine before they look at results. The last test
 * uses an engine of its own to follow a single-instance component across a load and past the
 * engine's end.
 */
#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/sequence.hpp"
#include "recorder.hpp"

using namespace engine;
using coretest::Journal;
using coretest::Only;
using coretest::Recorder;
using Lines = std::vector<std::string>;

namespace {

class SceneLoading : public ::testing::Test {
protected:
    // The builders are registered before Boot, which builds the first scene of the list. Clearing
    // the journal afterwards drops Menu's build, OnCreate and OnActivate lines, but its Start is
    // still to come and shows up in a test's first frame.
    void SetUp() override {
        // The scenes are the builders below alone, not the game's files of the same names.
        content_ = Application::contentPath();
        // Points at a folder that this test does not create. The old path is kept and put back in
        // TearDown, as the setting is static and would carry over into other tests.
        Application::SetContentPath(::testing::TempDir() + "no-content");
        Journal().clear();
        Scenes::SetBuildList({"Menu", "Level", "Extra"});
        // `n` is captured by value because the builder runs later, when the loop variable is gone.
        for (std::string n : {"Menu", "Level", "Extra"})
            Scenes::RegisterBuilder(n, [n](Scene) {
                Journal().push_back("build " + n);
                Entity::Create(n)->AddComponent<Recorder>();
            });
        eng.Boot();
        Journal().clear();
    }
    void TearDown() override { Application::SetContentPath(content_); }
    void Frame() { eng.Step(1.0f / 60); }
    std::string content_;
    Engine eng;
    LogCapture log;
};

TEST_F(SceneLoading, BootLoadsTheFirstSceneOfTheBuildList) {
    Scene s = Scenes::GetActiveScene();
    EXPECT_EQ(s.name(), "Menu");
    EXPECT_EQ(s.buildIndex(), 0);
    EXPECT_EQ(Scenes::sceneCount(), 1);
    EXPECT_EQ(Scenes::GetBuildIndexByName("Extra"), 2);
    EXPECT_EQ(Scenes::GetSceneNameByBuildIndex(1), "Level");
}

// LoadScene only asks for the load: the rest of the frame, AfterUpdate included, still runs in
// Menu, and the swap follows. Level has no Start line because that comes with the next frame.
TEST_F(SceneLoading, SingleLoadAtTheEndOfTheFrameDestroysTheOldBeforeCreatingTheNew) {
    Ref<Entity> kept = Entity::Create("kept");
    Object::KeepAcrossLoads(kept.get());
    Lines loaded;
    Scenes::sceneLoaded().Add([&](Scene s, LoadSceneMode) { loaded.push_back(s.name()); });
    struct Caller : Component {
        void Update() override {
            // `asked` limits the request to one, so a further Update would not start another load.
            if (!asked) Scenes::LoadScene("Level");
            asked = true;
            Journal().push_back("after the call, active is " + Scenes::GetActiveScene().name());
        }
        bool asked = false;
    };
    Entity::Create("caller")->AddComponent<Caller>();
    Frame();
    EXPECT_EQ(Journal(), (Lines{"Menu:Start", "Menu:Update", "after the call, active is Menu", "Menu:AfterUpdate",
                                "Menu:OnDeactivate", "Menu:OnDestroy", "build Level", "Level:OnCreate:0", "Level:OnActivate"}));
    EXPECT_EQ(loaded, Lines{"Level"});
    EXPECT_EQ(Scenes::GetActiveScene().name(), "Level");
    // The kept object was made in Menu, so without KeepAcrossLoads it would have gone with that
    // scene and this handle would read as empty.
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scenes::sceneCount(), 1);
}

TEST_F(SceneLoading, AsyncProgressHoldsAtNinetyPercentAndActivatesTheFrameAfterItIsAllowed) {
    AsyncOperation op = Scenes::LoadSceneAsync("Level");
    op.SetAllowSceneActivation(false);
    std::vector<float> progress;
    // Progress climbs over the first frames, reaches 0.9 by the third and stays there through the
    // sixth, since finishing needs permission.
    for (int i = 0; i < 6; ++i) {
        Frame();
        progress.push_back(op.progress());
    }
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_LT(progress[1], progress[2]);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[5], 0.9f);
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(Scenes::GetActiveScene().name(), "Menu");

    op.SetAllowSceneActivation(true);
    Frame();  // allowed during this frame: no activation yet
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(Scenes::GetActiveScene().name(), "Menu");
    Frame();
    EXPECT_TRUE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(Scenes::GetActiveScene().name(), "Level");
}

TEST_F(SceneLoading, ASequenceAwaitingALoadResumesAfterTheNewSceneStarted) {
    struct Loader : Component {
        Sequence Run() {
            AsyncOperation op = Scenes::LoadSceneAsync("Extra", LoadSceneMode::Additive);
            // Suspends the sequence until the load is done. It must not resume too early: code
            // after this line may count on the new scene's objects having had their Start.
            co_await op;
            Journal().push_back("load done");
        }
        void Start() override { StartSequence(Run()); }
    };
    Entity::Create("loader")->AddComponent<Loader>();
    for (int i = 0; i < 8; ++i) Frame();
    // The count of one matters twice: Start ran exactly once, and the search below is sure to find
    // it, so the two positions can be compared.
    auto extra = Only("Extra:Start");
    ASSERT_EQ(extra.size(), 1u);
    auto& j = Journal();
    auto start = std::find(j.begin(), j.end(), "Extra:Start");
    auto done = std::find(j.begin(), j.end(), "load done");
    ASSERT_NE(done, j.end());
    EXPECT_LT(start, done);
}

// The request order is Extra, Level, Menu. Priority 5 moves Level to the front, and the other two,
// left at equal priority, keep their order. The loop ends once Extra is done, and Menu must be
// done by then as well, so the three activate in the same frame.
TEST_F(SceneLoading, LoadsReadyTogetherActivateByPriorityThenRequestOrder) {
    AsyncOperation low = Scenes::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    AsyncOperation high = Scenes::LoadSceneAsync("Level", LoadSceneMode::Additive);
    AsyncOperation same = Scenes::LoadSceneAsync("Menu", LoadSceneMode::Additive);
    high.SetPriority(5);
    for (int i = 0; i < 6 && !low.isDone(); ++i) Frame();
    ASSERT_TRUE(low.isDone() && high.isDone() && same.isDone());
    EXPECT_EQ(Only("build"), (Lines{"build Level", "build Extra", "build Menu"}));
    EXPECT_EQ(high.priority(), 5);
}

TEST_F(SceneLoading, AdditiveLoadKeepsTheActiveSceneAndUnloadDestroysOnlyThatScene) {
    Lines unloaded;
    Scenes::sceneUnloaded().Add([&](Scene s) { unloaded.push_back(s.name()); });
    AsyncOperation add = Scenes::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    for (int i = 0; i < 5 && !add.isDone(); ++i) Frame();
    ASSERT_TRUE(add.isDone());
    EXPECT_EQ(Scenes::sceneCount(), 2);
    EXPECT_EQ(Scenes::GetActiveScene().name(), "Menu");
    Scene extra = Scenes::GetSceneByName("Extra");
    EXPECT_EQ(extra.rootCount(), 1);
    EXPECT_EQ(Entity::Find("Extra")->scene(), extra);

    AsyncOperation un = Scenes::UnloadSceneAsync(extra);
    // The unload is only requested here, and the objects go during the next frame.
    EXPECT_FALSE(un.isDone());
    Frame();
    EXPECT_TRUE(un.isDone());
    EXPECT_EQ(unloaded, Lines{"Extra"});
    // The handle was taken before the unload and now reads as invalid, so code that holds a Scene
    // can test it.
    EXPECT_FALSE(extra.IsValid());
    EXPECT_EQ(Entity::Find("Extra"), nullptr);
    EXPECT_NE(Entity::Find("Menu"), nullptr);
    EXPECT_EQ(Only("OnDestroy"), Lines{"Extra:OnDestroy"});
}

// Four bad requests give four errors: two loads by name, one by index 42 in a list of three, and
// one unload. The returned operations are invalid, and isDone stays false on them, so waiting for
// it without checking valid() would not end.
TEST_F(SceneLoading, UnknownScenesAreLoggedErrorsAndNoneResults) {
    Scenes::LoadScene("Nowhere");
    AsyncOperation op = Scenes::LoadSceneAsync("Nowhere");
    AsyncOperation byIndex = Scenes::LoadSceneAsync(42);
    AsyncOperation unload = Scenes::UnloadSceneAsync("Nowhere");
    EXPECT_FALSE(op.valid());
    EXPECT_FALSE(op.isDone());
    EXPECT_FALSE(byIndex.valid());
    EXPECT_FALSE(unload.valid());
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 4u);
    // unloading the only scene is refused too
    EXPECT_FALSE(Scenes::UnloadSceneAsync(Scenes::GetActiveScene()).valid());
    Frame();
    EXPECT_EQ(Scenes::GetActiveScene().name(), "Menu");
}

TEST_F(SceneLoading, ObjectsMadeByABuilderBelongToTheNewSceneEvenWhenAdditive) {
    Scenes::LoadScene("Extra", LoadSceneMode::Additive);
    Frame();
    Entity* go = Entity::Find("Extra");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->scene().name(), "Extra");
    // The builder's objects went to Extra although Menu stayed active. Outside a builder, new
    // objects go to the active scene again.
    EXPECT_EQ(Entity::Create("later")->scene().name(), "Menu");
}

}  // namespace

namespace {

// The single-instance pattern the game's services use: the first wins and survives loads, a later
// one destroys its own object, and the static handle never dangles.
struct Service : Component {
    static inline Ref<Service> instance;
    // A second instance destroys its own object and returns before touching the handle, so the
    // first stays registered. Without the early return the handle would move to an object about to
    // be destroyed.
    void OnCreate() override {
        if (instance && instance.get() != this) {
            Object::Destroy(entity());
            return;
        }
        instance = this;
        Object::KeepAcrossLoads(entity());
    }
};

TEST(SceneSingletons, TheFirstInstanceSurvivesLoadsAndTheStaticHandleReadsNoneAfterwards) {
    {
        Engine eng;
        Scenes::SetBuildList({"One", "Two"});
        for (const char* n : {"One", "Two"})
            Scenes::RegisterBuilder(n, [](Scene) { Entity::Create("service")->AddComponent<Service>(); });
        eng.Boot();
        Service* first = Service::instance.get();
        ASSERT_NE(first, nullptr);
        Scenes::LoadScene("Two");
        // The first step swaps in "Two", whose builder creates a second service while the first is
        // still alive. After the second step a single Service must remain.
        eng.Step(1.0f / 60);
        eng.Step(1.0f / 60);
        EXPECT_EQ(Service::instance.get(), first);
        EXPECT_EQ(Object::FindAll<Service>().size(), 1u);
        // KeepAcrossLoads moved the object out of the scene it was built in and into the
        // persistent one, which is why the load left it alone.
        EXPECT_TRUE(first->entity()->scene().isPersistent());
    }
    // The engine ended with the block above, but the static handle lives on. It must read as null
    // then and not point at the destroyed component.
    EXPECT_TRUE(Service::instance == nullptr);
}

}  // namespace
