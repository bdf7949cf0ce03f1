#pragma once
// Assets loaded by path under <content>/Resources, without the extension ("Translation/1_Doctor").
// One shared object per path and type for the life of the engine. A missing resource is an error
// line and a none result.
//
// - TextAsset: any of .txt .json .bytes .csv .xml .html .htm .yaml .fnt .md; `text` is the decoded
//   text (BOMs handled), `bytes` the raw file.
// - JsonAsset: a .json file parsed; a parse error is an error line naming the file and a none result.
// - Sprite (engine/core/sprite.hpp): a .png file (the path as given, or with ".png" added); its size is the picture's width
//   and height from its header, the only part read, since nothing draws its pixels. A file that is
//   no PNG or whose header is damaged is an error line naming the file and a none result.
// - Any other type T: from an asset registered with Register<T>(path, ...) or a loader registered
//   with RegisterLoader<T>(fn) (called once per path; it may build on Load<JsonAsset>).
// - Template: a registered factory that builds an object hierarchy; Resources::Clone calls it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Entity;
class Transform;

struct TextAsset {
    std::string name;
    std::string text;
    std::string bytes;
    // The file it was read from, for error lines; empty for an asset made in code.
    std::string file;
};

struct JsonAsset {
    std::string name;
    nlohmann::json data;
};

struct Template {
    std::string name;
    std::function<Entity*(Transform* parent)> build;
};

class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadRaw(typeid(T), path));
    }
    // As Load, for a caller that reports the failure itself: none, and why in `problem`, with no
    // error line.
    template <class T>
    static std::shared_ptr<T> TryLoad(std::string_view path, std::string& problem) {
        return std::static_pointer_cast<T>(LoadRaw(typeid(T), path, &problem));
    }
    // An asset of a module's own format, made by `read` from the JSON resource at `path` once per
    // path and engine, and held like any loaded asset. `read` throws, naming the file and the
    // field, when the data is bad; that and a missing or malformed resource come out as a
    // std::runtime_error saying why, with no error line.
    template <class T>
    static std::shared_ptr<T> LoadFromJson(std::string_view path,
                                           std::shared_ptr<T> (*read)(const nlohmann::json& data, const std::string& file)) {
        return std::static_pointer_cast<T>(LoadFromJsonRaw(typeid(T), path, [read](const nlohmann::json& d, const std::string& f) {
            return std::static_pointer_cast<void>(read(d, f));
        }));
    }
    // Every asset of the type under the folder (subfolders included), sorted by path.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& p : LoadAllRaw(typeid(T), folder)) out.push_back(std::static_pointer_cast<T>(p));
        return out;
    }
    template <class T>
    static void Register(std::string_view path, std::shared_ptr<T> asset) {
        RegisterRaw(typeid(T), path, std::static_pointer_cast<void>(std::move(asset)));
    }
    template <class T>
    static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
        RegisterLoaderRaw(typeid(T), [loader = std::move(loader)](const std::string& p) {
            return std::static_pointer_cast<void>(loader(p));
        });
    }
    static void RegisterTemplate(std::string_view path, std::function<Entity*(Transform* parent)> build);
    // Builds the template at `path` under `parent` inside a BuildScope; none (error line) when unknown.
    static Entity* Clone(std::string_view path, Transform* parent = nullptr);

    // Forgets the loaded assets that nothing else holds (registered ones stay).
    static void UnloadUnusedAssets();
    // Where Load looks: <content>/Resources unless set.
    static std::string root();
    static void SetRoot(std::string path);

    static std::shared_ptr<void> LoadRaw(std::type_index type, std::string_view path, std::string* problem = nullptr);
    static std::shared_ptr<void> LoadFromJsonRaw(
        std::type_index type, std::string_view path,
        const std::function<std::shared_ptr<void>(const nlohmann::json&, const std::string&)>& read);
    static std::vector<std::shared_ptr<void>> LoadAllRaw(std::type_index type, std::string_view folder);
    static void RegisterRaw(std::type_index type, std::string_view path, std::shared_ptr<void> asset);
    static void RegisterLoaderRaw(std::type_index type,
                                  std::function<std::shared_ptr<void>(const std::string&)> loader);
};

}  // namespace engine
