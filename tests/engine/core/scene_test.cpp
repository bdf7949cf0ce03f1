#include <gtest/gtest.h>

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

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        SceneManager::SetBuildList({"Menu", "Level", "Extra"});
        for (std::string n : {"Menu", "Level", "Extra"})
            SceneManager::RegisterBuilder(n, [n](Scene) {
                Journal().push_back("build " + n);
                GameObject::Create(n)->AddComponent<Recorder>();
            });
        eng.Boot();
        Journal().clear();
    }
    void Frame() { eng.Step(1.0f / 60); }
    Engine eng;
    LogCapture log;
};

TEST_F(Scenes, BootLoadsTheFirstSceneOfTheBuildList) {
    Scene s = SceneManager::GetActiveScene();
    EXPECT_EQ(s.name(), "Menu");
    EXPECT_EQ(s.buildIndex(), 0);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Extra"), 2);
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(1), "Level");
}

TEST_F(Scenes, SingleLoadAtTheEndOfTheFrameDestroysTheOldBeforeCreatingTheNew) {
    Ref<GameObject> kept = GameObject::Create("kept");
    Object::DontDestroyOnLoad(kept.get());
    Lines loaded;
    SceneManager::sceneLoaded().Add([&](Scene s, LoadSceneMode) { loaded.push_back(s.name()); });
    struct Caller : Component {
        void Update() override {
            if (!asked) SceneManager::LoadScene("Level");
            asked = true;
            Journal().push_back("after the call, active is " + SceneManager::GetActiveScene().name());
        }
        bool asked = false;
    };
    GameObject::Create("caller")->AddComponent<Caller>();
    Frame();
    EXPECT_EQ(Journal(), (Lines{"Menu:Start", "Menu:Update", "after the call, active is Menu", "Menu:LateUpdate",
                                "Menu:OnDisable", "Menu:OnDestroy", "build Level", "Level:Awake:0", "Level:OnEnable"}));
    EXPECT_EQ(loaded, Lines{"Level"});
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(Scenes, AsyncProgressHoldsAtNinetyPercentAndActivatesTheFrameAfterItIsAllowed) {
    AsyncOperation op = SceneManager::LoadSceneAsync("Level");
    op.SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Frame();
        progress.push_back(op.progress());
    }
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_LT(progress[1], progress[2]);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[5], 0.9f);
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");

    op.SetAllowSceneActivation(true);
    Frame();  // allowed during this frame: no activation yet
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    Frame();
    EXPECT_TRUE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
}

TEST_F(Scenes, ASequenceAwaitingALoadResumesAfterTheNewSceneStarted) {
    struct Loader : Component {
        Sequence Run() {
            AsyncOperation op = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
            co_await op;
            Journal().push_back("load done");
        }
        void Start() override { StartSequence(Run()); }
    };
    GameObject::Create("loader")->AddComponent<Loader>();
    for (int i = 0; i < 8; ++i) Frame();
    auto extra = Only("Extra:Start");
    ASSERT_EQ(extra.size(), 1u);
    auto& j = Journal();
    auto start = std::find(j.begin(), j.end(), "Extra:Start");
    auto done = std::find(j.begin(), j.end(), "load done");
    ASSERT_NE(done, j.end());
    EXPECT_LT(start, done);
}

TEST_F(Scenes, LoadsReadyTogetherActivateByPriorityThenRequestOrder) {
    AsyncOperation low = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    AsyncOperation high = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    AsyncOperation same = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
    high.SetPriority(5);
    for (int i = 0; i < 6 && !low.isDone(); ++i) Frame();
    ASSERT_TRUE(low.isDone() && high.isDone() && same.isDone());
    EXPECT_EQ(Only("build"), (Lines{"build Level", "build Extra", "build Menu"}));
    EXPECT_EQ(high.priority(), 5);
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveSceneAndUnloadDestroysOnlyThatScene) {
    Lines unloaded;
    SceneManager::sceneUnloaded().Add([&](Scene s) { unloaded.push_back(s.name()); });
    AsyncOperation add = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    for (int i = 0; i < 5 && !add.isDone(); ++i) Frame();
    ASSERT_TRUE(add.isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    Scene extra = SceneManager::GetSceneByName("Extra");
    EXPECT_EQ(extra.rootCount(), 1);
    EXPECT_EQ(GameObject::Find("Extra")->scene(), extra);

    AsyncOperation un = SceneManager::UnloadSceneAsync(extra);
    EXPECT_FALSE(un.isDone());
    Frame();
    EXPECT_TRUE(un.isDone());
    EXPECT_EQ(unloaded, Lines{"Extra"});
    EXPECT_FALSE(extra.IsValid());
    EXPECT_EQ(GameObject::Find("Extra"), nullptr);
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
    EXPECT_EQ(Only("OnDestroy"), Lines{"Extra:OnDestroy"});
}

TEST_F(Scenes, UnknownScenesAreLoggedErrorsAndNoneResults) {
    SceneManager::LoadScene("Nowhere");
    AsyncOperation op = SceneManager::LoadSceneAsync("Nowhere");
    AsyncOperation byIndex = SceneManager::LoadSceneAsync(42);
    AsyncOperation unload = SceneManager::UnloadSceneAsync("Nowhere");
    EXPECT_FALSE(op.valid());
    EXPECT_FALSE(op.isDone());
    EXPECT_FALSE(byIndex.valid());
    EXPECT_FALSE(unload.valid());
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 4u);
    // unloading the only scene is refused too
    EXPECT_FALSE(SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene()).valid());
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
}

TEST_F(Scenes, ObjectsMadeByABuilderBelongToTheNewSceneEvenWhenAdditive) {
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    Frame();
    GameObject* go = GameObject::Find("Extra");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->scene().name(), "Extra");
    EXPECT_EQ(GameObject::Create("later")->scene().name(), "Menu");
}

}  // namespace

namespace {

// The single-instance pattern the game's services use: the first wins and survives loads, a later
// one destroys its own object, and the static handle never dangles.
struct Service : Component {
    static inline Ref<Service> instance;
    void Awake() override {
        if (instance && instance.get() != this) {
            Object::Destroy(gameObject());
            return;
        }
        instance = this;
        Object::DontDestroyOnLoad(gameObject());
    }
};

TEST(SceneSingletons, TheFirstInstanceSurvivesLoadsAndTheStaticHandleReadsNoneAfterwards) {
    {
        Engine eng;
        SceneManager::SetBuildList({"One", "Two"});
        for (const char* n : {"One", "Two"})
            SceneManager::RegisterBuilder(n, [](Scene) { GameObject::Create("service")->AddComponent<Service>(); });
        eng.Boot();
        Service* first = Service::instance.get();
        ASSERT_NE(first, nullptr);
        SceneManager::LoadScene("Two");
        eng.Step(1.0f / 60);
        eng.Step(1.0f / 60);
        EXPECT_EQ(Service::instance.get(), first);
        EXPECT_EQ(Object::FindObjectsOfType<Service>().size(), 1u);
        EXPECT_TRUE(first->gameObject()->scene().isPersistent());
    }
    EXPECT_TRUE(Service::instance == nullptr);
}

}  // namespace
