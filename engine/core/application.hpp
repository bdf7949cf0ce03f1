#pragma once
// Application-level state of the current engine and the run's folders.

#include <string>

#include "engine/core/event.hpp"

namespace engine {

enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class Application {
public:
    // True while an engine exists and has not finished quitting.
    static bool isPlaying();
    // Asks the run to stop after the current frame: quitting is raised and every component gets
    // OnQuit at the end of the frame; Engine::Run then returns the code.
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();
    static Event<>& quitting();

    // -1: the runner's own default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static ThreadPriority backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority p);
    static bool runInBackground();
    static void SetRunInBackground(bool value);

    // The per-user data folder: SetPersistentDataPath (the program's flag) wins, then the environment
    // variable GAME_DATA_DIR, then $XDG_DATA_HOME/narrative-game, then ~/.local/share/narrative-game.
    // Created on first use. No trailing separator.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The read-only streaming data folder: SetStreamingAssetsPath, then GAME_STREAMING_DIR, then
    // <content>/StreamingAssets.
    static std::string streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);
    // The content folder: SetContentPath, then GAME_CONTENT_DIR, then the source tree's content/.
    static std::string contentPath();
    static void SetContentPath(std::string path);
};

// Memory is freed as objects go, so collecting garbage does nothing; the call stays so that the
// game's "free the assets, collect garbage" steps keep their place, and tests can see them.
class GC {
public:
    static void Collect();
    // Collect calls in the current engine.
    static int collectionCount();
};

}  // namespace engine
