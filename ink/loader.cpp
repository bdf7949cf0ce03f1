// Reads compiled ink JSON straight into the story's compact tables, without an intermediate document.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <list>
#include <mutex>
#include <unordered_map>
#include <string>
#include <utility>

#include "ink/internal.hpp"

namespace ink::detail {
namespace {

struct CmdName {
    std::string_view name;
    Cmd cmd;
};
// instructions() merges this table with kOps into one map, so the order of entries is free, but a
// text may stand in only one of the two: a second entry would overwrite the first.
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
// Negation is written "_" to keep it apart from the subtraction "-", and intersection is "L^"
// because stringNode() takes any string that starts with "^" as literal text.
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
    // None also stands for a JSON null. A Bool keeps its 1 or 0 in i, while a Float fills only f,
    // so code that reads i without looking at kind gets 0 from a string, a null or a float.
    enum Kind { None, Str, Int, Float, Bool } kind = None;
    std::string s;
    int64_t i = 0;
    double f = 0;
};

// A list as written, with its names still text. The names can't be looked up while parsing,
// because "listDefs" may come after "root" in the JSON.
struct RawList {
    std::vector<std::pair<std::string, int32_t>> items;
    std::vector<std::string> origins;
    // Tells an empty list, {"list":{}}, from an object that has no list at all.
    bool present = false;
};

struct RawListLiteral {
    size_t index;
    RawList raw;
};

// A recursive descent parser over one buffer. Each method starts at p_, moves it past what it
// read, and returns false (containerAt returns -1) once something is wrong, which callers pass
// straight up. Nodes, containers, names and paths go into d_ as they are met; list literals wait
// in literals_ until the end of run(). The text must outlive the parser, which keeps only pointers
// into it, and an instance serves a single run.
class Parser {
public:
    Parser(std::string_view text, StoryData& d)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), d_(d) {}

    bool run(std::string& error) {
        // Steps over a UTF-8 byte order mark. Offsets in error messages are counted from begin_,
        // so they still include its three bytes.
        if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[0]) == 0xEF &&
            static_cast<unsigned char>(p_[1]) == 0xBB && static_cast<unsigned char>(p_[2]) == 0xBF)
            p_ += 3;
        bool ok = top();
        if (ok) {
            ws();
            if (p_ != end_) ok = fail("unexpected text after the story");
        }
        if (!ok) {
            error = err_.empty() ? "malformed JSON" : err_;
            return false;
        }
        // By now all list definitions are known, wherever they stood in the text, so the empty
        // slots left by objectNode() can be filled.
        for (auto& lit : literals_) d_.listLiterals[lit.index] = makeList(lit.raw);
        return true;
    }

private:
    const char* begin_;
    const char* p_;
    const char* end_;
    StoryData& d_;
    std::string err_;
    std::vector<RawListLiteral> literals_;
    // Both scratch vectors are stacks shared by nested containerAt() calls: each call remembers
    // the size it found, works above it, and cuts back to it before returning.
    std::vector<Node> scratchNodes_;
    std::vector<NamedChild> scratchNamed_;

    size_t offset() const { return static_cast<size_t>(p_ - begin_); }
    // Moves the cursor back first, so that the reported offset is where the bad value starts and
    // not where it ends.
    bool failAt(const char* at, const char* what) {
        p_ = at;
        return fail(what);
    }
    // Keeps the first message, which is the one closest to the cause; callers further out can't
    // overwrite it. It returns false so that a caller can fail and return in one statement.
    bool fail(const char* what) {
        if (err_.empty()) err_ = std::string("malformed JSON: ") + what + " at offset " + std::to_string(offset());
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
    // Skips whitespace but leaves the character itself unread, so a caller that gets true must
    // still advance p_.
    bool peek(char c) {
        ws();
        return p_ < end_ && *p_ == c;
    }

    // Writes a code point as one to four UTF-8 bytes. For U+00E9 the two-byte branch gives 0xC0 |
    // 3 = 0xC3 and then 0x80 | 0x29 = 0xA9.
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
    // Expects p_ just past the "u" and consumes four digits in either case, most significant
    // first: "00e9" gives 0xE9.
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
            // Plain runs are copied in one go, and only escapes are handled one at a time. The
            // cast to unsigned keeps UTF-8 bytes above 0x7F from looking like negative control
            // characters where char is signed.
            const char* start = p_;
            while (p_ < end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20) ++p_;
            out.append(start, static_cast<size_t>(p_ - start));
            if (p_ >= end_) return fail("unterminated string");
            if (static_cast<unsigned char>(*p_) < 0x20) return fail("control character in a string");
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
    // Numbers as JSON writes them. An integer must fit 32 bits and any other number a float, as the
    // runtime holds them and the reference loader reads them; one that does not is refused with that
    // loader's message.
    bool number(Scalar& s) {
        ws();
        // The token is first taken greedily, as any run of digits, signs, dots and exponent
        // letters, and then checked against the JSON grammar by the second cursor q.
        const char* start = p_;
        auto digit = [](char c) { return c >= '0' && c <= '9'; };
        if (p_ >= end_ || (*p_ != '-' && !digit(*p_))) return fail("unknown token");
        while (p_ < end_ && (digit(*p_) || *p_ == '.' || *p_ == 'e' || *p_ == 'E' || *p_ == '-' || *p_ == '+')) ++p_;
        auto refuse = [&] {
            if (err_.empty()) err_ = "Failed to parse number value";
            return false;
        };
        const char* q = start;
        auto digits = [&] {
            const char* from = q;
            while (q < p_ && digit(*q)) ++q;
            return q != from;
        };
        if (*q == '-') ++q;
        // A leading zero must stand alone. In "012" q stops after the 0, and the test that q
        // reached the end of the token refuses it, as it does "1-2".
        if (q < p_ && *q == '0') ++q;
        else if (!digits()) return refuse();
        bool isFloat = false;
        if (q < p_ && *q == '.') {
            ++q;
            isFloat = true;
            if (!digits()) return refuse();
        }
        if (q < p_ && (*q == 'e' || *q == 'E')) {
            ++q;
            isFloat = true;
            if (q < p_ && (*q == '+' || *q == '-')) ++q;
            if (!digits()) return refuse();
        }
        if (q != p_) return refuse();
        if (isFloat) {
            double v = 0;
            auto r = std::from_chars(start, p_, v);
            // The value is read as a double and then held to the range of a float: 1e39 parses but
            // is above the float maximum of about 3.4e38, so it is refused. The later cast to
            // float in containerAt() relies on this.
            if (r.ec != std::errc() || r.ptr != p_ || !(std::fabs(v) <= std::numeric_limits<float>::max())) return refuse();
            s.kind = Scalar::Float;
            s.f = v;
        } else {
            int32_t v = 0;
            // from_chars reports a value outside 32 bits as an error, so 2147483647 passes and
            // 2147483648 is refused.
            auto r = std::from_chars(start, p_, v);
            if (r.ec != std::errc() || r.ptr != p_) return refuse();
            s.kind = Scalar::Int;
            s.i = v;
        }
        return true;
    }
    // Doesn't look at the character after the word; "truex" is caught by the caller, which then
    // finds neither a comma nor a closing bracket.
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
        // Counts towards the same limit as containerAt(), since skipped values recurse as well.
        // The guard has already raised the count when the limit is tested, and lowers it again on
        // every return.
        DepthGuard guard(depth_);
        if (depth_ > kMaxDepth) return fail("nested too deeply");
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
        // Skipped scalars are still fully parsed, so a bad escape or an oversized number under an
        // unused key refuses the whole story.
        Scalar s;
        return scalar(s);
    }

    // Returns an offset and not a pointer, because the pool may move in memory as it grows.
    int32_t addPool(std::string_view s) {
        auto off = static_cast<int32_t>(d_.pool.size());
        d_.pool.append(s);
        return off;
    }
    // Only records the path and where it was written; the target may not have been parsed yet, so
    // loadStoryJson() resolves it later. The returned index is what the node keeps.
    int32_t addPath(const std::string& text, int32_t container, bool wantAbsolute) {
        PathRef r;
        r.textOff = addPool(text);
        r.textLen = static_cast<int32_t>(text.size());
        r.fromContainer = container;
        r.wantAbsolute = wantAbsolute;
        d_.paths.push_back(r);
        return static_cast<int32_t>(d_.paths.size() - 1);
    }

    // Turns names into indexes into the shared definitions. "Colors.red" is split at its first dot
    // into list "Colors" and item "red". Origins and items with no matching definition are
    // dropped, repeated items are kept once, and the number written beside an item is ignored,
    // since valueOf() reads it from the definition.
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

    // One "name": value pair of a list or a list definition.
    bool listItem(std::vector<std::pair<std::string, int32_t>>& items) {
        std::string k;
        Scalar v;
        if (!str(k) || !expect(':')) return false;
        ws();
        // Remembered before scalar() moves on, for the error message below.
        const char* at = p_;
        if (!scalar(v)) return false;
        if (v.kind != Scalar::Int) return failAt(at, "list item value is not an integer");
        items.emplace_back(std::move(k), static_cast<int32_t>(v.i));
        return true;
    }

    bool rawList(RawList& out) {
        out.present = true;
        if (!expect('{')) return false;
        if (peek('}')) { ++p_; return true; }
        // A comma must be followed by another item, so a trailing comma fails inside listItem()
        // when it looks for the opening quote. The other comma loops here work the same way.
        for (;;) {
            if (!listItem(out.items)) return false;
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

    struct Instr {
        NK k;
        uint8_t op;
    };
    // Built on the first call and kept for the life of the process; C++ makes the initialisation
    // of a local static safe across threads. The keys are views of string literals, so they can't
    // dangle.
    static const std::unordered_map<std::string_view, Instr>& instructions() {
        static const auto* table = [] {
            auto* m = new std::unordered_map<std::string_view, Instr>();
            for (const auto& c : kCommands) (*m)[c.name] = {NK::Cmd, static_cast<uint8_t>(c.cmd)};
            for (const auto& o : kOps) (*m)[o.name] = {NK::Native, static_cast<uint8_t>(o.op)};
            (*m)["<>"] = {NK::Glue, 0};
            (*m)["void"] = {NK::Void, 0};
            return m;
        }();
        return *table;
    }

    // Sorts a JSON string into text or instruction. "^Hello" becomes text "Hello" with length 5,
    // and only one "^" is removed, so "^^" is the text "^". Without the mark, a string must be a
    // bare newline or a known instruction, or loading fails.
    bool stringNode(const std::string& s, Node& n) {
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
        const auto& table = instructions();
        auto it = table.find(std::string_view(s));
        if (it != table.end()) {
            n.k = it->second.k;
            n.op = it->second.op;
            return true;
        }
        err_ = "unknown ink instruction \"" + s + "\"";
        return false;
    }

    // An empty text counts as inline whitespace, since nothing in it says otherwise. Only a lone
    // "\n" is a newline: " \n" is classed as kNonWs, because the loop accepts just spaces and
    // tabs.
    static uint8_t classify(std::string_view t) {
        if (t == "\n") return kNewline;
        for (char c : t)
            if (c != ' ' && c != '\t') return kNonWs;
        return kInlineWs;
    }

    // Holds an object's contents until its role is known: containerAt() has to see whether "]"
    // follows before it can tell an instruction from the container's closing metadata.
    struct ObjTmp {
        struct Fields {
            // Six slots inside the struct avoid an allocation per object. Scalars beyond the sixth
            // are parsed and dropped.
            std::pair<std::string, Scalar> items[6];
            size_t count = 0;
            std::pair<std::string, Scalar>* begin() { return items; }
            std::pair<std::string, Scalar>* end() { return items + count; }
            const std::pair<std::string, Scalar>* begin() const { return items; }
            const std::pair<std::string, Scalar>* end() const { return items + count; }
        } fields;
        std::vector<std::pair<std::string, int32_t>> children;
        RawList list;
        // With a repeated key the first one wins. The pointer is good only as long as this object
        // is.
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
                // An array under a key is a container reachable by name only, hence the index -1.
                // Its name is filled in later, when the enclosing container finds that this object
                // closes it.
                int32_t child = containerAt(container, -1);
                if (child < 0) return false;
                o.children.emplace_back(std::move(k), child);
            } else if (*p_ == '{') {
                if (!skip()) return false;
            } else {
                if (o.fields.count < 6) {
                    auto& slot = o.fields.items[o.fields.count++];
                    slot.first = std::move(k);
                    if (!scalar(slot.second)) return false;
                } else if (!skip()) {
                    return false;
                }
            }
            if (peek(',')) { ++p_; continue; }
            return expect('}');
        }
    }

    // Chooses the node kind by which key is present, tested in a fixed order, with a list before
    // all others. What n.a means depends on the kind: a path index, a name id, a pool offset or a
    // list slot.
    bool objectNode(ObjTmp& o, Node& n, int32_t container) {
        auto strOf = [&](const Scalar* s) -> std::string { return s && s->kind == Scalar::Str ? s->s : std::string(); };
        auto truthy = [&](const char* k) {
            const Scalar* s = o.get(k);
            return s && ((s->kind == Scalar::Bool && s->i) || (s->kind == Scalar::Int && s->i));
        };
        if (o.list.present) {
            n.k = NK::ListLit;
            n.a = static_cast<int32_t>(d_.listLiterals.size());
            // Leaves an empty slot so that the node can already hold its index; run() fills it
            // from literals_.
            d_.listLiterals.emplace_back();
            literals_.push_back({d_.listLiterals.size() - 1, std::move(o.list)});
            return true;
        }
        if (const Scalar* s = o.get("^->")) {
            n.k = NK::DivTarget;
            // The true asks loadStoryJson() to store the absolute text of the path as well as its
            // pointers. Choice points ask for the same; diverts and read counts don't.
            n.a = addPath(strOf(s), container, true);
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
            // An external call has no path in the story: a is the function's name id and b its
            // argument count, 0 when "exArgs" is missing.
            if (dk.flag == kDivExternal) {
                n.a = d_.intern(strOf(s));
                const Scalar* ea = o.get("exArgs");
                n.b = ea ? static_cast<int32_t>(ea->i) : 0;
            } else if (truthy("var")) {
                // Here too a is a name id and not a path index, so kDivVar and kDivExternal must
                // be tested before a is used to index paths.
                n.fl |= kDivVar;
                n.a = d_.intern(strOf(s));
            } else {
                n.a = addPath(strOf(s), container, false);
            }
            return true;
        }
        if (const Scalar* s = o.get("VAR=")) {
            n.k = NK::Assign;
            n.a = d_.intern(strOf(s));
            // Bit 1 marks a global and bit 2 a first declaration, that is, one without "re". So
            // "VAR=" gives 3, or 1 with "re", and "temp=" gives 2, or 0 with "re".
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
            n.a = addPath(strOf(s), container, false);
            return true;
        }
        if (const Scalar* s = o.get("*")) {
            n.k = NK::ChoicePt;
            n.a = addPath(strOf(s), container, true);
            const Scalar* f = o.get("flg");
            // The number is stored unchanged, so its bits must match ChoiceFlags: 18 is 16 + 2,
            // kChOnceOnly with kChStartContent.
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

    // Nesting deeper than any compiled story would exhaust the stack on hostile input.
    static constexpr int kMaxDepth = 512;
    int depth_ = 0;
    struct DepthGuard {
        int& d;
        explicit DepthGuard(int& depth) : d(++depth) {}
        ~DepthGuard() { --d; }
    };

    // Parses a container array at p_; returns its id or -1.
    int32_t containerAt(int32_t parent, int32_t indexInParent) {
        DepthGuard guard(depth_);
        if (depth_ > kMaxDepth) {
            fail("nested too deeply");
            return -1;
        }
        if (!expect('[')) return -1;
        // The container's slot, and so its id, is taken before its contents are parsed, because
        // the children store it as their parent. It is addressed by id until the end, since nested
        // calls append to d_.containers and may move it.
        auto id = static_cast<int32_t>(d_.containers.size());
        d_.containers.emplace_back();
        d_.containers.back().parent = parent;
        d_.containers.back().indexInParent = indexInParent;
        const size_t contentBase = scratchNodes_.size();
        const size_t namedBase = scratchNamed_.size();
        auto contentCount = [&] { return scratchNodes_.size() - contentBase; };
        int32_t nameOff = -1, nameLen = 0;
        uint8_t flags = 0;
        if (peek(']')) {
            ++p_;
        } else {
            for (;;) {
                // The position among the content nodes, which is what a numeric path component
                // refers to. Children that are reachable only by name take no position.
                auto index = static_cast<int32_t>(contentCount());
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
                    // A child that named itself with "#n" is entered in this container's name
                    // table too, so a path can reach it by index or by name.
                    if (cc.name >= 0) scratchNamed_.push_back({cc.name, cc.nameLen, child});
                    scratchNodes_.push_back(n);
                } else if (*p_ == '{') {
                    ObjTmp o;
                    if (!object(o, id)) return -1;
                    // An object right before "]" is not content but describes the container. In
                    // ["^Hi", {"#f":1,"#n":"s"}] the container has one node, flags 1 and the name
                    // "s".
                    if (peek(']')) {
                        isLastTerminator = true;
                        for (const auto& [k, v] : o.fields) {
                            if (k == "#f") flags = static_cast<uint8_t>(v.i);
                            else if (k == "#n" && v.kind == Scalar::Str) { nameOff = addPool(v.s); nameLen = static_cast<int32_t>(v.s.size()); }
                        }
                        // The key becomes the child's name and replaces one it may have set
                        // through "#n", so the name table and containerPath() agree.
                        for (const auto& [k, child] : o.children) {
                            auto off = addPool(k);
                            auto& cc = d_.containers[static_cast<size_t>(child)];
                            cc.name = off;
                            cc.nameLen = static_cast<int32_t>(k.size());
                            scratchNamed_.push_back({off, cc.nameLen, child});
                        }
                    } else {
                        if (!objectNode(o, n, id)) return -1;
                        scratchNodes_.push_back(n);
                    }
                } else {
                    Scalar s;
                    if (!scalar(s)) return -1;
                    // A null in last place only says that there is no metadata. Anywhere else it
                    // must still become a node, or the indexes of the elements after it would
                    // shift.
                    if (s.kind == Scalar::None) {
                        if (!peek(']')) { n.k = NK::Void; scratchNodes_.push_back(n); }
                        else isLastTerminator = true;
                    } else {
                        switch (s.kind) {
                            case Scalar::Str:
                                if (!stringNode(s.s, n)) return -1;
                                break;
                            case Scalar::Int: n.k = NK::Int; n.a = static_cast<int32_t>(s.i); break;
                            case Scalar::Float: {
                                n.k = NK::Float;
                                float f = static_cast<float>(s.f);
                                // Keeps the float's bit pattern in the integer field; memcpy does
                                // this without breaking the aliasing rules. A reader has to copy
                                // the bits back the same way.
                                std::memcpy(&n.a, &f, sizeof f);
                                break;
                            }
                            case Scalar::Bool: n.k = NK::Bool; n.a = s.i ? 1 : 0; break;
                            default: break;
                        }
                        scratchNodes_.push_back(n);
                    }
                }
                (void)isLastTerminator;
                if (peek(',')) { ++p_; continue; }
                if (!expect(']')) return -1;
                break;
            }
        }
        // This reference is taken only now that no nested call can grow the vector under it.
        auto& c = d_.containers[static_cast<size_t>(id)];
        if (nameOff >= 0) { c.name = nameOff; c.nameLen = nameLen; }
        c.flags = flags;
        c.firstNode = static_cast<uint32_t>(d_.nodes.size());
        c.count = static_cast<uint32_t>(contentCount());
        // Nested containers have already written their nodes, so this container's own run stays
        // unbroken. For ["^a", ["^b"], null] the inner container writes "b" at nodes[0], and the
        // outer one then writes "a" and the container node at 1 and 2, giving firstNode 1 and
        // count 2.
        d_.nodes.insert(d_.nodes.end(), scratchNodes_.begin() + static_cast<std::ptrdiff_t>(contentBase), scratchNodes_.end());
        scratchNodes_.resize(contentBase);
        c.firstNamed = static_cast<uint32_t>(d_.named.size());
        c.namedCount = static_cast<uint32_t>(scratchNamed_.size() - namedBase);
        d_.named.insert(d_.named.end(), scratchNamed_.begin() + static_cast<std::ptrdiff_t>(namedBase), scratchNamed_.end());
        scratchNamed_.resize(namedBase);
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
                    if (!listItem(def.items)) return false;
                    if (peek(',')) { ++p_; continue; }
                    if (!expect('}')) return false;
                    break;
                }
            }
            // The position in defs is the list's id in ListKey and origins, so the order of
            // definitions must not change after loading.
            d_.listDefs->defs.push_back(std::move(def));
            if (peek(',')) { ++p_; continue; }
            return expect('}');
        }
    }

    // Accepts the top-level keys in any order and skips those it doesn't know. "root" and
    // "inkVersion" are required, which can be checked only after the last key.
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
                // Versions 18 to 21 pass. A version that isn't an integer leaves v.i at 0 and is
                // reported as too old.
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

// True for "0" or "12", false for an empty text, "^" or "-1". A component made only of digits is
// thus always a position, never a name.
bool isIndex(std::string_view c) {
    if (c.empty()) return false;
    for (char ch : c)
        if (ch < '0' || ch > '9') return false;
    return true;
}

// Calls fn(component) for each dot-separated component.
template <typename F>
void forComponents(std::string_view p, F&& fn) {
    size_t start = 0;
    for (;;) {
        size_t dot = p.find('.', start);
        if (dot == std::string_view::npos) {
            fn(p.substr(start));
            return;
        }
        fn(p.substr(start, dot - start));
        start = dot + 1;
    }
}

}  // namespace

// Walks at most the given number of components, from the start container when the path begins with
// a dot and otherwise from the root. Named steps use the binary search in findNamed(), so the name
// tables must be sorted first. On a step that can't be taken it sets approximate and returns the
// last container reached, with found still true, so callers have to test approximate.
PathResult walkPath(const StoryData& d, std::string_view path, int32_t startContainer, bool skipFirstParent,
                    size_t components) {
    PathResult r;
    int32_t cur = startContainer;
    bool relative = !path.empty() && path[0] == '.';
    if (relative) path.remove_prefix(1);
    else cur = d.root;
    // A relative path is counted from the element that holds it, so its first "^" only leads to
    // the enclosing container, which is already the start. ".^.^.s" is therefore walked as "^.s":
    // one parent up, then the child "s".
    if (relative && skipFirstParent && (path == "^" || path.rfind("^.", 0) == 0)) path.remove_prefix(path.size() > 1 ? 2 : 1);
    r.container = cur;
    r.found = true;
    size_t walked = 0;
    bool stop = false;
    std::string_view rest = path;
    while (!stop && walked < components && !rest.empty()) {
        size_t dot = rest.find('.');
        std::string_view c = rest.substr(0, dot);
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
        bool lastOne = rest.empty() || walked + 1 == components;
        ++walked;
        const auto& ct = d.containers[static_cast<size_t>(cur)];
        int32_t next = -1;
        if (c == "^") {
            // The root's parent is -1, so climbing above it ends in the approximate result below.
            next = ct.parent;
        } else if (isIndex(c)) {
            uint32_t idx = 0;
            std::from_chars(c.data(), c.data() + c.size(), idx);
            if (idx < ct.count) {
                const Node& n = d.nodes[ct.firstNode + idx];
                // An index that hits a container goes on into it. One that hits any other node can
                // only end a path, and is then returned in r.index; in the middle of a path it
                // leaves next at -1.
                if (n.k == NK::Container) {
                    next = n.a;
                } else if (lastOne) {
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

void sortNamed(StoryData& out) {
    for (const auto& c : out.containers) {
        auto b = out.named.begin() + c.firstNamed;
        std::sort(b, b + c.namedCount, [&](const NamedChild& x, const NamedChild& y) {
            return out.str(x.nameOff, x.nameLen) < out.str(y.nameOff, y.nameLen);
        });
    }
}

// Works in a fixed order: parse, sort the name tables, collect the external functions, resolve the
// paths. Expects a freshly made StoryData, since the parser appends to the tables. On failure out
// is left partly filled, so the caller should drop it.
bool loadStoryJson(std::string_view json, StoryData& out, std::string& error) {
    // Rough upper bounds from the text size; pages that are never touched cost nothing.
    out.nodes.reserve(json.size() / 6);
    out.pool.reserve(json.size() / 2);
    out.containers.reserve(json.size() / 64);
    out.paths.reserve(json.size() / 48);
    Parser p(json, out);
    if (!p.run(error)) return false;
    // Must come before the paths are resolved, because walkPath() looks names up by binary search.
    sortNamed(out);
    for (const auto& n : out.nodes)
        if (n.k == NK::Divert && (n.fl & kDivExternal) &&
            std::find(out.externalNames.begin(), out.externalNames.end(), n.a) == out.externalNames.end())
            out.externalNames.push_back(n.a);
    for (auto& pr : out.paths) {
        // This view points into the pool, as does last below. Appending to the pool at the end of
        // the loop body may move it, so neither is used after that.
        std::string_view text = out.pathText(pr);
        size_t lastDot = text.rfind('.');
        std::string_view last = lastDot == std::string_view::npos ? text : text.substr(lastDot + 1);
        bool lastIsIndex = isIndex(last);
        // Counts the components as walkPath() will see them. ".^.^.2" splits into four pieces; the
        // empty one before the first dot and the skipped first "^" come off, leaving 2. Walking n
        // - 1 = 1 of them stops at the container that the final index 2 refers to.
        size_t n = 0;
        forComponents(text, [&](std::string_view) { ++n; });
        if (!text.empty() && text[0] == '.') --n;
        if (!text.empty() && text[0] == '.' && (text.substr(1) == "^" || text.substr(1).rfind("^.", 0) == 0)) --n;
        std::string abs;
        if (lastIsIndex) {
            PathResult r = walkPath(out, text, pr.fromContainer, true, n - 1);
            // A path that can't be followed doesn't fail the load. It stays unresolved with absLen
            // at -1, so pathAbs() returns its text as written.
            if (r.approximate || r.index >= 0) continue;
            uint32_t idx = 0;
            std::from_chars(last.data(), last.data() + last.size(), idx);
            pr.divertPtr = {r.container, static_cast<int32_t>(idx)};
            pr.atPtr = pr.divertPtr;
            const auto& ct = out.containers[static_cast<size_t>(r.container)];
            // The pointer keeps the index as written; target is set only when that element exists
            // and is itself a container.
            if (idx < ct.count && out.nodes[ct.firstNode + idx].k == NK::Container) pr.target = out.nodes[ct.firstNode + idx].a;
            if (pr.wantAbsolute) {
                abs = out.containerPath(r.container);
                // The root's path is empty, so an element directly in the root gets no leading
                // dot, which would make the path relative.
                abs = (abs.empty() ? "" : abs + ".") + std::string(last);
            }
        } else {
            PathResult r = walkPath(out, text, pr.fromContainer, true, static_cast<size_t>(-1));
            if (r.approximate || r.index >= 0) continue;
            // A divert to a container lands on its first element, while atPtr uses -1 to mean the
            // container itself.
            pr.divertPtr = {r.container, 0};
            pr.atPtr = {r.container, -1};
            pr.target = r.container;
            if (pr.wantAbsolute) abs = out.containerPath(r.container);
        }
        pr.resolved = true;
        if (pr.wantAbsolute) {
            // A path already written in absolute form shares its text in the pool instead of
            // adding a second copy.
            if (abs == text) {
                pr.absOff = pr.textOff;
                pr.absLen = pr.textLen;
            } else {
                pr.absOff = static_cast<int32_t>(out.pool.size());
                pr.absLen = static_cast<int32_t>(abs.size());
                out.pool.append(abs);
            }
        }
    }
    return true;
}

namespace {

// The default comparison goes through the members in order, so texts of different length are told
// apart without touching the strings.
struct CacheKey {
    size_t size;
    size_t hash;
    std::string head, tail;  // cheap guards against a hash collision
    bool operator==(const CacheKey&) const = default;
};

// Every rebuild of a position hashes the whole text again, so this runs four independent lanes of
// eight bytes each rather than one byte-serial chain.
size_t hashText(std::string_view s) {
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    uint64_t lane[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull};
    // The rotation and multiplication make the result depend on the order of the words as well as
    // their values.
    auto mix = [](uint64_t h, uint64_t v) {
        h ^= v * 0xBF58476D1CE4E5B9ull;
        h = (h << 31) | (h >> 33);
        return h * kMul;
    };
    const char* p = s.data();
    size_t n = s.size();
    while (n >= 32) {
        for (int i = 0; i < 4; ++i) {
            uint64_t v;
            // memcpy reads eight bytes from any address, aligned or not. The words are in the
            // machine's byte order, so the hash is meant for use within the process, not for
            // storing.
            std::memcpy(&v, p + 8 * i, 8);
            lane[i] = mix(lane[i], v);
        }
        p += 32;
        n -= 32;
    }
    // The differing factors keep equal lanes from cancelling each other out under the exclusive
    // or. The length is mixed in because the last piece is padded with zeros, which would
    // otherwise make a text and the same text with a zero byte added look alike.
    uint64_t h = lane[0] ^ (lane[1] * 3) ^ (lane[2] * 5) ^ (lane[3] * 7) ^ s.size();
    while (n > 0) {
        uint64_t v = 0;
        // Takes what is left in pieces of up to eight bytes: a text of 45 bytes leaves 13 after
        // one block, read as 8 and then 5.
        size_t k = n < 8 ? n : 8;
        std::memcpy(&v, p, k);
        h = mix(h, v);
        p += k;
        n -= k;
    }
    h ^= h >> 29;
    return static_cast<size_t>(h * kMul);
}

// Head and tail overlap in short texts. Up to 512 bytes they cover the whole text between them, so
// equal keys then mean equal texts.
CacheKey keyOf(std::string_view json) {
    constexpr size_t kGuard = 256;
    return {json.size(), hashText(json), std::string(json.substr(0, kGuard)),
            std::string(json.substr(json.size() > kGuard ? json.size() - kGuard : 0))};
}

}  // namespace

// Keeps the four most recently used stories, newest at the front. The lock covers only the list
// itself; hashing and parsing run outside it, so a long load doesn't hold up other threads.
std::shared_ptr<const StoryData> loadStoryShared(std::string_view json, std::string& error) {
    constexpr size_t kKept = 4;
    static std::mutex mutex;
    static std::list<std::pair<CacheKey, std::shared_ptr<const StoryData>>> recent;
    CacheKey key = keyOf(json);
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto it = recent.begin(); it != recent.end(); ++it) {
            if (it->first == key) {
                // splice relinks the entry at the front without copying it, which marks it as the
                // most recently used.
                recent.splice(recent.begin(), recent, it);
                return recent.front().second;
            }
        }
    }
    // Two threads that miss on the same text at once both parse it and both add an entry. Each
    // result is complete, and the surplus entry drops off the end in time. A failed load is not
    // remembered.
    auto data = std::make_shared<StoryData>();
    if (!loadStoryJson(json, *data, error)) return nullptr;
    std::lock_guard<std::mutex> lock(mutex);
    recent.emplace_front(std::move(key), data);
    // Dropping an entry releases only the cache's share; stories still holding the pointer keep
    // their tables alive.
    if (recent.size() > kKept) recent.pop_back();
    return data;
}

}  // namespace ink::detail
