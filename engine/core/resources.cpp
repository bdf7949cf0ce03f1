/*
 * Finds, reads and caches assets by type and normalised path. The typed templates of the header
 * end in the Raw functions here, which look first at registered assets, then at the cache, and
 * then run a registered loader or one of the built-in text, JSON and sprite readers. The maps live
 * in the current engine; without one the built-in readers still work, but nothing is cached or
 * registered. Templates are ordinary registered assets whose function Clone runs to build an
 * object.
 */
#include "engine/core/resources.hpp"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/application.hpp"
#include "engine/core/engine_internal.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/sprite.hpp"
#include "engine/core/strings.hpp"

namespace fs = std::filesystem;

namespace engine {

namespace {

// The order decides which file wins: with both a.txt and a.json present, the text asset "a" is
// a.txt. LoadAllRaw uses the same table as its filter.
const char* const kTextExtensions[] = {".txt", ".json", ".bytes", ".csv", ".xml", ".html", ".htm", ".yaml", ".fnt", ".md"};

std::string Normalise(std::string_view path) {
    std::string p = text::Replace(path, "\\", "/");
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    while (!p.empty() && p.back() == '/') p.pop_back();
    return p;
}

std::string BaseName(const std::string& p) {
    auto slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// The file for a resource path, trying the path as given first, then each known extension.
std::string FindFile(const std::string& root, const std::string& path, bool jsonOnly) {
    std::string base = PathCombine(root, path);
    // The error_code overload makes a file system failure count as "no such file" instead of
    // throwing.
    std::error_code ec;
    if (!jsonOnly && fs::is_regular_file(base, ec)) return base;
    // The extension is always added here, so a JSON path has to come without it.
    if (jsonOnly) return fs::is_regular_file(base + ".json", ec) ? base + ".json" : std::string();
    for (const char* ext : kTextExtensions)
        if (fs::is_regular_file(base + ext, ec)) return base + ext;
    return {};
}

std::shared_ptr<void> LoadText(const std::string& root, const std::string& path) {
    std::string file = FindFile(root, path, false);
    if (file.empty()) return nullptr;
    auto bytes = File::ReadAllText(file);
    if (!bytes) return nullptr;
    auto a = std::make_shared<TextAsset>();
    a->name = BaseName(path);
    a->file = file;
    a->bytes = std::move(*bytes);
    // Decoded from the asset's own copy, since the move above has emptied the local one.
    a->text = text::DecodeText(a->bytes);
    return a;
}

// `problem` is set when the file is there but no JSON.
std::shared_ptr<void> LoadJson(const std::string& root, const std::string& path, std::string& problem) {
    std::string file = FindFile(root, path, true);
    if (file.empty()) return nullptr;
    auto bytes = File::ReadAllText(file);
    if (!bytes) return nullptr;
    auto a = std::make_shared<JsonAsset>();
    a->name = BaseName(path);
    try {
        // Decoding comes before parsing so that the parser gets text rather than the raw bytes of
        // the file.
        a->data = nlohmann::json::parse(text::DecodeText(*bytes));
    } catch (const std::exception& ex) {
        problem = "\"" + file + "\" is not valid JSON: " + ex.what();
        return nullptr;
    }
    return a;
}

// `problem` is set when the file is there but no PNG, or a damaged one.
std::shared_ptr<void> LoadSprite(const std::string& root, const std::string& path, std::string& problem) {
    std::string file = PathCombine(root, path);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) file += ".png";
    // A missing file leaves `problem` empty, and LoadRaw then gives its general message; a file
    // that is there but unreadable says why.
    if (!fs::is_regular_file(file, ec)) return nullptr;
    const FileContents read = File::Read(file);
    if (!read.ok()) {
        problem = read.error;
        return nullptr;
    }
    std::string why;
    const auto size = ReadPngSize(read.bytes, why);
    if (!size) {
        problem = "\"" + file + "\" is " + why;
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    // The stem drops the extension, so "icons/heart" and "icons/heart.png" both give the name
    // "heart".
    sprite->name = fs::path(file).stem().string();
    sprite->size = *size;
    return sprite;
}

}  // namespace

std::string Resources::root() {
    detail::EngineImpl* e = detail::CurrentImpl();
    if (e && !e->resourceRoot.empty()) return e->resourceRoot;
    return Application::contentPath() + "/Resources";
}

void Resources::SetRoot(std::string path) {
    if (detail::EngineImpl* e = detail::CurrentImpl()) {
        e->resourceRoot = std::move(path);
        // Cached assets are keyed by path relative to the root, so those from the old root would
        // otherwise answer for the new one. Registered assets do not depend on the root and stay.
        e->resourceCache.clear();
    }
}

// Registered assets are checked before the cache, so registering one takes over a path that was
// already loaded from a file. `problem` chooses how a failure is told: with it the reason goes to
// the caller, without it to the log.
std::shared_ptr<void> Resources::LoadRaw(std::type_index type, std::string_view rawPath, std::string* problem) {
    detail::EngineImpl* e = detail::CurrentImpl();
    std::string path = Normalise(rawPath);
    auto key = std::make_pair(type, path);
    if (e) {
        if (auto it = e->resourceRegistered.find(key); it != e->resourceRegistered.end()) return it->second;
        if (auto it = e->resourceCache.find(key); it != e->resourceCache.end()) return it->second;
    }
    std::shared_ptr<void> asset;
    std::string why;
    if (!path.empty()) {
        // A registered loader comes before the built-in readers, so it can replace them even for
        // TextAsset, JsonAsset or Sprite. It receives the normalised path, not a file name.
        if (e && e->loaders.count(type)) {
            asset = e->loaders[type](path);
        } else if (type == typeid(TextAsset)) {
            asset = LoadText(root(), path);
        } else if (type == typeid(JsonAsset)) {
            asset = LoadJson(root(), path, why);
        } else if (type == typeid(Sprite)) {
            asset = LoadSprite(root(), path, why);
        }
    }
    // A failure is not cached, so the next call for the same path tries again.
    if (!asset) {
        if (problem) {
            *problem = why.empty() ? "there is no such resource" : why;
        } else {
            if (!why.empty()) Log::Error("Resources: " + why);
            Log::Error("Resources.Load: no resource at \"" + std::string(rawPath) + "\"");
        }
        return nullptr;
    }
    if (e) e->resourceCache[key] = asset;
    return asset;
}

// Builds a typed asset on top of the JsonAsset at the same path. The type is part of the key, so
// the parsed JSON and the finished asset are cached side by side. Failures leave as exceptions,
// and nothing is stored under `type` for them.
std::shared_ptr<void> Resources::LoadFromJsonRaw(
    std::type_index type, std::string_view rawPath,
    const std::function<std::shared_ptr<void>(const nlohmann::json&, const std::string&)>& read) {
    detail::EngineImpl* e = detail::CurrentImpl();
    auto key = std::make_pair(type, Normalise(rawPath));
    if (e) {
        if (auto it = e->resourceRegistered.find(key); it != e->resourceRegistered.end()) return it->second;
        if (auto it = e->resourceCache.find(key); it != e->resourceCache.end()) return it->second;
    }
    std::string problem;
    auto json = TryLoad<JsonAsset>(rawPath, problem);
    if (!json) throw std::runtime_error(problem);
    // The file name is there for error messages; it is empty when the JSON was registered in code
    // and has no file under the root.
    std::shared_ptr<void> asset = read(json->data, FindFile(root(), key.second, true));
    if (!asset) throw std::runtime_error("the data cannot be read");
    if (e) e->resourceCache[key] = asset;
    return asset;
}

// Collects paths first and loads them afterwards through LoadRaw, so registered assets, cached
// ones and files follow the same precedence as a single Load. An asset that fails to load is
// logged there and left out of the result.
std::vector<std::shared_ptr<void>> Resources::LoadAllRaw(std::type_index type, std::string_view rawFolder) {
    detail::EngineImpl* e = detail::CurrentImpl();
    std::string folder = Normalise(rawFolder);
    std::string prefix = folder.empty() ? std::string() : folder + "/";
    std::vector<std::string> paths;
    if (e)
        for (auto& [k, v] : e->resourceRegistered)
            if (k.first == type && text::StartsWith(k.second, prefix)) paths.push_back(k.second);
    bool fromFiles = type == typeid(TextAsset) || type == typeid(JsonAsset) || type == typeid(Sprite) ||
                     (e && e->loaders.count(type));
    if (fromFiles) {
        std::string r = root();
        std::string dir = PathCombine(r, folder);
        for (const std::string& f : Directory::GetFiles(dir, true)) {
            // Paths are made relative to the root, not to the folder, so that they are valid for
            // LoadRaw: <root>/ui/a.json becomes "ui/a".
            fs::path rel = fs::path(f).lexically_relative(r);
            std::string ext = rel.extension().string();
            if (type == typeid(JsonAsset) && ext != ".json") continue;
            if (type == typeid(Sprite) && ext != ".png") continue;
            if (type == typeid(TextAsset) &&
                std::find(std::begin(kTextExtensions), std::end(kTextExtensions), ext) == std::end(kTextExtensions))
                continue;
            std::string p = rel.replace_extension().generic_string();
            // Files that differ just in extension, or a file and a registered asset, can share a
            // path; it is listed once.
            if (std::find(paths.begin(), paths.end(), p) == paths.end()) paths.push_back(p);
        }
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::shared_ptr<void>> out;
    for (const auto& p : paths)
        if (auto a = LoadRaw(type, p)) out.push_back(std::move(a));
    return out;
}

// A second registration at the same type and path replaces the first; holders of the old asset
// keep it.
void Resources::RegisterRaw(std::type_index type, std::string_view path, std::shared_ptr<void> asset) {
    if (detail::EngineImpl* e = detail::CurrentImpl()) e->resourceRegistered[{type, Normalise(path)}] = std::move(asset);
}

void Resources::RegisterLoaderRaw(std::type_index type, std::function<std::shared_ptr<void>(const std::string&)> loader) {
    if (detail::EngineImpl* e = detail::CurrentImpl()) e->loaders[type] = std::move(loader);
}

void Resources::RegisterTemplate(std::string_view path, std::function<Entity*(Transform*)> build) {
    auto p = std::make_shared<Template>();
    p->name = BaseName(Normalise(path));
    p->build = std::move(build);
    Register<Template>(path, std::move(p));
}

// An unknown path has already been logged by Load. A std::exception from the build function is
// logged here and gives nullptr.
Entity* Resources::Clone(std::string_view path, Transform* parent) {
    auto tmpl = Load<Template>(path);
    if (!tmpl || !tmpl->build) return nullptr;
    Entity* go = nullptr;
    {
        BuildScope scope;
        try {
            go = tmpl->build(parent);
        } catch (const std::exception& ex) {
            Log::Error("Resources.Clone \"" + std::string(path) + "\": " + ex.what());
            go = nullptr;
        }
        // A build function may ignore the parent it was handed; the object is then attached here,
        // while the BuildScope is still open.
        if (go && parent && go->transform()->parent() != parent) go->transform()->SetParent(parent, false);
    }
    return go;
}

// A use count of 1 means the cache has the sole reference. Erasing returns the next iterator, so
// the walk goes on safely past removed entries.
void Resources::UnloadUnusedAssets() {
    detail::EngineImpl* e = detail::CurrentImpl();
    if (!e) return;
    // only what nobody holds any more: a later Load of a held asset still gives the same object
    for (auto it = e->resourceCache.begin(); it != e->resourceCache.end();)
        it = it->second.use_count() == 1 ? e->resourceCache.erase(it) : std::next(it);
}

}  // namespace engine
