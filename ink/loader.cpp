// Reads compiled ink JSON straight into the story's compact tables, without an intermediate document.
#include <charconv>
#include <string>
#include <utility>

#include "ink/internal.hpp"

namespace ink::detail {
namespace {

struct CmdName {
    std::string_view name;
    Cmd cmd;
};
constexpr CmdName kCommands[] = {
    {"ev", Cmd::EvalStart},       {"out", Cmd::EvalOutput},        {"/ev", Cmd::EvalEnd},
    {"du", Cmd::Duplicate},       {"pop", Cmd::PopEvaluatedValue}, {"~ret", Cmd::PopFunction},
    {"->->", Cmd::PopTunnel},     {"str", Cmd::BeginString},       {"/str", Cmd::EndString},
    {"nop", Cmd::NoOp},           {"choiceCnt", Cmd::ChoiceCount}, {"turn", Cmd::Turns},
    {"turns", Cmd::TurnsSince},   {"readc", Cmd::ReadCount},       {"rnd", Cmd::Random},
    {"srnd", Cmd::SeedRandom},    {"visit", Cmd::VisitIndex},      {"seq", Cmd::SequenceShuffleIndex},
    {"thread", Cmd::StartThread}, {"done", Cmd::Done},             {"end", Cmd::End},
    {"listInt", Cmd::ListFromInt}, {"range", Cmd::ListRange},      {"lrnd", Cmd::ListRandom},
    {"#", Cmd::BeginTag},         {"/#", Cmd::EndTag},
};
struct OpName {
    std::string_view name;
    Op op;
};
constexpr OpName kOps[] = {
    {"+", Op::Add},          {"-", Op::Subtract},           {"/", Op::Divide},      {"*", Op::Multiply},
    {"%", Op::Mod},          {"_", Op::Negate},             {"==", Op::Equal},      {">", Op::Greater},
    {"<", Op::Less},         {">=", Op::GreaterThanOrEquals}, {"<=", Op::LessThanOrEquals},
    {"!=", Op::NotEquals},   {"!", Op::Not},                {"&&", Op::And},        {"||", Op::Or},
    {"MIN", Op::Min},        {"MAX", Op::Max},              {"POW", Op::Pow},       {"FLOOR", Op::Floor},
    {"CEILING", Op::Ceiling}, {"INT", Op::Int},             {"FLOAT", Op::Float},   {"?", Op::Has},
    {"!?", Op::Hasnt},       {"L^", Op::Intersect},         {"LIST_MIN", Op::ListMin},
    {"LIST_MAX", Op::ListMax}, {"LIST_ALL", Op::All},       {"LIST_COUNT", Op::Count},
    {"LIST_VALUE", Op::ValueOfList}, {"LIST_INVERT", Op::Invert},
};

// A scalar met inside a JSON object.
struct Scalar {
    enum Kind { None, Str, Int, Float, Bool } kind = None;
    std::string s;
    int64_t i = 0;
    double f = 0;
};

struct RawList {
    std::vector<std::pair<std::string, int32_t>> items;
    std::vector<std::string> origins;
    bool present = false;
};

struct RawListLiteral {
    size_t index;
    RawList raw;
};

class Parser {
public:
    Parser(std::string_view text, StoryData& d) : p_(text.data()), end_(text.data() + text.size()), d_(d) {}

    bool run(std::string& error) {
        if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[0]) == 0xEF &&
            static_cast<unsigned char>(p_[1]) == 0xBB && static_cast<unsigned char>(p_[2]) == 0xBF)
            p_ += 3;
        bool ok = top();
        if (!ok) {
            error = err_.empty() ? "malformed JSON" : err_;
            return false;
        }
        for (auto& lit : literals_) d_.listLiterals[lit.index] = makeList(lit.raw);
        return true;
    }

private:
    const char* p_;
    const char* end_;
    StoryData& d_;
    std::string err_;
    std::vector<RawListLiteral> literals_;

    bool fail(const char* what) {
        if (err_.empty()) err_ = std::string("malformed JSON: ") + what;
        return false;
    }
    void ws() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool expect(char c) {
        ws();
        if (p_ >= end_ || *p_ != c) return fail("unexpected character");
        ++p_;
        return true;
    }
    bool peek(char c) {
        ws();
        return p_ < end_ && *p_ == c;
    }

    static void appendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    bool hex4(uint32_t& v) {
        if (end_ - p_ < 4) return fail("bad escape");
        v = 0;
        for (int k = 0; k < 4; ++k) {
            char c = *p_++;
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<uint32_t>(c - 'A' + 10);
            else return fail("bad escape");
        }
        return true;
    }
    bool str(std::string& out) {
        out.clear();
        if (!expect('"')) return false;
        for (;;) {
            const char* start = p_;
            while (p_ < end_ && *p_ != '"' && *p_ != '\\') ++p_;
            out.append(start, static_cast<size_t>(p_ - start));
            if (p_ >= end_) return fail("unterminated string");
            if (*p_ == '"') {
                ++p_;
                return true;
            }
            ++p_;
            if (p_ >= end_) return fail("bad escape");
            char e = *p_++;
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp = 0;
                    if (!hex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00 && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
                        p_ += 2;
                        uint32_t lo = 0;
                        if (!hex4(lo)) return false;
                        if (lo >= 0xDC00 && lo < 0xE000) cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                        else { appendUtf8(out, cp); cp = lo; }
                    }
                    appendUtf8(out, cp);
                    break;
                }
                default: return fail("bad escape");
            }
        }
    }
    bool number(Scalar& s) {
        ws();
        const char* start = p_;
        bool isFloat = false;
        if (p_ < end_ && (*p_ == '-' || *p_ == '+')) ++p_;
        while (p_ < end_) {
            char c = *p_;
            if (c >= '0' && c <= '9') { ++p_; continue; }
            if (c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+') { isFloat = true; ++p_; continue; }
            break;
        }
        if (p_ == start) return fail("bad number");
        if (isFloat) {
            double v = 0;
            auto r = std::from_chars(start, p_, v);
            if (r.ec != std::errc()) return fail("bad number");
            s.kind = Scalar::Float;
            s.f = v;
        } else {
            int64_t v = 0;
            const char* b = start;
            if (*b == '+') ++b;
            auto r = std::from_chars(b, p_, v);
            if (r.ec != std::errc()) {
                double dv = 0;
                std::from_chars(b, p_, dv);
                s.kind = Scalar::Float;
                s.f = dv;
                return true;
            }
            s.kind = Scalar::Int;
            s.i = v;
        }
        return true;
    }
    bool literal(const char* word) {
        size_t n = std::char_traits<char>::length(word);
        if (static_cast<size_t>(end_ - p_) < n || std::string_view(p_, n) != word) return fail("bad literal");
        p_ += n;
        return true;
    }
    bool scalar(Scalar& s) {
        ws();
        if (p_ >= end_) return fail("unexpected end");
        char c = *p_;
        if (c == '"') {
            s.kind = Scalar::Str;
            return str(s.s);
        }
        if (c == 't') { s.kind = Scalar::Bool; s.i = 1; return literal("true"); }
        if (c == 'f') { s.kind = Scalar::Bool; s.i = 0; return literal("false"); }
        if (c == 'n') { s.kind = Scalar::None; return literal("null"); }
        return number(s);
    }
    // Skips any value (used for keys the runtime does not need).
    bool skip() {
        ws();
        if (p_ >= end_) return fail("unexpected end");
        if (*p_ == '[' || *p_ == '{') {
            char open = *p_, close = open == '[' ? ']' : '}';
            ++p_;
            if (peek(close)) { ++p_; return true; }
            for (;;) {
                if (open == '{') {
                    std::string k;
                    if (!str(k) || !expect(':')) return false;
                }
                if (!skip()) return false;
                if (peek(',')) { ++p_; continue; }
                return expect(close);
            }
        }
        Scalar s;
        return scalar(s);
    }

    int32_t addPool(std::string_view s) {
        auto off = static_cast<int32_t>(d_.pool.size());
        d_.pool.append(s);
        return off;
    }
    int32_t addPath(std::string text, int32_t container, int32_t index) {
        PathRef r;
        r.text = std::move(text);
        r.fromContainer = container;
        r.fromIndex = index;
        d_.paths.push_back(std::move(r));
        return static_cast<int32_t>(d_.paths.size() - 1);
    }

    std::shared_ptr<ListData> makeList(const RawList& raw) {
        auto l = std::make_shared<ListData>();
        l->defs = d_.listDefs;
        for (const auto& o : raw.origins) {
            int def = d_.listDefs->findDef(o);
            if (def >= 0) l->origins.push_back(def);
        }
        for (const auto& [full, value] : raw.items) {
            auto dot = full.find('.');
            if (dot == std::string::npos) continue;
            int def = d_.listDefs->findDef(std::string_view(full).substr(0, dot));
            if (def < 0) continue;
            int item = d_.listDefs->findItem(def, std::string_view(full).substr(dot + 1));
            if (item < 0) continue;
            l->add({def, item});
        }
        return l;
    }

    bool rawList(RawList& out) {
        out.present = true;
        if (!expect('{')) return false;
        if (peek('}')) { ++p_; return true; }
        for (;;) {
            std::string k;
            Scalar v;
            if (!str(k) || !expect(':') || !scalar(v)) return false;
            out.items.emplace_back(std::move(k), static_cast<int32_t>(v.kind == Scalar::Float ? v.f : v.i));
            if (peek(',')) { ++p_; continue; }
            return expect('}');
        }
    }
    bool stringArray(std::vector<std::string>& out) {
        if (!expect('[')) return false;
        if (peek(']')) { ++p_; return true; }
        for (;;) {
            std::string s;
            if (!str(s)) return false;
            out.push_back(std::move(s));
            if (peek(',')) { ++p_; continue; }
            return expect(']');
        }
    }

    bool stringNode(const std::string& s, Node& n, int32_t container, int32_t index) {
        (void)container;
        (void)index;
        if (!s.empty() && s[0] == '^') {
            std::string_view t = std::string_view(s).substr(1);
            n.k = NK::Str;
            n.a = addPool(t);
            n.b = static_cast<int32_t>(t.size());
            n.op = classify(t);
            return true;
        }
        if (s == "\n") {
            n.k = NK::Str;
            n.a = addPool("\n");
            n.b = 1;
            n.op = kNewline;
            return true;
        }
        if (s == "<>") { n.k = NK::Glue; return true; }
        if (s == "void") { n.k = NK::Void; return true; }
        for (const auto& c : kCommands)
            if (c.name == s) { n.k = NK::Cmd; n.op = static_cast<uint8_t>(c.cmd); return true; }
        for (const auto& o : kOps)
            if (o.name == s) { n.k = NK::Native; n.op = static_cast<uint8_t>(o.op); return true; }
        err_ = "unknown ink instruction \"" + s + "\"";
        return false;
    }

    static uint8_t classify(std::string_view t) {
        if (t == "\n") return kNewline;
        for (char c : t)
            if (c != ' ' && c != '\t') return kNonWs;
        return kInlineWs;
    }

    struct ObjTmp {
        std::vector<std::pair<std::string, Scalar>> fields;
        std::vector<std::pair<std::string, int32_t>> children;
        RawList list;
        const Scalar* get(std::string_view k) const {
            for (const auto& f : fields)
                if (f.first == k) return &f.second;
            return nullptr;
        }
    };

    bool object(ObjTmp& o, int32_t container) {
        if (!expect('{')) return false;
        if (peek('}')) { ++p_; return true; }
        for (;;) {
            std::string k;
            if (!str(k) || !expect(':')) return false;
            ws();
            if (p_ >= end_) return fail("unexpected end");
            if (k == "list" && *p_ == '{') {
                if (!rawList(o.list)) return false;
            } else if (k == "origins" && *p_ == '[') {
                if (!stringArray(o.list.origins)) return false;
            } else if (*p_ == '[') {
                int32_t child = containerAt(container, -1);
                if (child < 0) return false;
                o.children.emplace_back(std::move(k), child);
            } else if (*p_ == '{') {
                if (!skip()) return false;
            } else {
                Scalar v;
                if (!scalar(v)) return false;
                o.fields.emplace_back(std::move(k), std::move(v));
            }
            if (peek(',')) { ++p_; continue; }
            return expect('}');
        }
    }

    bool objectNode(ObjTmp& o, Node& n, int32_t container, int32_t index) {
        auto strOf = [&](const Scalar* s) -> std::string { return s && s->kind == Scalar::Str ? s->s : std::string(); };
        auto truthy = [&](const char* k) {
            const Scalar* s = o.get(k);
            return s && ((s->kind == Scalar::Bool && s->i) || (s->kind == Scalar::Int && s->i));
        };
        if (o.list.present) {
            n.k = NK::ListLit;
            n.a = static_cast<int32_t>(d_.listLiterals.size());
            d_.listLiterals.emplace_back();
            literals_.push_back({d_.listLiterals.size() - 1, std::move(o.list)});
            return true;
        }
        if (const Scalar* s = o.get("^->")) {
            n.k = NK::DivTarget;
            n.a = addPath(strOf(s), container, index);
            return true;
        }
        if (const Scalar* s = o.get("^var")) {
            n.k = NK::VarPtr;
            n.a = d_.intern(strOf(s));
            const Scalar* ci = o.get("ci");
            n.b = ci ? static_cast<int32_t>(ci->i) : -1;
            return true;
        }
        struct DivKey {
            const char* key;
            uint16_t flag;
        };
        for (DivKey dk : {DivKey{"->", 0}, DivKey{"f()", kDivFunction}, DivKey{"->t->", kDivTunnel},
                          DivKey{"x()", kDivExternal}}) {
            const Scalar* s = o.get(dk.key);
            if (!s) continue;
            n.k = NK::Divert;
            n.fl = dk.flag;
            if (truthy("c")) n.fl |= kDivCond;
            if (dk.flag == kDivExternal) {
                n.a = d_.intern(strOf(s));
                const Scalar* ea = o.get("exArgs");
                n.b = ea ? static_cast<int32_t>(ea->i) : 0;
            } else if (truthy("var")) {
                n.fl |= kDivVar;
                n.a = d_.intern(strOf(s));
            } else {
                n.a = addPath(strOf(s), container, index);
            }
            return true;
        }
        if (const Scalar* s = o.get("VAR=")) {
            n.k = NK::Assign;
            n.a = d_.intern(strOf(s));
            n.fl = 1 | (truthy("re") ? 0 : 2);
            return true;
        }
        if (const Scalar* s = o.get("temp=")) {
            n.k = NK::Assign;
            n.a = d_.intern(strOf(s));
            n.fl = truthy("re") ? 0 : 2;
            return true;
        }
        if (const Scalar* s = o.get("VAR?")) {
            n.k = NK::VarRef;
            n.a = d_.intern(strOf(s));
            return true;
        }
        if (const Scalar* s = o.get("CNT?")) {
            n.k = NK::ReadCount;
            n.a = addPath(strOf(s), container, index);
            return true;
        }
        if (const Scalar* s = o.get("*")) {
            n.k = NK::ChoicePt;
            n.a = addPath(strOf(s), container, index);
            const Scalar* f = o.get("flg");
            n.fl = f ? static_cast<uint16_t>(f->i) : 0;
            return true;
        }
        if (const Scalar* s = o.get("#")) {
            std::string t = strOf(s);
            n.k = NK::TagLit;
            n.a = addPool(t);
            n.b = static_cast<int32_t>(t.size());
            return true;
        }
        err_ = "unknown ink object";
        return false;
    }

    // Parses a container array at p_; returns its id or -1.
    int32_t containerAt(int32_t parent, int32_t indexInParent) {
        if (!expect('[')) return -1;
        auto id = static_cast<int32_t>(d_.containers.size());
        d_.containers.emplace_back();
        d_.containers.back().parent = parent;
        d_.containers.back().indexInParent = indexInParent;
        std::vector<Node> content;
        std::vector<NamedChild> namedKids;
        int32_t nameOff = -1, nameLen = 0;
        uint8_t flags = 0;
        if (peek(']')) {
            ++p_;
        } else {
            for (;;) {
                auto index = static_cast<int32_t>(content.size());
                ws();
                if (p_ >= end_) { fail("unexpected end"); return -1; }
                Node n;
                bool isLastTerminator = false;
                if (*p_ == '[') {
                    int32_t child = containerAt(id, index);
                    if (child < 0) return -1;
                    n.k = NK::Container;
                    n.a = child;
                    const auto& cc = d_.containers[static_cast<size_t>(child)];
                    if (cc.name >= 0) namedKids.push_back({cc.name, cc.nameLen, child});
                    content.push_back(n);
                } else if (*p_ == '{') {
                    ObjTmp o;
                    if (!object(o, id)) return -1;
                    if (peek(']')) {
                        isLastTerminator = true;
                        for (const auto& [k, v] : o.fields) {
                            if (k == "#f") flags = static_cast<uint8_t>(v.i);
                            else if (k == "#n" && v.kind == Scalar::Str) { nameOff = addPool(v.s); nameLen = static_cast<int32_t>(v.s.size()); }
                        }
                        for (const auto& [k, child] : o.children) {
                            auto off = addPool(k);
                            auto& cc = d_.containers[static_cast<size_t>(child)];
                            cc.name = off;
                            cc.nameLen = static_cast<int32_t>(k.size());
                            namedKids.push_back({off, cc.nameLen, child});
                        }
                    } else {
                        if (!objectNode(o, n, id, index)) return -1;
                        content.push_back(n);
                    }
                } else {
                    Scalar s;
                    if (!scalar(s)) return -1;
                    if (s.kind == Scalar::None) {
                        if (!peek(']')) { n.k = NK::Void; content.push_back(n); }
                        else isLastTerminator = true;
                    } else {
                        switch (s.kind) {
                            case Scalar::Str:
                                if (!stringNode(s.s, n, id, index)) return -1;
                                break;
                            case Scalar::Int: n.k = NK::Int; n.a = static_cast<int32_t>(s.i); break;
                            case Scalar::Float: {
                                n.k = NK::Float;
                                float f = static_cast<float>(s.f);
                                std::memcpy(&n.a, &f, sizeof f);
                                break;
                            }
                            case Scalar::Bool: n.k = NK::Bool; n.a = s.i ? 1 : 0; break;
                            default: break;
                        }
                        content.push_back(n);
                    }
                }
                (void)isLastTerminator;
                if (peek(',')) { ++p_; continue; }
                if (!expect(']')) return -1;
                break;
            }
        }
        auto& c = d_.containers[static_cast<size_t>(id)];
        if (nameOff >= 0) { c.name = nameOff; c.nameLen = nameLen; }
        c.flags = flags;
        c.firstNode = static_cast<uint32_t>(d_.nodes.size());
        c.count = static_cast<uint32_t>(content.size());
        d_.nodes.insert(d_.nodes.end(), content.begin(), content.end());
        c.firstNamed = static_cast<uint32_t>(d_.named.size());
        c.namedCount = static_cast<uint32_t>(namedKids.size());
        d_.named.insert(d_.named.end(), namedKids.begin(), namedKids.end());
        return id;
    }

    bool listDefs() {
        if (!expect('{')) return false;
        if (peek('}')) { ++p_; return true; }
        for (;;) {
            ListDef def;
            if (!str(def.name) || !expect(':') || !expect('{')) return false;
            if (peek('}')) {
                ++p_;
            } else {
                for (;;) {
                    std::string k;
                    Scalar v;
                    if (!str(k) || !expect(':') || !scalar(v)) return false;
                    def.items.emplace_back(std::move(k), static_cast<int32_t>(v.kind == Scalar::Float ? v.f : v.i));
                    if (peek(',')) { ++p_; continue; }
                    if (!expect('}')) return false;
                    break;
                }
            }
            d_.listDefs->defs.push_back(std::move(def));
            if (peek(',')) { ++p_; continue; }
            return expect('}');
        }
    }

    bool top() {
        if (!expect('{')) return false;
        bool sawRoot = false;
        if (peek('}')) return fail("no root");
        for (;;) {
            std::string k;
            if (!str(k) || !expect(':')) return false;
            if (k == "inkVersion") {
                Scalar v;
                if (!scalar(v)) return false;
                d_.inkVersion = static_cast<int>(v.i);
                if (d_.inkVersion > 21) {
                    err_ = "Version of ink used to build story was newer than the current version of the engine";
                    return false;
                }
                if (d_.inkVersion < 18) {
                    err_ = "Version of ink used to build story is too old to be loaded by this version of the engine";
                    return false;
                }
            } else if (k == "root") {
                d_.root = containerAt(-1, -1);
                if (d_.root < 0) return false;
                sawRoot = true;
            } else if (k == "listDefs") {
                if (!listDefs()) return false;
            } else {
                if (!skip()) return false;
            }
            if (peek(',')) { ++p_; continue; }
            if (!expect('}')) return false;
            break;
        }
        if (!sawRoot) return fail("no root container");
        if (d_.inkVersion == 0) {
            err_ = "ink version number not found. Are you sure it's a valid .ink.json file?";
            return false;
        }
        return true;
    }
};

bool isIndex(std::string_view c) {
    if (c.empty()) return false;
    for (char ch : c)
        if (ch < '0' || ch > '9') return false;
    return true;
}

std::vector<std::string_view> splitPath(std::string_view p) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start <= p.size()) {
        size_t dot = p.find('.', start);
        if (dot == std::string_view::npos) dot = p.size();
        out.push_back(p.substr(start, dot - start));
        start = dot + 1;
    }
    return out;
}

}  // namespace

PathResult walkPath(const StoryData& d, std::string_view path, int32_t startContainer, bool skipFirstParent,
                    size_t components) {
    PathResult r;
    auto comps = splitPath(path);
    size_t first = 0;
    int32_t cur = startContainer;
    if (!path.empty() && path[0] == '.') {
        first = 1;  // the empty component before the leading dot
        if (skipFirstParent && comps.size() > 1 && comps[1] == "^") first = 2;
    } else {
        cur = d.root;
    }
    size_t last = std::min(comps.size(), components == static_cast<size_t>(-1) ? comps.size() : first + components);
    r.container = cur;
    r.found = true;
    for (size_t i = first; i < last; ++i) {
        auto c = comps[i];
        const auto& ct = d.containers[static_cast<size_t>(cur)];
        int32_t next = -1;
        if (c == "^") {
            next = ct.parent;
        } else if (isIndex(c)) {
            uint32_t idx = 0;
            std::from_chars(c.data(), c.data() + c.size(), idx);
            if (idx < ct.count) {
                const Node& n = d.nodes[ct.firstNode + idx];
                if (n.k == NK::Container) {
                    next = n.a;
                } else if (i + 1 == last) {
                    r.index = static_cast<int32_t>(idx);
                    return r;
                }
            }
        } else {
            next = d.findNamed(cur, c);
        }
        if (next < 0) {
            r.approximate = true;
            return r;
        }
        cur = next;
        r.container = cur;
    }
    return r;
}

bool loadStoryJson(std::string_view json, StoryData& out, std::string& error) {
    Parser p(json, out);
    if (!p.run(error)) return false;
    // Dotted paths of every container, parents before children (ids grow downwards except for the
    // parent being allocated first, which holds here).
    out.containerPaths.assign(out.containers.size(), std::string());
    for (size_t i = 0; i < out.containers.size(); ++i) {
        const auto& c = out.containers[i];
        if (c.parent < 0) continue;
        std::string comp = c.name >= 0 ? std::string(out.str(c.name, c.nameLen)) : std::to_string(c.indexInParent);
        const auto& pp = out.containerPaths[static_cast<size_t>(c.parent)];
        out.containerPaths[i] = pp.empty() ? comp : pp + "." + comp;
    }
    for (auto& pr : out.paths) {
        auto comps = splitPath(pr.text);
        bool lastIsIndex = !comps.empty() && isIndex(comps.back());
        bool relative = !pr.text.empty() && pr.text[0] == '.';
        size_t n = comps.size() - (relative ? 1 : 0);
        if (relative && comps.size() > 1 && comps[1] == "^") --n;
        if (lastIsIndex) {
            PathResult r = walkPath(out, pr.text, pr.fromContainer, true, n - 1);
            if (r.approximate || r.index >= 0) continue;
            uint32_t idx = 0;
            std::from_chars(comps.back().data(), comps.back().data() + comps.back().size(), idx);
            pr.divertPtr = {r.container, static_cast<int32_t>(idx)};
            pr.atPtr = pr.divertPtr;
            const auto& ct = out.containers[static_cast<size_t>(r.container)];
            if (idx < ct.count && out.nodes[ct.firstNode + idx].k == NK::Container)
                pr.target = out.nodes[ct.firstNode + idx].a;
            const auto& base = out.containerPaths[static_cast<size_t>(r.container)];
            pr.absolute = (base.empty() ? "" : base + ".") + std::string(comps.back());
            pr.resolved = true;
        } else {
            PathResult r = walkPath(out, pr.text, pr.fromContainer, true, static_cast<size_t>(-1));
            if (r.approximate || r.index >= 0) continue;
            pr.divertPtr = {r.container, 0};
            pr.atPtr = {r.container, -1};
            pr.target = r.container;
            pr.absolute = out.containerPaths[static_cast<size_t>(r.container)];
            pr.resolved = true;
        }
    }
    return true;
}

}  // namespace ink::detail
