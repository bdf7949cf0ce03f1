// The action description loader and the binding-override text.

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/application.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/input/actions.hpp"
#include "engine/input/input_system.hpp"

namespace engine {

namespace {

using json = nlohmann::json;

// Wraps every member lookup of the loader, so that a missing or mistyped member ends in an
// InputDescriptionError carrying the source and the full field path. It also remembers the ids
// seen so far, which is why one Reader must serve the whole description. The source is held as a
// view, so its text has to outlive the Reader.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    // Builds "source: field: what", for example "a.json: description.maps[0].name: missing". Since
    // it never returns, callers need no fallback value after it; FromJson relies on this where
    // `type` is only assigned in the branches that go on.
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw InputDescriptionError(std::string(source_) + ": " + field + ": " + what);
    }
    const json& Member(const json& obj, const std::string& field, const char* key) const {
        auto it = obj.find(key);
        if (it == obj.end()) Fail(field + "." + key, "missing");
        return *it;
    }
    // An absent optional member comes back as an empty string, so callers cannot tell absent from
    // "". A present member must be a string even when optional; null is refused. `nonEmpty` is
    // checked only on a present member, so it is paired with `required`.
    std::string String(const json& obj, const std::string& field, const char* key, bool required,
                       bool nonEmpty = false) const {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail(field + "." + key, "missing");
            return {};
        }
        if (!it->is_string()) Fail(field + "." + key, "expected a string");
        std::string s = it->get<std::string>();
        if (nonEmpty && s.empty()) Fail(field + "." + key, "must not be empty");
        return s;
    }
    // Only JSON true and false are accepted; 0, 1 or "true" fail instead of being converted.
    bool Bool(const json& obj, const std::string& field, const char* key, bool def) const {
        auto it = obj.find(key);
        if (it == obj.end()) return def;
        if (!it->is_boolean()) Fail(field + "." + key, "expected true or false");
        return it->get<bool>();
    }
    const json& Array(const json& obj, const std::string& field, const char* key, bool required) const {
        // Static because the function returns a reference: an absent optional list has to refer to
        // something that outlives the call. Callers then loop zero times with no special case.
        static const json empty = json::array();
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail(field + "." + key, "missing");
            return empty;
        }
        if (!it->is_array()) Fail(field + "." + key, "expected a list");
        return *it;
    }
    // Has to run before members of the value are looked up. A lookup on a non-object simply finds
    // nothing, so without this check a list in place of a map would be reported as a missing
    // "name".
    void Object(const json& v, const std::string& field) const {
        if (!v.is_object()) Fail(field, "expected an object");
    }
    // Maps, actions, bindings and composite parts share this one set, so an id may not repeat even
    // between different kinds. Override loading takes the first binding with a matching id, so a
    // repeated binding id would leave the later one out of reach.
    void UniqueId(const std::string& id, const std::string& field) {
        if (!ids_.insert(id).second) Fail(field, "the id \"" + id + "\" is used twice");
    }

private:
    std::string_view source_;
    std::set<std::string> ids_;
};

// Field paths grow level by level: "description" with "maps" and 0 gives "description.maps[0]",
// which in turn is the base for ".actions[2]".
std::string Index(const std::string& base, const char* key, std::size_t i) {
    return base + "." + key + "[" + std::to_string(i) + "]";
}

// Any kind other than OneModifier is taken as directional, so a new composite kind needs its own
// case here as well as in the kind check of FromJson. Part names are compared exactly: "Up" is
// refused.
bool ValidPart(std::string_view kind, std::string_view part) {
    if (InputSystem::NamesEqual(kind, "OneModifier")) return part == "modifier" || part == "binding";
    return part == "up" || part == "down" || part == "left" || part == "right";
}

}  // namespace

// Walks the description top down, maps then actions then bindings then parts, and adds each object
// to the asset as soon as its own fields are checked. The first fault throws; the half-built asset
// is then destroyed with its unique_ptr, so a caller gets a whole asset or none.
std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, std::string_view source) {
    Reader r(source);
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // Turns the library's exception into InputDescriptionError, so callers have one type to
        // catch for bad text and bad fields alike.
        r.Fail("(text)", std::string("not valid JSON: ") + e.what());
    }
    const std::string root = "description";
    r.Object(doc, root);
    auto asset = std::make_unique<InputActionAsset>(r.String(doc, root, "name", true, true));

    const json& maps = r.Array(doc, root, "maps", true);
    for (std::size_t mi = 0; mi < maps.size(); ++mi) {
        const std::string mf = Index(root, "maps", mi);
        const json& m = maps[mi];
        r.Object(m, mf);
        std::string mapName = r.String(m, mf, "name", true, true);
        // Checked before AddActionMap, because afterwards the lookup would find the map just
        // added.
        if (asset->FindActionMap(mapName)) r.Fail(mf + ".name", "the map \"" + mapName + "\" is defined twice");
        std::string mapId = r.String(m, mf, "id", true, true);
        r.UniqueId(mapId, mf + ".id");
        // The reference stays good while further maps are added, since the asset keeps its maps
        // behind unique_ptr. The same holds for the action below.
        InputActionMap& map = asset->AddActionMap(mapName, mapId);

        const json& actions = r.Array(m, mf, "actions", true);
        for (std::size_t ai = 0; ai < actions.size(); ++ai) {
            const std::string af = Index(mf, "actions", ai);
            const json& a = actions[ai];
            r.Object(a, af);
            std::string name = r.String(a, af, "name", true, true);
            if (map.FindAction(name)) r.Fail(af + ".name", "the action \"" + name + "\" is defined twice");
            std::string id = r.String(a, af, "id", true, true);
            r.UniqueId(id, af + ".id");
            std::string typeText = r.String(a, af, "type", true);
            InputActionType type;
            if (typeText == "Value") type = InputActionType::Value;
            else if (typeText == "Button") type = InputActionType::Button;
            else if (typeText == "PassThrough") type = InputActionType::PassThrough;
            else r.Fail(af + ".type", "\"" + typeText + "\" is not Value, Button or PassThrough");
            std::string control = r.String(a, af, "expectedControlType", false);
            // The empty string is in the set because expectedControlType is optional and reads as
            // "" when absent.
            static const std::set<std::string> controls = {"", "Button", "Axis", "Vector2", "Vector3", "Quaternion"};
            if (!controls.count(control)) r.Fail(af + ".expectedControlType", "unknown control type \"" + control + "\"");
            bool check = r.Bool(a, af, "initialStateCheck", false);
            std::string interactions = r.String(a, af, "interactions", false);
            // Tests only the beginning, so a "Press" followed by parameters passes while "Hold" is
            // refused. The interactions of bindings and parts are taken over without such a check.
            if (!interactions.empty() && interactions.rfind("Press", 0) != 0)
                r.Fail(af + ".interactions", "unknown interaction \"" + interactions + "\"");
            InputAction& action = map.AddAction(name, id, type, control, check, interactions);

            const json& bindings = r.Array(a, af, "bindings", false);
            for (std::size_t bi = 0; bi < bindings.size(); ++bi) {
                const std::string bf = Index(af, "bindings", bi);
                const json& b = bindings[bi];
                r.Object(b, bf);
                InputBinding binding;
                binding.id = r.String(b, bf, "id", true, true);
                r.UniqueId(binding.id, bf + ".id");
                binding.name = r.String(b, bf, "name", false);
                binding.groups = r.String(b, bf, "groups", false);
                binding.interactions = r.String(b, bf, "interactions", false);
                binding.processors = r.String(b, bf, "processors", false);
                // The presence of "composite" decides the shape of the entry: with it, "parts" is
                // required and "path" is not read; without it, "path" is required.
                if (b.contains("composite")) {
                    std::string kind = r.String(b, bf, "composite", true);
                    if (kind != "Dpad" && kind != "2DVector" && kind != "OneModifier")
                        r.Fail(bf + ".composite", "\"" + kind + "\" is not Dpad, 2DVector or OneModifier");
                    // A composite has no control of its own, so its path field carries the kind.
                    binding.path = kind;
                    binding.isComposite = true;
                    // The header must go in before its parts. Bindings form one flat list in which
                    // parts belong to the composite they follow, so a Dpad with four parts takes
                    // five consecutive indices.
                    action.AddBinding(binding);
                    const json& parts = r.Array(b, bf, "parts", true);
                    if (parts.empty()) r.Fail(bf + ".parts", "a composite needs parts");
                    for (std::size_t pi = 0; pi < parts.size(); ++pi) {
                        const std::string pf = Index(bf, "parts", pi);
                        const json& p = parts[pi];
                        r.Object(p, pf);
                        InputBinding part;
                        part.id = r.String(p, pf, "id", true, true);
                        r.UniqueId(part.id, pf + ".id");
                        part.name = r.String(p, pf, "name", true, true);
                        if (!ValidPart(kind, part.name))
                            r.Fail(pf + ".name", "\"" + part.name + "\" is not a part of a " + kind + " composite");
                        part.path = r.String(p, pf, "path", true, true);
                        part.groups = r.String(p, pf, "groups", false);
                        part.interactions = r.String(p, pf, "interactions", false);
                        part.processors = r.String(p, pf, "processors", false);
                        // This flag sets a part apart from an ordinary binding in the flat list;
                        // both hold a control path.
                        part.isPartOfComposite = true;
                        action.AddBinding(part);
                    }
                } else {
                    binding.path = r.String(b, bf, "path", true, true);
                    action.AddBinding(binding);
                }
            }
        }
    }

    const json& schemes = r.Array(doc, root, "controlSchemes", false);
    for (std::size_t si = 0; si < schemes.size(); ++si) {
        const std::string sf = Index(root, "controlSchemes", si);
        const json& s = schemes[si];
        r.Object(s, sf);
        InputControlScheme scheme;
        scheme.name = r.String(s, sf, "name", true, true);
        if (asset->FindControlScheme(scheme.name)) r.Fail(sf + ".name", "the scheme \"" + scheme.name + "\" is defined twice");
        scheme.bindingGroup = r.String(s, sf, "bindingGroup", false);
        // A scheme without a group, or with an empty one, uses its own name as the group, so its
        // bindings can list the scheme name in "groups".
        if (scheme.bindingGroup.empty()) scheme.bindingGroup = scheme.name;
        // The list must be present but may be empty, which gives a scheme without device
        // requirements.
        const json& devices = r.Array(s, sf, "devices", true);
        for (std::size_t di = 0; di < devices.size(); ++di) {
            const std::string df = Index(sf, "devices", di);
            r.Object(devices[di], df);
            InputDeviceRequirement req;
            req.controlPath = r.String(devices[di], df, "path", true, true);
            req.isOptional = r.Bool(devices[di], df, "optional", false);
            scheme.deviceRequirements.push_back(std::move(req));
        }
        asset->AddControlScheme(std::move(scheme));
    }
    return asset;
}

std::unique_ptr<InputActionAsset> InputActionAsset::LoadFromFile(const std::string& filePath) {
    FileContents file = File::Read(filePath);
    // A failed read is reported with the same exception type as a bad description, so callers
    // handle both in one place.
    if (!file.ok()) throw InputDescriptionError(file.error);
    return FromJson(file.text(), filePath);
}

std::unique_ptr<InputActionAsset> InputActionAsset::LoadDescription(std::string_view name) {
    return LoadFromFile(Application::contentPath() + "/input/" + std::string(name) + ".json");
}

// ---------------------------------------------------------------------------------------------
std::string InputActionAsset::SaveBindingOverridesAsJson() const {
    // Parts of composites are bindings in the same list, so each overridden part gets an entry of
    // its own. With no overrides the result is {"bindings":[]}, which on loading with
    // `removeExisting` clears the overrides.
    json list = json::array();
    for (const auto& m : maps_)
        for (const auto& a : m->actions())
            for (const InputBinding& b : a->bindings()) {
                if (!b.hasOverrides()) continue;
                // Loading finds the binding by "id" alone and never reads "action", so renaming an
                // action does not lose saved overrides, whereas changing a binding's id does.
                list.push_back(json{{"action", a->fullName()},
                                    {"id", b.id},
                                    {"path", b.effectivePath()},
                                    {"interactions", b.overrideInteractions ? *b.overrideInteractions : std::string()},
                                    {"processors", b.overrideProcessors ? *b.overrideProcessors : std::string()}});
            }
    return json{{"bindings", list}}.dump();
}

void InputActionAsset::LoadBindingOverridesFromJson(std::string_view text, bool removeExisting) {
    const std::string prefix = "Input: binding overrides of \"" + name_ + "\": ";
    // Whitespace alone counts as empty too: the search finds no other character. This has to come
    // before parsing, which would treat such text as malformed.
    bool blank = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (blank) {
        if (removeExisting) RemoveAllBindingOverrides();
        return;
    }
    // The last argument turns exceptions off; malformed text yields a discarded value, tested
    // next.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        Log::Warning(prefix + "the text is not valid JSON; ignored");
        return;
    }
    if (!doc.is_object()) {
        Log::Warning(prefix + "the text is not an object; ignored");
        return;
    }
    auto list = doc.find("bindings");
    // The last check that can refuse the whole text. All of them stand before the removal below,
    // so refused text leaves the present overrides as they were.
    if (list != doc.end() && !list->is_array()) {
        Log::Warning(prefix + "\"bindings\" is not a list; ignored");
        return;
    }

    if (removeExisting) RemoveAllBindingOverrides();
    // An object without "bindings" is valid and means no entries, so the removal above still
    // applies.
    if (list == doc.end()) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        const std::string where = "entry " + std::to_string(i);
        if (!e.is_object()) {
            Log::Warning(prefix + where + " is not an object; skipped");
            continue;
        }
        // Returns false only for a value of the wrong type. Absent and null both succeed and leave
        // `out` unset, which later means no override for that field.
        auto str = [&](const char* key, std::optional<std::string>& out) {
            auto it = e.find(key);
            if (it == e.end() || it->is_null()) return true;
            if (!it->is_string()) return false;
            out = it->get<std::string>();
            return true;
        };
        std::optional<std::string> id, path, interactions, processors;
        if (!str("id", id) || !str("path", path) || !str("interactions", interactions) ||
            !str("processors", processors)) {
            Log::Warning(prefix + where + " has a member that is not text; skipped");
            continue;
        }
        if (!id || id->empty()) {
            Log::Warning(prefix + where + " has no id; skipped");
            continue;
        }
        InputAction* owner = nullptr;
        int index = -1;
        // The inner break leaves only the loop over actions, hence the second test of `owner`.
        // When an owner is found, `index` is its match, since the search stops at once.
        for (const auto& m : maps_) {
            for (const auto& a : m->actions())
                if ((index = a->BindingIndexById(*id)) >= 0) { owner = a.get(); break; }
            if (owner) break;
        }
        if (!owner) {
            Log::Warning(prefix + where + " names no binding (id \"" + *id + "\"); skipped");
            continue;
        }
        // All three fields are replaced together. Even with `removeExisting` false, an entry
        // without "path" drops an earlier path override of that binding, and of two entries with
        // the same id the later one wins.
        InputBinding& b = owner->MutableBinding(index);
        b.overridePath = path;
        b.overrideInteractions = interactions;
        b.overrideProcessors = processors;
        // An entry with nothing but an id becomes an override with an empty path. An empty path
        // does not parse, so it finds no control: the binding counts as overridden and is unbound.
        if (!b.overridePath && !b.overrideInteractions && !b.overrideProcessors) b.overridePath = std::string();
    }
    // The fields were written straight through MutableBinding, which tells nobody, so the change
    // is announced here, once for all entries.
    Invalidate();
}

}  // namespace engine
