/*
 * Matches control paths such as "<Gamepad>/leftStick/x" against devices and controls, and turns
 * them into text for display. Parse splits a path into a device selector and name segments. For
 * matching, the selector is tested against the device, then the segments are compared with the
 * control's chain of ancestors; the search takes a direct tree lookup when the path has no
 * wildcard or usage. Text that does not parse matches nothing and is displayed unchanged. The only
 * state kept between calls is a set of prototype devices used for display names.
 */
#include "engine/input/control_path.hpp"

#include <memory>
#include <optional>

#include "engine/input/devices.hpp"
#include "engine/input/input_system.hpp"

namespace engine {

namespace {

enum class DeviceSelector { Layout, Name, Any };

// `device` stays empty for Any. No segments means the path names a whole device.
struct ParsedPath {
    DeviceSelector selector = DeviceSelector::Any;
    std::string device;
    std::vector<std::string> segments;
};

// Accepts "<Layout>", "/name" and "*", each optionally followed by "/segment" parts.
// "<Gamepad>/leftStick/x" gives Layout, "Gamepad" and the segments leftStick and x. "<>", "/" and
// text with any other first character give nullopt.
std::optional<ParsedPath> Parse(std::string_view path) {
    ParsedPath p;
    std::string_view rest;
    if (path.empty()) return std::nullopt;
    if (path[0] == '<') {
        std::size_t close = path.find('>');
        if (close == std::string_view::npos || close == 1) return std::nullopt;
        p.selector = DeviceSelector::Layout;
        p.device = std::string(path.substr(1, close - 1));
        rest = path.substr(close + 1);
    } else if (path[0] == '*') {
        p.selector = DeviceSelector::Any;
        rest = path.substr(1);
    } else if (path[0] == '/') {
        std::size_t slash = path.find('/', 1);
        p.selector = DeviceSelector::Name;
        p.device = std::string(path.substr(1, slash == std::string_view::npos ? std::string_view::npos : slash - 1));
        if (p.device.empty()) return std::nullopt;
        // The rest keeps its leading slash, as in the other two forms. For "/Mouse/leftButton" the
        // slash is at 6, the device is the 5 characters "Mouse" and the rest is "/leftButton".
        rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash);
    } else {
        return std::nullopt;
    }
    if (!rest.empty()) {
        if (rest[0] != '/') return std::nullopt;
        rest.remove_prefix(1);
        while (true) {
            std::size_t slash = rest.find('/');
            std::string_view seg = rest.substr(0, slash);
            // Refuses doubled and trailing slashes: "<Keyboard>/" leaves an empty rest and so an
            // empty segment.
            if (seg.empty()) return std::nullopt;
            p.segments.emplace_back(seg);
            if (slash == std::string_view::npos) break;
            rest = rest.substr(slash + 1);
        }
    }
    return p;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Glob with '*' only, without regard to case.
bool Glob(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return text.empty();
    if (pattern[0] == '*') {
        // Tries each tail of the text, including the empty one, so "left*" also matches "left".
        // For "*Button" and "leftButton" the match comes at i = 4.
        for (std::size_t i = 0; i <= text.size(); ++i)
            if (Glob(pattern.substr(1), text.substr(i))) return true;
        return false;
    }
    return !text.empty() && Lower(pattern[0]) == Lower(text[0]) && Glob(pattern.substr(1), text.substr(1));
}

// "{}" is too short to hold a usage and is treated as an ordinary name.
bool IsUsage(std::string_view seg) { return seg.size() > 2 && seg.front() == '{' && seg.back() == '}'; }

bool HasUsage(const InputControl& c, std::string_view usage) {
    for (const std::string& u : c.usages())
        if (InputSystem::NamesEqual(u, usage)) return true;
    return false;
}

bool DeviceMatches(const ParsedPath& p, const InputDevice& d) {
    switch (p.selector) {
        case DeviceSelector::Any: return true;
        case DeviceSelector::Layout: return d.IsA(p.device);
        case DeviceSelector::Name: return InputSystem::NamesEqual(d.name(), p.device);
    }
    return false;
}

// The chain of controls from the top level down to c.
std::vector<const InputControl*> Chain(const InputControl& c) {
    std::vector<const InputControl*> chain;
    // Inserted at the front because MatchChain reads segments and controls in the same direction,
    // outermost first.
    for (const InputControl* x = &c; x; x = x->parent()) chain.insert(chain.begin(), x);
    return chain;
}

bool SegmentMatches(std::string_view seg, const InputControl& c) {
    if (IsUsage(seg)) return HasUsage(c, seg.substr(1, seg.size() - 2));
    return Glob(seg, c.name());
}

// Full: the segments name exactly this control. A usage segment stands for any depth.
bool MatchChain(const std::vector<std::string>& segs, std::size_t si, const std::vector<const InputControl*>& chain,
                std::size_t ci, bool prefix) {
    // With the segments used up, an exact match needs the chain used up too. "<Gamepad>/leftStick"
    // against leftStick/x stops at ci = 1 of 2: no exact match, but a prefix match.
    if (si == segs.size()) return prefix ? true : ci == chain.size();
    if (ci == chain.size()) return false;
    const std::string& seg = segs[si];
    if (IsUsage(seg)) {
        // A usage may skip levels of the chain. If the remaining segments fail after one hit, the
        // next deeper control is tried.
        for (std::size_t k = ci; k < chain.size(); ++k)
            if (SegmentMatches(seg, *chain[k]) && MatchChain(segs, si + 1, chain, k + 1, prefix)) return true;
        return false;
    }
    return SegmentMatches(seg, *chain[ci]) && MatchChain(segs, si + 1, chain, ci + 1, prefix);
}

bool MatchesImpl(std::string_view path, const InputControl& control, bool prefix) {
    auto p = Parse(path);
    if (!p || !DeviceMatches(*p, control.device())) return false;
    return MatchChain(p->segments, 0, Chain(control), 0, prefix);
}

// Devices never added, whose trees give the names of controls of devices not plugged in.
const InputDevice* Prototype(std::string_view layout) {
    // Built on first use and kept until the program ends, so returned pointers to them stay valid.
    // The order matters: the Pointer case below takes the entry at index 1, the mouse.
    static const std::unique_ptr<InputDevice> protos[] = {
        std::make_unique<Keyboard>(), std::make_unique<Mouse>(), std::make_unique<Touchscreen>(),
        std::make_unique<Gamepad>(), std::make_unique<VirtualMouse>()};
    for (const auto& d : protos)
        if (InputSystem::NamesEqual(d->layout(), layout)) return d.get();
    for (InputDevice* d : InputSystem::devices())
        if (InputSystem::NamesEqual(d->layout(), layout)) return d;
    if (InputSystem::NamesEqual(layout, "Pointer")) return protos[1].get();
    return nullptr;
}

}  // namespace

bool InputControlPath::Matches(std::string_view path, const InputControl& control) {
    return MatchesImpl(path, control, false);
}

bool InputControlPath::MatchesPrefix(std::string_view path, const InputControl& control) {
    return MatchesImpl(path, control, true);
}

bool InputControlPath::MatchesDevice(std::string_view path, const InputDevice& device) {
    auto p = Parse(path);
    // A path that goes on to a control is refused, so "<Gamepad>" can match a device but
    // "<Gamepad>/leftStick" cannot.
    return p && p->segments.empty() && DeviceMatches(*p, device);
}

std::vector<InputControl*> InputControlPath::FindControls(std::string_view path,
                                                          const std::vector<InputDevice*>& devices) {
    std::vector<InputControl*> out;
    auto p = Parse(path);
    // A bare device path yields no controls rather than all of them.
    if (!p || p->segments.empty()) return out;
    for (InputDevice* d : devices) {
        if (!DeviceMatches(*p, *d)) continue;
        // Plain names walk the tree directly; wildcards and usages scan it.
        bool plain = true;
        for (const std::string& s : p->segments)
            if (IsUsage(s) || s.find('*') != std::string::npos) plain = false;
        if (plain) {
            std::string rel;
            for (const std::string& s : p->segments) rel += (rel.empty() ? "" : "/") + s;
            // Gives at most one control per device; a device lacking the control is passed over.
            if (InputControl* c = d->TryGetChildControl(rel)) out.push_back(c);
            continue;
        }
        for (InputControl* c : d->allControls())
            if (MatchChain(p->segments, 0, Chain(*c), 0, false)) out.push_back(c);
    }
    return out;
}

std::string InputControlPath::GenericPath(const InputControl& control) {
    // Names the layout instead of the particular device, in the form Parse reads as a Layout
    // selector.
    return "<" + control.device().baseLayout() + ">/" + control.relativePath();
}

std::string InputControlPath::ToHumanReadableString(std::string_view path, HumanReadableStringOptions options) {
    auto p = Parse(path);
    if (!p) return std::string(path);
    bool shortNames = (static_cast<int>(options) & static_cast<int>(HumanReadableStringOptions::UseShortNames)) != 0;
    bool omitDevice = (static_cast<int>(options) & static_cast<int>(HumanReadableStringOptions::OmitDevice)) != 0;

    const InputDevice* proto = nullptr;
    std::string deviceName;
    if (p->selector == DeviceSelector::Layout) {
        proto = Prototype(p->device);
        // The display name is used only if the prototype has the very layout asked for.
        // "<Pointer>" borrows the mouse's tree for control names but is still shown as "Pointer".
        deviceName = proto && InputSystem::NamesEqual(proto->layout(), p->device) ? proto->displayName() : p->device;
    } else if (p->selector == DeviceSelector::Name) {
        if (InputDevice* d = InputSystem::GetDevice(p->device)) {
            proto = d;
            deviceName = d->displayName();
        } else {
            deviceName = p->device;
        }
    }

    std::string name;
    // A null level means there is no tree to look in, and the segments are then shown as written.
    const std::vector<InputControl*>* level = proto ? &proto->children() : nullptr;
    for (const std::string& seg : p->segments) {
        const InputControl* found = nullptr;
        if (level)
            for (const InputControl* c : *level)
                if (InputSystem::NamesEqual(c->name(), seg)) { found = c; break; }
        std::string part;
        if (found) {
            part = shortNames ? found->shortDisplayName() : found->displayName();
            level = &found->children();
        } else {
            part = IsUsage(seg) ? seg.substr(1, seg.size() - 2) : seg;
            // Below an unknown segment nothing can be looked up, so later segments are shown as
            // written too.
            level = nullptr;
        }
        name += (name.empty() ? "" : " ") + part;
    }
    // A path without segments shows its device even with OmitDevice, as there is nothing else to
    // show.
    if (name.empty()) return deviceName;
    if (omitDevice || deviceName.empty()) return name;
    return name + " [" + deviceName + "]";
}

}  // namespace engine
