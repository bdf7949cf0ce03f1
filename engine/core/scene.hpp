#pragma once
// Scenes: a build list of names with indexes, builders that make a scene's objects, and loads that
// take effect at the end of the frame.
//
// - LoadScene(name, Single): at the end of the frame every object of the loaded scenes (not the
//   persistent one) gets OnDeactivate/OnDestroy and the scenes are unloaded; then the new scene is
//   created, its builder runs inside a BuildScope (OnCreate/OnActivate after the builder returns), it
//   becomes the active scene and sceneLoaded is raised. Start comes in the next update phase.
//   A builder that throws (bad scene data) leaves its scene empty: the error is logged as "Scene
//   'name' could not be built: <what>" and the objects it made are destroyed before they wake.
// - Additive adds the scene and leaves the active scene as it is.
// - LoadSceneAsync: progress rises at each end of frame until it holds at 0.9; activation (as
//   above) happens at the end of the first frame after both 0.9 was reached and activation was
//   allowed in an earlier frame. isDone is true from then on, and sequences awaiting the operation
//   resume in the next update phase (after the new scene's Start).
// - UnloadSceneAsync: the scene's objects are destroyed at the end of the frame; done then.
// - A scene is known when it is in the build list or has a builder. An unknown name or index is an
//   error line and a none result.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async.hpp"
#include "engine/core/event.hpp"

namespace engine {

class Entity;

enum class LoadSceneMode { Single, Additive };

// A value handle to a loaded (or once loaded) scene.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    // A scene that is loaded now.
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    // -1 when not in the build list or not valid.
    int buildIndex() const;
    int rootCount() const;
    std::vector<Entity*> GetRootEntities() const;
    // The persistent scene holding KeepAcrossLoads objects.
    bool isPersistent() const;

    bool operator==(const Scene& o) const { return handle_ == o.handle_; }

private:
    int handle_ = 0;
};

class Scenes {
public:
    using Builder = std::function<void(Scene)>;

    static void SetBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& buildList();
    static int sceneCountInBuildSettings();
    // -1 when not in the build list.
    static int GetBuildIndexByName(std::string_view name);
    // "" when out of range.
    static std::string GetSceneNameByBuildIndex(int index);

    static void RegisterBuilder(std::string name, Builder builder);
    static bool HasBuilder(std::string_view name);
    static bool IsKnown(std::string_view name);

    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation UnloadSceneAsync(Scene scene);
    // The first loaded scene with this name / build index.
    static AsyncOperation UnloadSceneAsync(std::string_view name);
    static AsyncOperation UnloadSceneAsync(int buildIndex);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // Loaded scenes, in load order, the persistent scene not counted.
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int index);
    static Scene persistentScene();
    // Moves a root object (and its children) to another loaded scene.
    static void MoveEntityToScene(Entity* go, Scene scene);

    // End-of-frame steps an async load takes to reach 0.9 (default 3).
    static void SetAsyncLoadFrames(int frames);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    // (previous active, new active)
    static Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace engine
