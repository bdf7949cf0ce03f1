// Application state and the data folders.

#include <cstdlib>
#include <filesystem>

#include "engine/core/application.hpp"
#include "engine/core/engine_internal.hpp"

namespace engine {

namespace {
// Null when there is no current engine, hence the test before each use: getters then return a
// default and setters do nothing.
detail::EngineImpl* E() { return detail::CurrentImpl(); }
}  // namespace

namespace {
// Paths set by the program; an empty string means not set.
std::string g_persistentPath, g_streamingPath, g_contentPath;

// A variable that is unset and one set to nothing both come back empty, so callers fall through to
// their next choice.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
// "/data//" becomes "/data", while the root "/" is left whole.
std::string StripSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}
}  // namespace

bool Application::isPlaying() { return E() && !E()->quitProcessed; }
// Only records the request, so isPlaying stays true until the quit has been processed. A second
// call replaces the exit code.
void Application::Quit(int code) {
    if (!E()) return;
    E()->quitRequested = true;
    E()->exitCode = code;
}
bool Application::quitRequested() { return E() && E()->quitRequested; }
int Application::exitCode() { return E() ? E()->exitCode : 0; }
Event<>& Application::quitting() {
    // Gives callers a valid reference to return when there is no engine.
    static Event<> none;
    return E() ? E()->quitting : none;
}
int Application::targetFrameRate() { return E() ? E()->targetFrameRate : -1; }
void Application::SetTargetFrameRate(int fps) {
    if (E()) E()->targetFrameRate = fps;
}
ThreadPriority Application::backgroundLoadingPriority() {
    return E() ? E()->loadingPriority : ThreadPriority::Normal;
}
void Application::SetBackgroundLoadingPriority(ThreadPriority p) {
    if (E()) E()->loadingPriority = p;
}
bool Application::runInBackground() { return E() && E()->runInBackground; }
void Application::SetRunInBackground(bool v) {
    if (E()) E()->runInBackground = v;
}

void GC::Collect() {
    if (E()) ++E()->gcCollections;
}
int GC::collectionCount() { return E() ? E()->gcCollections : 0; }

// Resolved anew on each call, so a path set later takes effect at once. Without HOME the base is
// /tmp.
std::string Application::persistentDataPath() {
    std::string p = g_persistentPath;
    if (p.empty()) p = Env("GAME_DATA_DIR");
    if (p.empty()) {
        std::string xdg = Env("XDG_DATA_HOME");
        if (!xdg.empty()) {
            p = xdg + "/narrative-game";
        } else {
            std::string home = Env("HOME");
            p = (home.empty() ? std::string("/tmp") : home) + "/.local/share/narrative-game";
        }
    }
    p = StripSlash(p);
    std::error_code ec;
    // The error code overload keeps a failed creation from throwing; the path is returned either
    // way, so callers must expect that the folder may not exist.
    std::filesystem::create_directories(p, ec);
    return p;
}
void Application::SetPersistentDataPath(std::string path) { g_persistentPath = std::move(path); }

std::string Application::contentPath() {
    std::string p = g_contentPath;
    if (p.empty()) p = Env("GAME_CONTENT_DIR");
#ifdef ENGINE_DEFAULT_CONTENT_DIR
    if (p.empty()) p = ENGINE_DEFAULT_CONTENT_DIR;
#endif
    // The last resort is relative to the working directory.
    if (p.empty()) p = "content";
    return StripSlash(p);
}
void Application::SetContentPath(std::string path) { g_contentPath = std::move(path); }

std::string Application::streamingAssetsPath() {
    std::string p = g_streamingPath;
    if (p.empty()) p = Env("GAME_STREAMING_DIR");
    // Going through contentPath makes this folder move along with SetContentPath unless it has a
    // setting of its own.
    if (p.empty()) p = contentPath() + "/StreamingAssets";
    return StripSlash(p);
}
void Application::SetStreamingAssetsPath(std::string path) { g_streamingPath = std::move(path); }

}  // namespace engine
