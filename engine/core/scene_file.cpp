/*
 * Builds scene objects from JSON in three steps that must run in order: a Loader walks the parsed
 * file into a Plan, ResolveReferences turns the paths in it into plan indexes, and Commit creates
 * the entities. Components are made and their fields read during the first step, so bad data stops
 * the load before an entity exists. A template instance is expanded in place into the same plan,
 * with its overrides applied on the way. Templates are parsed and tried out once per engine, then
 * served from a cache. Plans hold views and nodes into the parsed documents, which therefore have
 * to stay alive while a plan is read and resolved.
 */
#include "engine/core/scene_file.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <unordered_map>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/engine_internal.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace engine {

namespace {
// Scene files stay far below this; anything larger is refused before it is read.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;
// Nesting of arrays and objects in one file.
constexpr std::size_t kMaxDepth = 512;
}  // namespace

// The root and the nodes made from it point into the parser's memory, so they are good only while
// this Document lives and its parser is not used for another text.
struct SceneTemplate::Document {
    simdjson::padded_string text;
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    Node object;  // the template's one object (templates only)
};

// Defined here because make_unique needs the complete Document, which only this file has.
SceneTemplate::SceneTemplate() : doc_(std::make_unique<Document>()) {}
SceneTemplate::~SceneTemplate() = default;

// Fills in a template's name and file and hands out its document for writing, which ParseFile and
// ParseTemplate need while the template is still being built.
struct SceneFileAccess {
    static std::shared_ptr<SceneTemplate> Make(std::string name, std::string file) {
        std::shared_ptr<SceneTemplate> t(new SceneTemplate());
        t->name_ = std::move(name);
        t->file_ = std::move(file);
        return t;
    }
    static SceneTemplate::Document& Doc(SceneTemplate& t) { return *t.doc_; }
};

namespace {

// Reads and parses one file; throws SceneDataError naming the file.
std::shared_ptr<SceneTemplate> ParseFile(const std::string& name, const std::string& file) {
    auto t = SceneFileAccess::Make(name, file);
    auto& doc = SceneFileAccess::Doc(*t);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw SceneDataError(file + ": the file is missing");
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) throw SceneDataError(file + ": the file cannot be read");
    // The limit is 256 << 20 = 268435456 bytes; a file of exactly that size still passes.
    if (size > kMaxFileBytes)
        throw SceneDataError(file + ": the file has " + std::to_string(size) + " bytes; the limit is " +
                             std::to_string(kMaxFileBytes));
    if (simdjson::padded_string::load(file).get(doc.text) != simdjson::SUCCESS)
        throw SceneDataError(file + ": the file cannot be read");
    // Sizing the parser by hand is what applies the depth limit; the parse below then fails on
    // deeper nesting and the error is reported like any other bad JSON.
    if (auto err = doc.parser.allocate(doc.text.size(), kMaxDepth); err != simdjson::SUCCESS)
        throw SceneDataError(file + ": " + simdjson::error_message(err));
    if (auto err = doc.parser.parse(doc.text).get(doc.root); err != simdjson::SUCCESS)
        throw SceneDataError(file + ": not valid JSON: " + simdjson::error_message(err));
    return t;
}

// Gives a type name for error text: the readable form without its leading scopes, so
// "engine::Light" becomes "Light". If demangling fails the raw name is used. The buffer comes from
// malloc, hence the free, which accepts null.
std::string Demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string s = status == 0 && out ? out : name;
    std::free(out);
    auto colon = s.rfind("::");
    return colon == std::string::npos ? s : s.substr(colon + 2);
}

// Readers by the asset entry's "kind". The mutex guards the map, so hold it for every look-up and
// change.
struct AssetReaders {
    std::mutex mutex;
    std::map<std::string, SceneFiles::AssetReader, std::less<>> byKind;
};
// The table is constructed on the first call, so a registration made from another file's static
// initialiser already finds it ready.
AssetReaders& Readers() {
    static AssetReaders r;
    return r;
}

// ---------------------------------------------------------------------------------------------
// The plan: everything a file makes, checked, before any object exists.

// Paths of a file's objects to plan objects: open addressing over one block of text, so a large
// file costs no allocation per object and a look-up touches one slot and one key.
class PathTable {
public:
    // Capacities are powers of two because a hash is turned into a slot with `& (size - 1)`. For
    // 10 paths the loop goes from 16 to 32, since at most half the slots may be filled.
    void Reserve(std::size_t count) {
        std::size_t capacity = 16;
        while (capacity < count * 2) capacity *= 2;
        if (capacity > slots_.size()) Rehash(capacity);
    }
    // The first object given a path keeps it.
    void Insert(std::string_view path, int index) {
        // Keeps at least half the slots free, so every probe loop ends at an empty slot. With 16
        // slots the 8th path still fits (16 > 16 is false) and the 9th (18 > 16) doubles the
        // table. An empty table gets its first 16 slots here.
        if ((count_ + 1) * 2 > slots_.size()) Rehash(std::max<std::size_t>(16, slots_.size() * 2));
        const std::size_t hash = std::hash<std::string_view>{}(path);
        std::size_t i = hash & (slots_.size() - 1);
        // Linear probing from the hashed slot, wrapping at the end. The full hash is compared
        // first, so the text is read only when the hashes agree.
        for (; slots_[i].index >= 0; i = (i + 1) & (slots_.size() - 1))
            if (slots_[i].hash == hash && Key(slots_[i]) == path) return;
        // text_.size() is read before the append, so it is the offset at which this key will
        // start. Offsets are stored, not views, because text_ may move when it grows.
        slots_[i] = {hash, text_.size(), path.size(), index};
        text_.append(path);
        ++count_;
    }
    // -1 for none.
    int Find(std::string_view path) const {
        // Without slots the mask would be size - 1 of zero and the probe would read outside the
        // vector.
        if (slots_.empty()) return -1;
        const std::size_t hash = std::hash<std::string_view>{}(path);
        for (std::size_t i = hash & (slots_.size() - 1); slots_[i].index >= 0; i = (i + 1) & (slots_.size() - 1))
            if (slots_[i].hash == hash && Key(slots_[i]) == path) return slots_[i].index;
        return -1;
    }

private:
    // A negative index marks a free slot. Paths are never removed, so a probe can stop at the
    // first free slot.
    struct Slot {
        std::size_t hash = 0, offset = 0, length = 0;
        int index = -1;
    };
    std::string_view Key(const Slot& s) const { return std::string_view(text_).substr(s.offset, s.length); }
    // Moves the filled slots to a table of `capacity` slots, which must be a power of two with
    // room to spare. The stored hashes are reused, so no key text is read, and count_ stays as it
    // is.
    void Rehash(std::size_t capacity) {
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        for (const Slot& s : old) {
            if (s.index < 0) continue;
            std::size_t i = s.hash & (capacity - 1);
            while (slots_[i].index >= 0) i = (i + 1) & (capacity - 1);
            slots_[i] = s;
        }
    }
    std::vector<Slot> slots_;
    std::string text_;
    std::size_t count_ = 0;
};

// The paths one set of references can name. A scene file has one, and each template copy gets its
// own, so two copies of a template do not see each other's objects under the same path.
struct Namespace {
    PathTable byPath;  // path in the file -> plan object
};

// The instance is the real component, made and filled while reading; Commit hands it over to its
// entity. Held by pointer, it stays at its address when the plan's vectors grow.
struct PlanComponent {
    const ComponentType* type = nullptr;
    std::unique_ptr<Component> instance;
    bool enabled = true;
};

// `targets` runs parallel to checked.references: entry k is the plan index for reference k. Commit
// relies on the two having the same order.
struct PlanAsset {
    SceneFiles::CheckedAsset checked;
    Namespace* ns = nullptr;
    std::string where;
    std::vector<int> targets;  // plan objects of checked.references, once resolved
};

// `parent` is an index into Plan::objects, or -1 for an object at the top of the plan. Parents
// come before their children in that list, which Commit needs. `created` stays null until Commit
// makes the entity.
struct PlanObject {
    std::string name;
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    Vector3 position{};
    Quaternion rotation{};
    Vector3 scale{1.0f, 1.0f, 1.0f};
    int parent = -1;
    std::vector<PlanComponent> components;
    std::vector<PlanAsset> assets;
    Entity* created = nullptr;
};

// A reference field waiting for its target. `slot` is where Commit has the target written, and
// `target` is the plan index that ResolveReferences finds in `ns`.
struct PendingRef {
    Namespace* ns;
    std::string_view path;  // in the file's text, kept until the plan is made
    void* slot;
    const detail::RefKind* kind;
    std::size_t whereAt, whereLength;  // in Plan::whereText
    int target = -1;
};

// One component's overridden fields. `used` points to a flag in Plan::usedFlags that copies of an
// override share, so applying a copy deep inside a nested template also marks the outer one. `ns`
// is null for overrides from code until ReadCopy sets it.
struct Override {
    std::string relPath;    // under the template's root, "" for the root
    std::string_view type;  // component class name
    Node fields;
    Namespace* ns;          // where its references resolve
    std::string file;
    std::string objectPath;  // for the error text
    bool* used;
};

// The two deques are needed because Namespace* and bool* into them are kept while more elements
// are added; a deque does not move its elements when it grows at the end. deque<bool> also holds
// real bools whose address can be taken, unlike vector<bool>.
struct Plan {
    std::vector<PlanObject> objects;
    std::deque<Namespace> namespaces;
    std::deque<bool> usedFlags;
    std::vector<PendingRef> refs;
    std::string whereText;  // where each reference is, for the error text, end to end
    std::vector<std::shared_ptr<const SceneTemplate>> templates;  // kept while their nodes are read
};

// Makes a copy's objects reachable from the file that places it. For an instance at "Room/Lamp"
// whose template has a child "Bulb", the prefix is "Room/Lamp" and the outer namespace also gets
// "Room/Lamp/Bulb".
struct Mirror {
    Namespace* ns;
    std::string prefix;  // the instance's path there
};

// What holds for all objects read from one file or one template copy: where paths are entered,
// what errors name, and which overrides apply.
struct Scope {
    Namespace* ns;
    std::string file;
    std::vector<Mirror> mirrors;
    std::vector<Override*> overrides;  // inner first, outer last
    bool inTemplate = false;
};

std::string JoinPath(const std::string& a, std::string_view b) {
    if (a.empty()) return std::string(b);
    std::string s = a;
    s += '/';
    s += b;
    return s;
}

class TemplateCache;

// Walks the JSON depth first and appends to the plan. The inherited `file`, `objectPath`,
// `component` and the pushed keys form the current position used in error text, so each PushKey
// needs its Pop and each reader sets the position before it can fail. Fail is relied on not to
// return. After an exception the loader is not used again.
class Loader final : public FieldReader {
public:
    explicit Loader(Plan& plan) : plan_(plan) {}

    // Only records the reference, as its target may come later in the file. It will resolve in the
    // namespace current at this moment. The position text goes into one shared string, so a
    // reference costs no string of its own.
    void DeferReference(std::string_view path, void* slot, const detail::RefKind& kind) override {
        const std::size_t at = plan_.whereText.size();
        AppendWhere(plan_.whereText);
        plan_.refs.push_back({ns_, path, slot, &kind, at, plan_.whereText.size() - at});
    }
    TemplateRef LoadTemplate(std::string_view name) override;

    // The objects of a scene file, at the top level.
    void ReadScene(const SceneTemplate& t) {
        Namespace* ns = &plan_.namespaces.emplace_back();
        Scope scope{ns, t.file(), {}, {}, false};
        file = t.file();
        const auto& doc = t.document();
        Node root = detail::MakeNode(&doc.root);
        Node list;
        CheckTopLevel(root, list);
        // Room for the top-level entries only; children and template copies let both grow further.
        plan_.objects.reserve(list.size());
        ns->byPath.Reserve(list.size());
        list.ForEach([&](Node entry, std::size_t) { ReadEntry(entry, -1, scope, "", ""); });
    }

    // One copy of a template under `parent` (a plan object, or -1), with overrides from code.
    void ReadCodeInstance(const SceneTemplate& t, Node codeOverrides, bool hasOverrides) {
        Namespace* ns = &plan_.namespaces.emplace_back();
        Scope scope{ns, "(code)", {}, {}, false};
        file = "(code)";
        std::vector<Override*> own;
        // The null namespace is replaced in ReadCopy by the copy's own, so references in overrides
        // from code use the template's paths.
        if (hasOverrides) own = FlattenOverrides(codeOverrides, nullptr, "(code)", t.name());
        // The empty names make ReadCopy take the root's name from the template.
        ReadCopy(t, nullptr, -1, scope, "", "", own);
    }

    // Sets each reference's target, or fails naming the field that holds it.
    void ResolveReferences() {
        // Runs after the whole file is read, because a reference may name any object in it.
        // Everything it finds is stored as a plan index, so Commit has no path left to look up.
        for (auto& o : plan_.objects)
            for (auto& a : o.assets)
                for (const auto& [path, field] : a.checked.references) {
                    const int target = a.ns->byPath.Find(path);
                    if (target < 0)
                        throw SceneDataError(a.where + ": the definition's field \"" + field + "\" refers to \"" + path +
                                             "\", which is no object of the file");
                    a.targets.push_back(target);
                }
        for (auto& r : plan_.refs) {
            r.target = r.ns->byPath.Find(r.path);
            auto where = [&] { return plan_.whereText.substr(r.whereAt, r.whereLength); };
            if (r.target < 0)
                throw SceneDataError(where() + ": refers to \"" + std::string(r.path) + "\", which is no object of the file");
            // A reference to an object is satisfied by the path alone. One to a component needs an
            // accepted instance on the target, tested here on the planned components, before any
            // entity exists.
            if (r.kind->wantsObject) continue;
            bool found = false;
            for (const auto& c : plan_.objects[static_cast<std::size_t>(r.target)].components)
                found = found || r.kind->accepts(c.instance.get());
            if (!found)
                throw SceneDataError(where() + ": refers to \"" + std::string(r.path) + "\", which has no " +
                                     Demangle(r.kind->typeName) + " component");
        }
    }

private:
    void CheckTopLevel(Node root, Node& list) {
        objectPath.clear();
        component = {};
        if (root.type() != Node::Type::Object) Fail("the file must hold an object with \"objects\"");
        root.ForEachMember([&](std::string_view key, Node) {
            if (key != "objects") Fail("\"" + std::string(key) + "\" is not known at the top level");
        });
        if (!root.Find("objects", list) || list.type() != Node::Type::Array) Fail("\"objects\" must be a list");
    }

    // Flattens path -> component type -> fields into one Override for each pair. For example
    // {"Bulb": {"Light": {...}}} gives relPath "Bulb" and type "Light". Types and fields still
    // point into the parsed JSON, which has to outlive the reading.
    std::vector<Override*> FlattenOverrides(Node overrides, Namespace* ns, const std::string& ofile,
                                            const std::string& instancePath) {
        std::vector<Override*> out;
        PushKey("overrides");
        detail::Expect(overrides, *this, Node::Type::Object);
        overrides.ForEachMember([&](std::string_view rel, Node byType) {
            PushKey(rel);
            detail::Expect(byType, *this, Node::Type::Object);
            byType.ForEachMember([&](std::string_view type, Node fields) {
                PushKey(type);
                detail::Expect(fields, *this, Node::Type::Object);
                Pop();
                bool* used = &plan_.usedFlags.emplace_back(false);
                overrideStore_.push_back(std::make_unique<Override>(
                    Override{std::string(rel), type, fields, ns, ofile, JoinPath(instancePath, rel), used}));
                out.push_back(overrideStore_.back().get());
            });
            Pop();
        });
        Pop();
        return out;
    }

    // An object or a template instance.
    void ReadEntry(Node entry, int parent, const Scope& scope, const std::string& parentPath,
                   const std::string& parentRel) {
        // Set afresh for each entry: the sibling read before may have been a template copy, which
        // leaves `file` and ns_ pointing into that template.
        file = scope.file;
        ns_ = scope.ns;
        component = {};
        objectPath = parentPath.empty() ? "(top level)" : parentPath;
        if (entry.type() != Node::Type::Object) Fail("an object entry must be an object");
        Node tmpl;
        if (entry.Find("template", tmpl)) {
            ReadInstance(entry, tmpl, parent, scope, parentPath, parentRel);
            return;
        }
        std::string name = "Entity";
        Node n;
        if (entry.Find("name", n)) {
            PushKey("name");
            FieldCodec<std::string>::Read(name, n, *this);
            Pop();
        }
        ReadObject(entry, name, name, parent, scope, parentPath, parentRel, nullptr);
    }

    // `fileName` is the name the file gives (its paths use it), `name` the one the object gets.
    void ReadObject(Node entry, const std::string& fileName, const std::string& name, int parent, const Scope& scope,
                    const std::string& parentPath, const std::string& parentRel, const Node* instanceEntry) {
        // Inside a copy, `path` starts with the root's name as the template file gives it, so the
        // template's own references still resolve when an instance is renamed.
        const std::string path = JoinPath(parentPath, fileName);
        // The path below the template's root, which overrides and mirrors use. The root has an
        // empty parentPath and gets "", its child "Bulb" gets "Bulb", and a child "Glass" of that
        // gets "Bulb/Glass". Outside templates it stays empty.
        const std::string rel = scope.inTemplate ? (parent < 0 || parentPath.empty() ? std::string()
                                                                                     : JoinPath(parentRel, fileName))
                                                 : std::string();
        file = scope.file;
        ns_ = scope.ns;
        objectPath = path;
        component = {};
        // Keep the index, not a reference: reading children appends to plan_.objects, which may
        // move its elements.
        const int index = static_cast<int>(plan_.objects.size());
        plan_.objects.emplace_back();
        plan_.objects.back().name = name;
        plan_.objects.back().parent = parent;
        scope.ns->byPath.Insert(path, index);
        for (const auto& m : scope.mirrors) m.ns->byPath.Insert(rel.empty() ? m.prefix : JoinPath(m.prefix, rel), index);

        // Components and children are only remembered during the walk and read after it, so the
        // order of the keys in the file does not matter.
        Node children, components;
        bool hasChildren = false, hasComponents = false;
        entry.ForEachMember([&](std::string_view key, Node value) {
            PushKey(key);
            PlanObject& o = plan_.objects[static_cast<std::size_t>(index)];
            if (key == "name") {
            } else if (key == "active") {
                FieldCodec<bool>::Read(o.active, value, *this);
            } else if (key == "layer") {
                FieldCodec<int>::Read(o.layer, value, *this);
            } else if (key == "tag") {
                FieldCodec<std::string>::Read(o.tag, value, *this);
            } else if (key == "position") {
                FieldCodec<Vector3>::Read(o.position, value, *this);
            } else if (key == "rotation") {
                Vector3 e;
                FieldCodec<Vector3>::Read(e, value, *this);
                o.rotation = Quaternion::Euler(e);
            } else if (key == "scale") {
                FieldCodec<Vector3>::Read(o.scale, value, *this);
            } else if (key == "components") {
                detail::Expect(value, *this, Node::Type::Array);
                components = value;
                hasComponents = true;
            } else if (key == "children") {
                detail::Expect(value, *this, Node::Type::Array);
                children = value;
                hasChildren = true;
            } else if (key == "assets") {
                ReadAssets(value, index);
            } else {
                Fail("is not a property of an object");
            }
            Pop();
        });
        // Comes after the template's own values so that those of the instance replace them.
        if (instanceEntry) ReadInstanceProperties(*instanceEntry, index);

        std::vector<Override*> mine;
        for (Override* o : scope.overrides)
            if (o->relPath == rel) mine.push_back(o);
        if (hasComponents)
            components.ForEach([&](Node c, std::size_t i) { ReadComponent(c, i, index, scope, path, mine); });
        // All components of this object have been read, so an override for it that is still unused
        // names a type the object does not have.
        for (Override* o : mine)
            if (!*o->used)
                throw SceneDataError(o->file + ": object \"" + o->objectPath + "\", component \"" +
                                     std::string(o->type) + "\": the template has no such component there");
        // Children come last, so a parent has a lower plan index than its children.
        if (hasChildren)
            children.ForEach([&](Node child, std::size_t) { ReadEntry(child, index, scope, path, rel); });
    }

    // Handles the plain properties only. ReadInstance has already dealt with "name", "template"
    // and "overrides" and refused unknown keys, so other keys are passed over here.
    void ReadInstanceProperties(Node entry, int index) {
        entry.ForEachMember([&](std::string_view key, Node value) {
            PushKey(key);
            PlanObject& o = plan_.objects[static_cast<std::size_t>(index)];
            if (key == "active") FieldCodec<bool>::Read(o.active, value, *this);
            else if (key == "layer") FieldCodec<int>::Read(o.layer, value, *this);
            else if (key == "tag") FieldCodec<std::string>::Read(o.tag, value, *this);
            else if (key == "position") FieldCodec<Vector3>::Read(o.position, value, *this);
            else if (key == "scale") FieldCodec<Vector3>::Read(o.scale, value, *this);
            else if (key == "rotation") {
                Vector3 e;
                FieldCodec<Vector3>::Read(e, value, *this);
                o.rotation = Quaternion::Euler(e);
            }
            Pop();
        });
    }

    void ReadAssets(Node list, int index) {
        detail::Expect(list, *this, Node::Type::Array);
        list.ForEach([&](Node a, std::size_t i) {
            PushIndex(i);
            detail::Expect(a, *this, Node::Type::Object);
            std::string kind, path;
            a.ForEachMember([&](std::string_view key, Node value) {
                PushKey(key);
                if (key == "kind") FieldCodec<std::string>::Read(kind, value, *this);
                else if (key == "path") FieldCodec<std::string>::Read(path, value, *this);
                else Fail("is not a property of an asset entry");
                Pop();
            });
            // The reader is copied under the lock and called after it is released, so a long check
            // holds up no one and a reader may itself use the table. If Fail throws, the guard
            // unlocks.
            SceneFiles::AssetReader reader;
            {
                auto& r = Readers();
                std::lock_guard<std::mutex> lock(r.mutex);
                auto it = r.byKind.find(kind);
                if (it == r.byKind.end()) Fail("\"" + kind + "\" is no kind of scene-data asset");
                reader = it->second;
            }
            std::string problem;
            auto asset = Resources::TryLoad<JsonAsset>(path, problem);
            if (!asset) Fail("names the asset \"" + path + "\", which cannot be loaded: " + problem);
            PlanAsset pa;
            // The reader checks the definition now, while nothing has been created; its exception
            // is reported at this asset entry.
            try {
                pa.checked = reader(asset->data, Resources::root() + "/" + path + ".json");
            } catch (const std::exception& ex) {
                Fail(ex.what());
            }
            pa.ns = ns_;
            pa.where = Where();
            plan_.objects[static_cast<std::size_t>(index)].assets.push_back(std::move(pa));
            Pop();
        });
    }

    void ReadComponent(Node entry, std::size_t i, int index, const Scope& scope, const std::string& path,
                       const std::vector<Override*>& overrides) {
        file = scope.file;
        ns_ = scope.ns;
        objectPath = path;
        component = {};
        PushKey("components");
        PushIndex(i);
        detail::Expect(entry, *this, Node::Type::Object);
        Node typeNode, fields;
        if (!entry.Find("type", typeNode) || typeNode.type() != Node::Type::String) Fail("needs a \"type\"");
        const std::string_view typeName = typeNode.asString();
        // A reference into the cache, so the line below fills it in and later components of this
        // type skip the search.
        const ComponentType*& type = types_[typeName];
        if (!type) type = FindComponentType(typeName);
        if (!type) Fail("\"" + std::string(typeName) + "\" is no known component type");
        PlanComponent pc;
        pc.type = type;
        pc.instance = type->make();
        bool hasFields = false;
        entry.ForEachMember([&](std::string_view key, Node value) {
            PushKey(key);
            if (key == "type") {
            } else if (key == "enabled") {
                FieldCodec<bool>::Read(pc.enabled, value, *this);
            } else if (key == "fields") {
                detail::Expect(value, *this, Node::Type::Object);
                fields = value;
                hasFields = true;
            } else {
                Fail("is not a property of a component");
            }
            Pop();
        });
        // Drops the "components" key and the index; from here errors name the component by its
        // type instead.
        Pop();
        Pop();
        component = typeName;
        // An override of a field replaces the template's value; the outermost override wins.
        std::vector<Override*> mine;
        // This reference survives the field reads below: a template named by a field is checked
        // with a plan of its own and adds no objects to this one.
        PlanObject& o = plan_.objects[static_cast<std::size_t>(index)];
        // An override goes to the first component of its type on the object. This component is not
        // in o.components yet, so finding the same type there means an earlier one came first.
        for (Override* ov : overrides) {
            if (ov->type != typeName || *ov->used) continue;
            bool first = true;
            for (const auto& other : o.components) first = first && other.type != type;
            if (first) mine.push_back(ov);
        }
        // Tells whether an override at position `from` or later sets the field. `mine` runs from
        // inner to outer, so each field is read once, from the outermost source. If the file says
        // 1, the inner override 2 and the outer 3, the file is skipped by from = 0, the inner one
        // by from = 1, and 3 is read. A replaced reference is thus never deferred and need not
        // resolve.
        auto overridden = [&](std::string_view key, std::size_t from) {
            Node ignored;
            for (std::size_t k = from; k < mine.size(); ++k)
                if (mine[k]->fields.Find(key, ignored)) return true;
            return false;
        };
        if (hasFields)
            fields.ForEachMember([&](std::string_view key, Node value) {
                if (overridden(key, 0)) return;
                PushKey(key);
                type->read(*pc.instance, key, value, *this);
                Pop();
            });
        for (std::size_t k = 0; k < mine.size(); ++k) {
            Override* ov = mine[k];
            *ov->used = true;
            // While an override is read, errors must name the place that wrote it and references
            // must resolve in its namespace. The component's own position is put back afterwards.
            const std::string savedFile = file, savedPath = objectPath;
            Namespace* savedNs = ns_;
            file = ov->file;
            objectPath = ov->objectPath;
            if (ov->ns) ns_ = ov->ns;
            PushKey("overrides");
            ov->fields.ForEachMember([&](std::string_view key, Node value) {
                if (overridden(key, k + 1)) return;
                PushKey(key);
                type->read(*pc.instance, key, value, *this);
                Pop();
            });
            Pop();
            file = savedFile;
            objectPath = savedPath;
            ns_ = savedNs;
        }
        component = {};
        o.components.push_back(std::move(pc));
    }

    void ReadInstance(Node entry, Node tmplName, int parent, const Scope& scope, const std::string& parentPath,
                      const std::string& parentRel) {
        PushKey("template");
        detail::Expect(tmplName, *this, Node::Type::String);
        TemplateRef t = LoadTemplate(tmplName.asString());
        Pop();
        // Lists what an instance may set. Components, children and assets come from the template
        // alone; an instance changes component fields through "overrides".
        entry.ForEachMember([&](std::string_view key, Node) {
            static constexpr std::string_view allowed[] = {"template", "name",     "active", "layer", "tag",
                                                           "position", "rotation", "scale",  "overrides"};
            bool ok = false;
            for (auto a : allowed) ok = ok || a == key;
            if (!ok) {
                PushKey(key);
                Fail("is not a property of a template instance");
            }
        });
        const Node& root = t->document().object;
        std::string fileName;
        Node n;
        if (root.Find("name", n) && n.type() == Node::Type::String) fileName = std::string(n.asString());
        else fileName = "Entity";
        // `name` is what the object is called and what outer paths use, while `fileName` is kept
        // for the paths inside the copy.
        std::string name = fileName;
        if (entry.Find("name", n)) {
            PushKey("name");
            FieldCodec<std::string>::Read(name, n, *this);
            Pop();
        }
        const std::string instancePath = JoinPath(parentPath, name);
        const std::string instanceRel = scope.inTemplate ? JoinPath(parentRel, name) : std::string();
        std::vector<Override*> own;
        Node ov;
        objectPath = instancePath;
        if (entry.Find("overrides", ov)) own = FlattenOverrides(ov, scope.ns, scope.file, instancePath);
        // overrides from further out that reach inside this copy
        for (Override* o : scope.overrides) {
            if (!scope.inTemplate) break;
            if (o->relPath == instanceRel) {
                own.push_back(o);
            } else if (o->relPath.size() > instanceRel.size() && o->relPath.compare(0, instanceRel.size(), instanceRel) == 0 &&
                       o->relPath[instanceRel.size()] == '/') {
                // An override reaching deeper is copied with the instance's part cut off: at the
                // instance "Arm", "Arm/Hand" becomes "Hand". The test for '/' keeps "Armor/Hand"
                // from matching "Arm". The copy shares the `used` flag, and the original keeps its
                // path.
                overrideStore_.push_back(std::make_unique<Override>(*o));
                overrideStore_.back()->relPath = o->relPath.substr(instanceRel.size() + 1);
                own.push_back(overrideStore_.back().get());
            }
        }
        // Each outer namespace gets the copy's objects too, under a prefix extended by this
        // instance. If a scene's "Car" holds an instance "Wheel" with a child "Bolt", the scene
        // can name "Car/Wheel/Bolt".
        std::vector<Mirror> mirrors;
        for (const auto& m : scope.mirrors)
            mirrors.push_back({m.ns, instanceRel.empty() ? m.prefix : JoinPath(m.prefix, instanceRel)});
        mirrors.push_back({scope.ns, instancePath});
        ReadCopy(*t, &entry, parent, scope, name, fileName, own, std::move(mirrors));
    }

    void ReadCopy(const SceneTemplate& t, const Node* entry, int parent, const Scope& outer, std::string name,
                     std::string fileName, const std::vector<Override*>& overrides, std::vector<Mirror> mirrors = {}) {
        // Without this test a template that contains itself, directly or through another, would be
        // expanded without end. The stack holds the copies open at this moment, so using one
        // template twice side by side is fine.
        for (const auto& open : stack_)
            if (open == t.name()) Fail("the template \"" + t.name() + "\" includes itself");
        stack_.push_back(t.name());
        Namespace* ns = &plan_.namespaces.emplace_back();
        for (Override* o : overrides)
            if (!o->ns) o->ns = ns;  // overrides from code resolve inside the copy
        Scope scope{ns, t.file(), std::move(mirrors), overrides, true};
        const Node& root = t.document().object;
        if (fileName.empty()) {
            Node n;
            fileName = root.Find("name", n) && n.type() == Node::Type::String ? std::string(n.asString()) : "Entity";
        }
        if (name.empty()) name = fileName;
        (void)outer;
        // Both parent paths start empty, since paths in the copy's namespace begin at the
        // template's root even when the copy hangs under another object.
        ReadObject(root, fileName, name, parent, scope, "", "", entry);
        // Only now has the whole copy been read, nested ones included, so a flag still false means
        // the override's path or type was not met.
        for (Override* o : overrides)
            if (!*o->used)
                throw SceneDataError(o->file + ": object \"" + o->objectPath + "\", component \"" + std::string(o->type) +
                                     "\": the template \"" + t.name() + "\" has no such object or component");
        stack_.pop_back();
    }

    Plan& plan_;
    // Type names as the file spells them (valid while it is loaded), looked up once each.
    std::unordered_map<std::string_view, const ComponentType*> types_;
    // The namespace for references deferred now; it changes together with `file`.
    Namespace* ns_ = nullptr;
    std::vector<std::string> stack_;
    // Owns the overrides by pointer, so the Override* in scopes stay good as more are added, for
    // as long as the loader lives.
    std::vector<std::unique_ptr<Override>> overrideStore_;
};

// Templates of an engine, each read and checked once.
class TemplateCache {
public:
    struct Entry {
        std::shared_ptr<SceneTemplate> tmpl;
        bool checked = false;
    };
    std::map<std::string, Entry, std::less<>> entries;
};

// Reads a template file, which has the form of a scene file but holds exactly one object, and
// keeps that object's node for the copies.
std::shared_ptr<SceneTemplate> ParseTemplate(const std::string& name) {
    const std::string file = Application::contentPath() + "/templates/" + name + ".json";
    auto t = ParseFile(name, file);
    auto& doc = SceneFileAccess::Doc(*t);
    Node root = detail::MakeNode(&doc.root);
    Node list;
    if (root.type() != Node::Type::Object || !root.Find("objects", list) || list.type() != Node::Type::Array ||
        list.size() != 1)
        throw SceneDataError(file + ": a template file holds \"objects\" with exactly one object");
    list.ForEach([&](Node n, std::size_t) { doc.object = n; });
    if (doc.object.type() != Node::Type::Object) throw SceneDataError(file + ": the template's object must be an object");
    return t;
}

TemplateRef LoadTemplateChecked(std::string_view name);

TemplateRef Loader::LoadTemplate(std::string_view name) {
    try {
        TemplateRef t = LoadTemplateChecked(name);
        // Keeps the template's document alive for as long as the plan holds nodes and text from
        // it, even if the cache drops the template.
        plan_.templates.push_back(t);
        return t;
    } catch (const SceneDataError& ex) {
        // Adds the position that named the template, so an error in a nested template shows the
        // chain of names leading to it.
        Fail("names the template \"" + std::string(name) + "\", which cannot be used: " + ex.what());
    }
}

// Throws SceneDataError. A template that names itself (in a field) is returned while its own check
// is still running; the check in progress covers it.
TemplateRef LoadTemplateChecked(std::string_view name) {
    auto& cache = Engine::Current().Service<TemplateCache>();
    // Comes before the name tests, as only names that passed them get into the cache.
    if (auto it = cache.entries.find(name); it != cache.entries.end()) return it->second.tmpl;
    // The name becomes part of a file path. '/' is accepted, so "props/lamp" is read from
    // templates/props/lamp.json.
    for (char c : name)
        if (c == '\\' || c == '\0') throw SceneDataError("a template name may not hold \"\\\"");
    if (name.empty() || name.find("..") != std::string_view::npos)
        throw SceneDataError("\"" + std::string(name) + "\" is no template name");
    auto t = ParseTemplate(std::string(name));
    // Entered before the check runs, so a template that names itself finds this entry instead of
    // being parsed again without end.
    auto& entry = cache.entries[std::string(name)];
    entry.tmpl = t;
    try {
        // A trial copy: it reads every field and resolves every reference, and the plan is then
        // thrown away without a Commit.
        Plan plan;
        Loader loader(plan);
        loader.ReadCodeInstance(*t, Node{}, false);
        loader.ResolveReferences();
    } catch (...) {
        // A template that failed is forgotten, so the next request reads its file again.
        cache.entries.erase(std::string(name));
        throw;
    }
    cache.entries[std::string(name)].checked = true;
    return t;
}

// Makes the planned objects; a reader of an asset that fails takes every made object down again.
Entity* Commit(Plan& plan, Transform* parent) {
    Entity* first = nullptr;
    try {
        for (auto& o : plan.objects) {
            Entity* e = Entity::Create(o.name);
            o.created = e;
            if (!first) first = e;
            if (!o.active) e->SetActive(false);
            // The parent stands earlier in the plan, so its entity exists already. Objects at the
            // top of the plan go under `parent`, if there is one.
            Transform* p = o.parent >= 0 ? plan.objects[static_cast<std::size_t>(o.parent)].created->transform() : parent;
            if (p) e->transform()->SetParent(p, false);
            e->SetLayer(o.layer);
            e->SetTag(o.tag);
            Transform* t = e->transform();
            // Set after SetParent, so the local values from the file are what the transform ends
            // up with.
            t->SetLocalPosition(o.position);
            t->SetLocalRotation(o.rotation);
            t->SetLocalScale(o.scale);
            for (auto& c : o.components) {
                Component* made = c.type->attach(*e, std::move(c.instance));
                if (!c.enabled) made->SetEnabled(false);
            }
        }
        // after every object, so that a definition may name any of them
        for (auto& o : plan.objects)
            for (auto& a : o.assets) {
                // Serves the paths the reader listed in `references`, through the targets found
                // earlier; other paths give null.
                auto find = [&](std::string_view path) -> Entity* {
                    for (std::size_t k = 0; k < a.checked.references.size(); ++k)
                        if (a.checked.references[k].first == path)
                            return plan.objects[static_cast<std::size_t>(a.targets[k])].created;
                    return nullptr;
                };
                try {
                    a.checked.add(*o.created, find);
                } catch (const std::exception& ex) {
                    throw SceneDataError(a.where + ": " + ex.what());
                }
            }
        // Done last, when every target has its entity. The slots lie in memory the planned
        // components brought along, so attaching them does not invalidate these pointers.
        for (auto& r : plan.refs) r.kind->assign(r.slot, plan.objects[static_cast<std::size_t>(r.target)].created);
    } catch (...) {
        // Objects with a plan parent sit below another one in the list, so only the top ones are
        // destroyed, last made first. A null `created` marks those not reached before the failure.
        for (auto it = plan.objects.rbegin(); it != plan.objects.rend(); ++it)
            if (it->created && it->parent < 0) Object::DestroyImmediate(it->created);
        throw;
    }
    return first;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string SceneFiles::PathOf(std::string_view sceneName) {
    return Application::contentPath() + "/scenes/" + std::string(sceneName) + ".json";
}

// The logging form of LoadTemplateChecked: bad data gives an error line and null. The loader uses
// the throwing one, because it has to stop reading and add its position.
TemplateRef SceneFiles::LoadTemplate(std::string_view name) {
    try {
        return LoadTemplateChecked(name);
    } catch (const SceneDataError& ex) {
        Log::Error(std::string("Template \"") + std::string(name) + "\": " + ex.what());
        return nullptr;
    }
}

// Registering a kind again replaces its reader; assets checked earlier keep their results.
void SceneFiles::RegisterAssetReader(std::string kind, AssetReader reader) {
    auto& r = Readers();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.byKind[std::move(kind)] = std::move(reader);
}

// `overrides` is empty or JSON of the form path -> component type -> fields, with "" as the path
// of the root. Bad data is logged and gives null, with nothing left behind.
Entity* Clone(const TemplateRef& original, Transform* parent, std::string_view overrides) {
    if (!original) {
        Log::Error("Clone: the template is none");
        return nullptr;
    }
    try {
        Plan plan;
        Loader loader(plan);
        // Parser, text and root must live until the references are resolved, as overrides and
        // deferred paths point into them.
        simdjson::dom::parser parser;
        simdjson::padded_string text(overrides);
        simdjson::dom::element root;
        bool has = !overrides.empty();
        if (has && parser.parse(text).get(root) != simdjson::SUCCESS)
            throw SceneDataError("(code): the overrides are not valid JSON");
        loader.ReadCodeInstance(*original, has ? detail::MakeNode(&root) : Node{}, has);
        loader.ResolveReferences();
        // Opened once all data has been checked. The new components wake when it closes, after
        // Commit has returned, and so find their references set.
        BuildScope scope;
        return Commit(plan, parent);
    } catch (const SceneDataError& ex) {
        Log::Error(std::string("Clone of template \"") + original->name() + "\": " + ex.what());
        return nullptr;
    }
}

namespace detail {

// `file` keeps the parsed scene alive beside the plan, whose references hold views into it.
struct PreparedScene {
    Plan plan;
    std::shared_ptr<SceneTemplate> file;
};

// Null means the scene has no file; a file with bad data throws SceneDataError instead, so a
// caller can tell the two apart. No entity is made here.
std::shared_ptr<PreparedScene> PrepareSceneFile(std::string_view sceneName) {
    const std::string path = SceneFiles::PathOf(sceneName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return nullptr;
    auto prepared = std::make_shared<PreparedScene>();
    prepared->file = ParseFile(std::string(sceneName), path);
    Loader loader(prepared->plan);
    loader.ReadScene(*prepared->file);
    loader.ResolveReferences();
    return prepared;
}

// Unlike Clone this opens no BuildScope, so the caller has to hold one. Call it once for each
// prepared scene; a failure throws after the made objects are destroyed.
void CommitPreparedScene(PreparedScene& prepared) { Commit(prepared.plan, nullptr); }

}  // namespace detail

}  // namespace engine
