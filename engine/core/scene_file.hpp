#pragma once
// Scenes and templates as data: content/scenes/<scene name>.json and content/templates/<name>.json.
//
//   { "objects": [ object, ... ] }                 a template file holds exactly one object
//   object:   { "name": "Hub", "active"?: true, "layer"?: 0, "tag"?: "Untagged",
//               "position"?: [x, y, z], "rotation"?: [x, y, z] (Euler degrees), "scale"?: [x, y, z],
//               "components"?: [ { "type": "ClassName", "enabled"?: true, "fields"?: { name: value } } ],
//               "assets"?: [ { "kind": "Collider", "path": "resource/path" } ],
//               "children"?: [ object, ... ] }
//   instance: { "template": "Door", "name"?: ..., "active"?, "layer"?, "tag"?, "position"?, "rotation"?,
//               "scale"?, "overrides"?: { "<path under the template's root, \"\" for the root>":
//                                            { "ClassName": { name: value } } } }
// Field values are read by the kinds of fields.hpp. A reference names an object by its path from
// the file's top level ("Hub/Segments/Segment_2"); inside a template, from the template's own
// object, so each copy's references point into that copy; an override's references resolve in the
// file that holds the override. "assets" runs the scene-data reader registered for the kind
// ("Camera", "VirtualCamera", "Collider") on the JSON asset at the resource path.
//
// Loading reads and checks the whole file before anything is made: component types, field names,
// kinds, enumeration names, references, templates and assets. A file that fails is one error
// naming the file, the object path, the component and the field, and nothing is built. Then every
// object and component is made inside one BuildScope, references are set, and OnCreate/OnActivate
// follow in add order when the scope closes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/fields.hpp"

namespace engine {

class SceneTemplate {
public:
    ~SceneTemplate();
    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    struct Document;
    const Document& document() const { return *doc_; }

private:
    friend struct SceneFileAccess;
    SceneTemplate();
    std::string name_, file_;
    std::unique_ptr<Document> doc_;
};

// Builds a copy of the template under `parent` (the active scene's root when none), with overrides
// in the file's form ({ "path": { "ClassName": { field: value } } }, paths from the template's
// root, references too). The copy gets OnCreate/OnActivate once it is whole. Bad data is an error
// line and none, with nothing built.
Entity* Clone(const TemplateRef& original, Transform* parent = nullptr, std::string_view overrides = {});

class SceneFiles {
public:
    // content/scenes/<scene name>.json
    static std::string PathOf(std::string_view sceneName);
    // The template content/templates/<name>.json, read and checked once per engine; an error line
    // and none when it cannot be used.
    static TemplateRef LoadTemplate(std::string_view name);

    // What a reader of an existing scene-data format makes of one definition, read and checked
    // while the file is, before the previous scene is torn down.
    struct CheckedAsset {
        // Objects the definition names (a shot's "follow"), by path in the file, each with the
        // definition's field that names it; each must be an object of the file.
        std::vector<std::pair<std::string, std::string>> references;
        // Adds the definition to `object` once every object of the file is made; `find` gives the
        // made object of each of `references`.
        std::function<void(Entity& object, const std::function<Entity*(std::string_view path)>& find)> add;
    };
    // Reads a definition, throwing (with the file and the field in the text) when it is bad.
    using AssetReader = std::function<CheckedAsset(const nlohmann::json& definition, const std::string& file)>;
    // Registers `reader` for "assets" entries of this kind; registering a kind again replaces it.
    // Each module registers the readers of its own formats.
    static void RegisterAssetReader(std::string kind, AssetReader reader);
};

namespace detail {
struct PreparedScene;
// Reads and checks the scene file of `sceneName`; none when the scene has no file. Throws
// SceneDataError for bad data, with nothing made.
std::shared_ptr<PreparedScene> PrepareSceneFile(std::string_view sceneName);
// Makes the prepared objects in the scene being built (inside the caller's BuildScope).
void CommitPreparedScene(PreparedScene& prepared);
}  // namespace detail

}  // namespace engine
