// Internal structures shared by the loader and the runtime. Not part of the public interface.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ink/value.hpp"

namespace ink::detail {

struct Pointer {
    int32_t container = -1;
    int32_t index = 0;
    bool isNull() const { return container < 0; }
    friend bool operator==(const Pointer&, const Pointer&) = default;
};

enum class NK : uint8_t {
    Container, Str, Void, Int, Float, Bool, DivTarget, VarPtr, ListLit, Cmd, Native, Divert,
    VarRef, ReadCount, Assign, ChoicePt, TagLit, Glue,
};

enum class Cmd : uint8_t {
    EvalStart, EvalOutput, EvalEnd, Duplicate, PopEvaluatedValue, PopFunction, PopTunnel, BeginString,
    EndString, NoOp, ChoiceCount, Turns, TurnsSince, ReadCount, Random, SeedRandom, VisitIndex,
    SequenceShuffleIndex, StartThread, Done, End, ListFromInt, ListRange, ListRandom, BeginTag, EndTag,
};

enum class Op : uint8_t {
    Add, Subtract, Divide, Multiply, Mod, Negate, Equal, Greater, Less, GreaterThanOrEquals,
    LessThanOrEquals, NotEquals, Not, And, Or, Min, Max, Pow, Floor, Ceiling, Int, Float, Has, Hasnt,
    Intersect, ListMin, ListMax, All, Count, ValueOfList, Invert,
};

// Text class of a literal string, as the glue and newline rules need it.
enum TextClass : uint8_t { kNewline = 0, kInlineWs = 1, kNonWs = 2 };

enum DivertFlags : uint16_t {
    kDivVar = 1, kDivCond = 2, kDivFunction = 4, kDivTunnel = 8, kDivExternal = 16,
};
enum ChoiceFlags : uint16_t {
    kChHasCondition = 1, kChStartContent = 2, kChChoiceOnly = 4, kChInvisibleDefault = 8, kChOnceOnly = 16,
};
enum ContainerFlags : uint8_t { kCountVisits = 1, kCountTurns = 2, kCountStartOnly = 4 };

struct Node {
    NK k = NK::Void;
    uint8_t op = 0;
    uint16_t fl = 0;
    int32_t a = 0;
    int32_t b = 0;
};

struct Container {
    int32_t parent = -1;
    int32_t indexInParent = -1;  // -1 when only reachable by name
    int32_t name = -1;           // string pool offset of the name, or -1
    int32_t nameLen = 0;
    uint8_t flags = 0;
    uint32_t firstNode = 0;  // content lives in StoryData::nodes[firstNode, firstNode + count)
    uint32_t count = 0;
    uint32_t firstNamed = 0;  // named children in StoryData::named[firstNamed, firstNamed + namedCount)
    uint32_t namedCount = 0;
};

struct NamedChild {
    int32_t nameOff;
    int32_t nameLen;
    int32_t container;
};

// A path written in the JSON, resolved once after loading. Texts live in the story's pool.
struct PathRef {
    int32_t textOff = 0;
    int32_t textLen = 0;
    int32_t fromContainer = -1;  // where a relative path starts
    int32_t absOff = 0;          // the resolved path in absolute form (kept for values and choices)
    int32_t absLen = -1;
    Pointer divertPtr{};  // where a divert lands: (container, 0) or (parent, index)
    Pointer atPtr{};      // what the path names: (container, -1) or (parent, index)
    int32_t target = -1;  // the container named, if the path names one
    bool resolved = false;
    bool wantAbsolute = false;
};

struct ListDef {
    std::string name;
    std::vector<std::pair<std::string, int32_t>> items;  // declaration order
};

struct ListDefs {
    std::vector<ListDef> defs;
    int findDef(std::string_view name) const {
        for (size_t i = 0; i < defs.size(); ++i)
            if (defs[i].name == name) return static_cast<int>(i);
        return -1;
    }
    int findItem(int def, std::string_view item) const {
        const auto& its = defs[static_cast<size_t>(def)].items;
        for (size_t i = 0; i < its.size(); ++i)
            if (its[i].first == item) return static_cast<int>(i);
        return -1;
    }
    int findItemByValue(int def, int32_t v) const {
        const auto& its = defs[static_cast<size_t>(def)].items;
        for (size_t i = 0; i < its.size(); ++i)
            if (its[i].second == v) return static_cast<int>(i);
        return -1;
    }
};

struct ListKey {
    int32_t def;
    int32_t item;
    friend bool operator==(const ListKey&, const ListKey&) = default;
};

struct ListData {
    std::shared_ptr<const ListDefs> defs;
    std::vector<ListKey> items;    // insertion order
    std::vector<int32_t> origins;  // origin lists named when the list was made (kept when empty)

    int32_t valueOf(const ListKey& k) const { return defs->defs[static_cast<size_t>(k.def)].items[static_cast<size_t>(k.item)].second; }
    const std::string& nameOf(const ListKey& k) const { return defs->defs[static_cast<size_t>(k.def)].items[static_cast<size_t>(k.item)].first; }
    const std::string& originOf(const ListKey& k) const { return defs->defs[static_cast<size_t>(k.def)].name; }
    bool contains(const ListKey& k) const {
        for (const auto& i : items)
            if (i == k) return true;
        return false;
    }
    void add(const ListKey& k) {
        if (!contains(k)) items.push_back(k);
    }
    // Origin lists: those of the items, else the ones named at creation.
    std::vector<int32_t> originDefs() const {
        std::vector<int32_t> out;
        if (items.empty()) return origins;
        for (const auto& i : items) {
            bool seen = false;
            for (auto d : out) seen = seen || d == i.def;
            if (!seen) out.push_back(i.def);
        }
        return out;
    }
    std::vector<ListKey> ordered() const;
};

struct StoryData {
    int inkVersion = 0;
    std::string pool;  // every literal string and name, back to back
    std::vector<Node> nodes;
    std::vector<Container> containers;
    std::vector<NamedChild> named;
    std::vector<PathRef> paths;
    std::vector<std::shared_ptr<ListData>> listLiterals;
    std::shared_ptr<ListDefs> listDefs = std::make_shared<ListDefs>();
    // Variable and function names, interned.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<std::string> names;
    std::unordered_map<std::string, int32_t, NameHash, std::equal_to<>> nameIds;
    int32_t root = -1;
    std::vector<int32_t> externalNames;  // names called as EXTERNAL functions, each once

    int32_t intern(std::string_view s) {
        auto it = nameIds.find(s);
        if (it != nameIds.end()) return it->second;
        auto id = static_cast<int32_t>(names.size());
        names.emplace_back(s);
        nameIds.emplace(names.back(), id);
        return id;
    }
    int32_t nameId(std::string_view s) const {
        auto it = nameIds.find(s);
        return it == nameIds.end() ? -1 : it->second;
    }
    std::string_view pathText(const PathRef& p) const { return str(p.textOff, p.textLen); }
    std::string_view pathAbs(const PathRef& p) const { return p.absLen < 0 ? pathText(p) : str(p.absOff, p.absLen); }
    // Dotted path of a container ("knot.0.s"); the root's is empty.
    std::string containerPath(int32_t c) const {
        int32_t chain[64];
        int depth = 0;
        std::vector<int32_t> more;
        for (int32_t at = c; at >= 0 && containers[static_cast<size_t>(at)].parent >= 0; at = containers[static_cast<size_t>(at)].parent) {
            if (depth < 64) chain[depth++] = at;
            else more.push_back(at);
        }
        std::string out;
        auto append = [&](int32_t at) {
            const auto& k = containers[static_cast<size_t>(at)];
            if (!out.empty()) out += '.';
            if (k.name >= 0) out.append(str(k.name, k.nameLen));
            else out += std::to_string(k.indexInParent);
        };
        for (auto it = more.rbegin(); it != more.rend(); ++it) append(*it);
        for (int i = depth - 1; i >= 0; --i) append(chain[i]);
        return out;
    }
    std::string_view str(int32_t off, int32_t len) const { return {pool.data() + off, static_cast<size_t>(len)}; }
    const Node& node(const Pointer& p) const { return nodes[containers[static_cast<size_t>(p.container)].firstNode + static_cast<uint32_t>(p.index)]; }
    // Named children are sorted by name once loaded.
    int32_t findNamed(int32_t container, std::string_view name) const {
        const auto& c = containers[static_cast<size_t>(container)];
        uint32_t lo = 0, hi = c.namedCount;
        while (lo < hi) {
            uint32_t mid = (lo + hi) / 2;
            const auto& n = named[c.firstNamed + mid];
            std::string_view k = str(n.nameOff, n.nameLen);
            if (k == name) return n.container;
            if (k < name) lo = mid + 1;
            else hi = mid;
        }
        return -1;
    }
    std::string containerName(int32_t c) const {
        const auto& ct = containers[static_cast<size_t>(c)];
        return ct.name < 0 ? std::string() : std::string(str(ct.name, ct.nameLen));
    }
};

// Parses compiled ink JSON; returns false with a message on malformed or unsupported input.
bool loadStoryJson(std::string_view json, StoryData& out, std::string& error);
// The same, sharing the parsed tables with other stories made from the same text: a story is
// reloaded from its JSON every time the game rebuilds a position, and the tables never change once
// loaded. Returns null with a message on failure.
std::shared_ptr<const StoryData> loadStoryShared(std::string_view json, std::string& error);

// The result of walking a path through the container tree.
struct PathResult {
    int32_t container = -1;   // the container reached
    int32_t index = -1;       // element index when the path ends on a non-container, else -1
    bool approximate = false;
    bool found = false;
};
PathResult walkPath(const StoryData& d, std::string_view path, int32_t startContainer, bool skipFirstParent,
                    size_t components);

struct Access {
    static Value make(ValueType t) {
        Value v;
        v.t_ = t;
        return v;
    }
    static ValueType& t(Value& v) { return v.t_; }
    static int32_t& i(Value& v) { return v.i_; }
    static int32_t i(const Value& v) { return v.i_; }
    static float& f(Value& v) { return v.f_; }
    static float f(const Value& v) { return v.f_; }
    static int32_t& aux(Value& v) { return v.aux_; }
    static int32_t aux(const Value& v) { return v.aux_; }
    static std::string_view s(const Value& v) { return {v.sp_, v.sn_}; }
    static void setStatic(Value& v, std::string_view s) {
        v.sp_ = s.data();
        v.sn_ = static_cast<uint32_t>(s.size());
        v.own_.reset();
    }
    static void setOwned(Value& v, std::string s) {
        auto p = std::make_shared<const std::string>(std::move(s));
        v.sp_ = p->data();
        v.sn_ = static_cast<uint32_t>(p->size());
        v.own_ = std::move(p);
    }
    static const ListData* list(const Value& v) { return static_cast<const ListData*>(v.own_.get()); }
    static Value makeList(std::shared_ptr<const ListData> l) {
        Value v;
        v.t_ = ValueType::List;
        v.own_ = std::move(l);
        return v;
    }
    // A value that no longer points into the story's storage.
    static Value detach(const Value& v) {
        if (v.sp_ && !v.own_ && v.t_ != ValueType::List) {
            Value c = v;
            setOwned(c, std::string(v.sp_, v.sn_));
            return c;
        }
        return v;
    }
};

std::string formatFloat(float f);

}  // namespace ink::detail
