// The ink runtime: steps through the compiled container tree, one content element at a time.
#include "ink/story.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <unordered_map>

#include "ink/internal.hpp"
#include "ink/net_random.hpp"

// The fuzz target lowers the bounds on one call (see Impl::kStepLimit): its instrumentation makes a
// step some thirty times slower, and it has a second for each input.
#ifndef INK_STEP_LIMIT
#define INK_STEP_LIMIT 10'000'000
#endif
#ifndef INK_TEXT_LIMIT
// 16 << 20 is 16,777,216 bytes. Each output item is charged its text plus the size of the item
// itself, so a flood of empty items uses up the allowance too.
#define INK_TEXT_LIMIT (16 << 20)
#endif

namespace ink::detail {
namespace {

// A failure inside the runtime; caught at the public entry points and recorded, never rethrown.
struct StoryError {
    std::string msg;
};

// Declared [[noreturn]] so that a function returning a value can end in it, as listBinary does.
// During stepping continueLines catches the exception and records it with the current position;
// outside the stepping loop guarded does the same.
[[noreturn]] void fail(std::string msg) { throw StoryError{std::move(msg)}; }

// Why a frame was pushed, which decides how it may be left. A Function frame may simply run out of
// content, a Tunnel needs an explicit return, and FunctionEvaluationFromGame marks the border set
// by evaluateFunction, where stepping halts instead of going back into the story.
enum class PushType : uint8_t { Tunnel, Function, FunctionEvaluationFromGame };

// One level of a thread's call stack. Its pointer stays at the call while a deeper frame runs, and
// inExpr belongs to the frame, so a called function starts in plain output mode whatever its
// caller was doing.
struct Frame {
    Pointer ptr;
    bool inExpr = false;
    PushType type = PushType::Tunnel;
    int32_t evalHeight = 0;
    // Length of the output when the function was called, or -1 once visible text has come out of
    // it. While it is set, pushOutputIndividual drops newlines, so a function that begins with a
    // line break does not split the line it is called from.
    int32_t funcStartOut = -1;
    std::vector<std::pair<int32_t, Value>> temps;

    // The result points into `temps`, so adding a variable to this frame may invalidate it. The
    // search is linear.
    Value* temp(int32_t name) {
        for (auto& t : temps)
            if (t.first == name) return &t.second;
        return nullptr;
    }
};

// A complete call stack. Forking the story copies all of it, so each thread and each pending
// choice has temporaries of its own.
struct Thread {
    std::vector<Frame> frames;
    int32_t index = 0;
    // The position before the last move. visitChangedContainersDueToDivert compares it with the
    // new one to tell which containers are being entered and which the story was already in.
    Pointer prev{-1, 0};
};

// One entry of the output stream. The class is worked out once, when text is pushed, so the
// newline and glue rules can look back without reading the text again; it has a meaning for Text
// items only.
struct OutItem {
    enum Kind : uint8_t { Text, Glue, BeginString, BeginTag, EndTag, Tag } kind = Text;
    uint8_t cls = kNonWs;
    Value v;
};

// A generated choice with a fork of the call stack from that moment, so picking it later resumes
// with the temporaries as they were. Records are shared and const: code that uses one up must copy
// it first.
struct ChoiceRec {
    Choice pub;
    Thread thread;
    int32_t target = -1;  // container the choice leads to
    bool invisibleDefault = false;
};

// Everything a look-ahead past a newline may have to undo by copying; globals, visit counts and
// turn indices are undone through a journal instead, since they can be large.
struct Flow {
    // In a loaded story this holds at least one thread, and each thread at least one frame:
    // frame() and cur() take the last element without a check.
    std::vector<Thread> threads;
    int32_t threadCounter = 0;
    std::vector<OutItem> out;
    std::vector<Value> eval;
    std::vector<std::shared_ptr<const ChoiceRec>> choices;  // shared: copied with every look-ahead
    // Target of a pending divert, null if there is none. Nodes only set it and nextContent makes
    // the move, so a call can push its frame while the caller's position still marks the call
    // site.
    Pointer diverted{-1, 0};
    // Grows with each choice taken and each jump by path. It starts at -1, so the Turns command,
    // which pushes turnIndex + 1, gives 0 before the first choice.
    int32_t turnIndex = -1;
    int32_t storySeed = 0;
    // Each draw seeds a new generator with storySeed plus this number and then stores the number
    // drawn here. The whole random state is thus two integers, which a snapshot copies and
    // restores with the flow.
    int32_t previousRandom = 0;
    bool didSafeExit = false;
    int32_t openStrings = 0;  // BeginString items in the output
    int32_t glues = 0;        // Glue items in the output
};

// What a flow owns; the rest of the state (globals, counts, turns, the evaluation stack, the random
// seed) is shared by every flow.
struct FlowPart {
    std::vector<Thread> threads;
    int32_t threadCounter = 0;
    std::vector<OutItem> out;
    std::vector<std::shared_ptr<const ChoiceRec>> choices;
    int32_t openStrings = 0;
    int32_t glues = 0;
};

constexpr const char* kDefaultFlowName = "DEFAULT_FLOW";

// The value something had before a change. For a Global, index is a slot and oldValue counts; for
// a Visit or a Turn, index is a container and oldInt counts.
struct JournalEntry {
    enum Kind : uint8_t { Global, Visit, Turn } kind;
    int32_t index;
    int32_t oldInt;
    Value oldValue;
};

// Real turn indices begin at -1, so -1 can't stand for "not visited" in turnsAt. turnsSinceFor
// turns this marker into the -1 that a story sees.
constexpr int32_t kNeverTurn = INT32_MIN;

// Names for error messages. The table is indexed by the enumerator's value, so it must keep the
// order of Op, and a new operator needs an entry at the matching place.
const char* opName(Op op) {
    static const char* names[] = {"+", "-", "/", "*", "%", "_", "==", ">", "<", ">=", "<=", "!=", "!",
                                  "&&", "||", "MIN", "MAX", "POW", "FLOOR", "CEILING", "INT", "FLOAT",
                                  "?", "!?", "L^", "LIST_MIN", "LIST_MAX", "LIST_ALL", "LIST_COUNT",
                                  "LIST_VALUE", "LIST_INVERT"};
    return names[static_cast<int>(op)];
}

// How many operands performLogic pops. A new operator with one operand must be listed here, or it
// would also take the value below its own.
int arity(Op op) {
    switch (op) {
        case Op::Negate: case Op::Not: case Op::Floor: case Op::Ceiling: case Op::Int: case Op::Float:
        case Op::ListMin: case Op::ListMax: case Op::All: case Op::Count: case Op::ValueOfList:
        case Op::Invert:
            return 1;
        default: return 2;
    }
}

const char* typeName(ValueType t) {
    switch (t) {
        case ValueType::Bool: return "Bool";
        case ValueType::Int: return "Int";
        case ValueType::Float: return "Float";
        case ValueType::List: return "List";
        case ValueType::String: return "String";
        case ValueType::DivertTarget: return "DivertTarget";
        case ValueType::VariablePointer: return "VariablePointer";
        default: return "Void";
    }
}

int32_t wrapAdd(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t wrapSub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t wrapMul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

// Converting a float that doesn't fit is undefined in C++, so NaN and values outside the range
// give INT32_MIN. The upper bound is 2147483648 because INT32_MAX has no exact float; the largest
// float that passes is 2147483520.
int32_t floatToInt(float f) {
    if (std::isnan(f)) return INT32_MIN;
    if (f >= 2147483648.0f || f < -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(f);
}

Value mkInt(int32_t i) { return Value::fromInt(i); }
Value mkBool(bool b) { return Value::fromBool(b); }
Value mkFloat(float f) { return Value::fromFloat(f); }
Value mkStr(std::string s) { return Value::fromString(std::move(s)); }

// Most lines need no cleaning: no tabs, no doubled spaces, no spaces at a line's ends. Only the
// spaces are looked at, so the check costs little more than finding them.
bool needsCleaning(std::string_view str) {
    if (str.empty()) return false;
    if (std::memchr(str.data(), '\t', str.size())) return true;
    const char* b = str.data();
    const char* e = b + str.size();
    for (const char* p = b; (p = static_cast<const char*>(std::memchr(p, ' ', static_cast<size_t>(e - p)))) != nullptr; ++p) {
        if (p == b || p + 1 == e) return true;
        // A space beside a newline or before another space is one that cleanWhitespace would drop.
        // "a b\nc" passes all the tests and is returned unchanged.
        if (p[-1] == '\n' || p[1] == ' ' || p[1] == '\n') return true;
    }
    return false;
}

std::string cleanWhitespace(std::string str) {
    if (!needsCleaning(str)) return str;
    // Runs of inline white space become one space, except at the start of a line and before a newline
    // or the end; the text between them is copied whole.
    std::string sb;
    sb.reserve(str.size());
    const size_t n = str.size();
    size_t i = 0, lineStart = 0;
    // Each round copies a run of text and then weighs the white space after it. "  a   b  \n c "
    // becomes "a b\nc": the run at the start, the ones around the newline and the one at the end
    // vanish, and the three spaces in the middle become one.
    while (i < n) {
        size_t j = i;
        while (j < n && str[j] != ' ' && str[j] != '\t') {
            if (str[j] == '\n') lineStart = j + 1;
            ++j;
        }
        sb.append(str, i, j - i);
        if (j == n) break;
        const size_t wsStart = j;
        while (j < n && (str[j] == ' ' || str[j] == '\t')) ++j;
        if (j < n && str[j] != '\n' && wsStart > 0 && wsStart != lineStart) sb += ' ';
        i = j;
    }
    return sb;
}

// The sum of a text's UTF-16 code units: shuffles are seeded from their container's path this way.
int32_t utf16Sum(std::string_view s) {
    // Summed unsigned, so that a long path wraps around; signed overflow would be undefined.
    uint32_t sum = 0;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        uint32_t cp = b;
        size_t len = 1;
        if (b >= 0xF0) { cp = b & 0x07u; len = 4; }
        else if (b >= 0xE0) { cp = b & 0x0Fu; len = 3; }
        else if (b >= 0xC0) { cp = b & 0x1Fu; len = 2; }
        // A sequence cut off by the end of the text counts as its first byte alone, so the loop
        // below does not read past the end.
        if (i + len > s.size()) len = 1, cp = b;
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        i += len;
        // Characters above U+FFFF count as their two surrogates. For U+1F600 the rest is 0xF600,
        // which adds 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            sum += 0xD800u + (cp >> 10);
            sum += 0xDC00u + (cp & 0x3FFu);
        } else {
            sum += cp;
        }
    }
    return static_cast<int32_t>(sum);
}

// Only a lone "\n" is a newline. Text such as "\n\n" or " \n" would come out as kNonWs, which is
// why pushStringToOutput splits newlines off before it classifies the pieces. Empty text counts as
// inline white space.
uint8_t classify(std::string_view t) {
    if (t == "\n") return kNewline;
    for (char c : t)
        if (c != ' ' && c != '\t') return kNonWs;
    return kInlineWs;
}

}  // namespace

// The state of one story and the rules that move it. A Continue runs continueInternal,
// continueLines, and then continueSingleStep until a line is settled; each step runs one content
// node through performLogic or processChoice and lets nextContent pick the next position. Since
// glue may still remove a newline, the runtime looks past it and goes back to a snapshot if the
// line turns out to be complete.
struct Impl {
    // Must be declared before dp. Members are initialised in the order of declaration, and load
    // writes its message here while dp is being set.
    std::string loadError;
    std::shared_ptr<const StoryData> dp;
    // Refers to the object dp owns, so dp must be declared first and must keep pointing to the
    // same story.
    const StoryData& d;
    // Stays false when loading failed; d is then an empty story and f has no thread, so operations
    // that need a frame have to test this first.
    bool loaded = false;

    Flow f;
    // The state at the last newline while the runtime looks past it; kept allocated between lines
    // so that taking it reuses the buffers.
    struct SnapSlot {
        Flow flow;
        bool active = false;
        explicit operator bool() const { return active; }
        Flow* operator->() { return &flow; }
        void reset() { active = false; }
    } snap;
    // Text and tag count at the snapshot. lookaheadChange works them out only when it has to
    // compare texts, and snapTextKnown says whether that has been done.
    std::string snapText;
    bool snapTextKnown = false;
    size_t snapTags = 0;
    size_t snapOutSize = 0;
    uint64_t snapOutGen = 0;
    bool snapInTag = false;
    uint64_t outGen = 0;  // bumped whenever output is removed, so appends can be checked cheaply
    // Lengths of the three lists at the snapshot. restoreSnapshot cuts the lists back to them, so
    // a message or a change met while looking ahead is not reported twice when the same content
    // runs again.
    size_t snapErrors = 0, snapWarnings = 0, snapChanged = 0;
    std::vector<JournalEntry> journal;
    // Entries before journalBase belong to an enclosing look-ahead (a Continue that called out to the
    // game, which evaluated a function); they are kept while keepJournal is set.
    size_t journalBase = 0;
    bool keepJournal = false;
    // Above 0 while a Continue runs, and above 1 when an external function has called back into
    // the story. Only the outermost Continue reports to the observers.
    int continueDepth = 0;

    std::string flowName = kDefaultFlowName;
    std::unordered_map<std::string, FlowPart> parkedFlows;  // every flow but the current one
    std::vector<std::string> flowOrder;                     // the named flows, in the order they were made

    std::vector<Value> globals;
    std::vector<Value> defaultGlobals;
    // visits and turnsAt are indexed by container. visitContainer changes the entries only of
    // containers flagged for counting.
    std::vector<int32_t> visits;
    std::vector<int32_t> turnsAt;
    std::vector<int32_t> globalOfName;     // name id -> global slot, -1
    std::vector<int32_t> globalNames;      // slot -> name id, declaration order
    std::vector<ListKey> listItemOfName;   // name id -> list item, def -1 if none
    std::unordered_map<int32_t, int32_t> pathHashes;  // shuffle seeds per sequence container

    std::vector<std::string> errors, warnings;

    // What one call of the API (a Continue, ContinueMaximally, a function evaluated, a choice) may
    // spend. A story can loop forever, as the reference runtime would let it; a game must not hang or
    // run out of memory, so the call ends in a runtime error instead. Both bounds are far above what
    // a written script needs (the longest line of the test corpus and the benchmark stories takes
    // a few hundred steps and a few hundred bytes; recursing 20000 calls deep, 440000 steps), and
    // reaching either takes well under a second and at most a few hundred megabytes. Walking a run of
    // output, a chain of containers or a list costs steps in proportion to its length, and copying a
    // call stack in proportion to the memory the copy keeps, so no step hides unbounded work.
    static constexpr int64_t kStepLimit = INK_STEP_LIMIT;
    static constexpr int64_t kTextLimit = INK_TEXT_LIMIT;
    // What an output item costs beyond its text: the memory it takes.
    static constexpr int64_t kItemCost = static_cast<int64_t>(sizeof(OutItem));
    // Steps per frame or variable of a copied call stack, for the memory the copy keeps (a choice
    // holds its own).
    static constexpr int64_t kCopyCost = 16;
    int64_t stepsLeft = kStepLimit;
    int64_t textLeft = kTextLimit;
    int callDepth = 0;

    // Values derived from f.out, rebuilt on demand by const functions. Code that edits the output
    // must call dirty(), or shrunk() if it took something out, or callers would be given stale
    // text.
    mutable std::string text;
    mutable bool textDirty = true;
    mutable std::vector<std::string> tags;
    mutable bool tagsDirty = true;
    mutable std::vector<Choice> pubChoices;
    // The visible choices are rebuilt only when the generated ones change, so a reference the caller
    // holds stays valid until the story moves on.
    uint64_t choicesGen = 1;
    mutable uint64_t pubChoicesGen = 0;
    mutable bool pubChoicesWhileContinuing = false;

    struct External {
        Story::ExternalFunction fn;
        // When false, a call met while looking past a newline is not made. The runtime goes back
        // to the newline instead, and the function is called when a later Continue gets there, so
        // its effects happen once and not before their line.
        bool lookaheadSafe = true;
    };
    std::unordered_map<std::string, External> externals;
    bool allowFallbacks = false;
    bool validatedExternals = false;

    struct ObserverRec {
        int id;
        int32_t slot;
        VariablesState::Observer fn;
    };
    std::vector<ObserverRec> observers;
    int nextObserverId = 1;
    bool batchObserving = false;
    // Slots to report to observers once the line is settled, in the order they were set. A slot
    // may occur more than once; flushObservers drops the repeats.
    std::vector<int32_t> changed;
    bool sawLookaheadUnsafe = false;

    VariablesState vs{this};

    // ---------------------------------------------------------------- setup

    static std::shared_ptr<const StoryData> load(std::string_view json, std::string& err) {
        // `d` is a reference and needs an object to refer to even when loading fails; the stories
        // that fail to load share this empty one.
        static const auto empty = std::make_shared<const StoryData>();
        try {
            auto data = loadStoryShared(json, err);
            if (data) return data;
        } catch (const std::bad_alloc&) {
            err = "Out of memory";
        } catch (const std::exception& e) {
            err = e.what();
        }
        return empty;
    }

    explicit Impl(std::string_view json) : dp(load(json, loadError)), d(*dp) {
        if (!loadError.empty()) {
            errors.push_back(loadError);
            return;
        }
        guarded(false, nullptr, [&] {
            // The order matters. resetState sizes the globals from the names indexed here, and it
            // runs the declarations through continueInternal, which does nothing unless `loaded`
            // is set.
            indexNames();
            loaded = true;
            resetState();
            return true;
        });
    }

    void indexNames() {
        globalOfName.assign(d.names.size(), -1);
        int32_t decl = d.findNamed(d.root, "global decl");
        if (decl >= 0) {
            const auto& c = d.containers[static_cast<size_t>(decl)];
            for (uint32_t i = 0; i < c.count; ++i) {
                const Node& n = d.nodes[c.firstNode + i];
                // Bit 1 is what performLogic passes on as isGlobal. Taking only the first such
                // assignment to a name gives each variable one slot, numbered in the order of
                // declaration.
                if (n.k == NK::Assign && (n.fl & 1) && globalOfName[static_cast<size_t>(n.a)] < 0) {
                    globalOfName[static_cast<size_t>(n.a)] = static_cast<int32_t>(globalNames.size());
                    globalNames.push_back(n.a);
                }
            }
        }
        listItemOfName.assign(d.names.size(), ListKey{-1, -1});
        const auto& defs = d.listDefs->defs;
        for (size_t id = 0; id < d.names.size(); ++id) {
            std::string_view nm = d.names[id];
            auto dot = nm.find('.');
            if (dot != std::string_view::npos) {
                int def = d.listDefs->findDef(nm.substr(0, dot));
                if (def >= 0) {
                    int item = d.listDefs->findItem(def, nm.substr(dot + 1));
                    if (item >= 0) listItemOfName[id] = {def, item};
                }
                continue;
            }
            // A name without a dot may occur in several lists; the first list in the order of
            // definition gets it. A name with a dot never comes here, even if its list or item is
            // unknown.
            for (size_t def = 0; def < defs.size(); ++def) {
                int item = d.listDefs->findItem(static_cast<int>(def), nm);
                if (item >= 0) {
                    listItemOfName[id] = {static_cast<int32_t>(def), item};
                    break;
                }
            }
        }
    }

    void resetState() {
        // The new flow is made aside: memory running out must not leave the story without a thread.
        Flow fresh;
        fresh.threads.push_back(startThread());
        thread_local std::random_device rd;
        // A story that does not set its own seed starts from one of a hundred, 0 to 99.
        fresh.storySeed = static_cast<int32_t>(rd() % 100);
        f = std::move(fresh);
        ++choicesGen;
        snap.reset();
        journal.clear();
        journalBase = 0;
        flowName = kDefaultFlowName;
        parkedFlows.clear();
        flowOrder.clear();
        globals.assign(globalNames.size(), Value());
        visits.assign(d.containers.size(), 0);
        turnsAt.assign(d.containers.size(), kNeverTurn);
        errors.clear();
        warnings.clear();
        changed.clear();
        dirty();
        int32_t decl = d.findNamed(d.root, "global decl");
        if (decl >= 0) {
            // The declarations run as ordinary content with the position borrowed. It is put back
            // afterwards, even when they throw, so that the first Continue starts at the beginning
            // of the story.
            Pointer original = cur();
            choosePath({decl, 0}, false);
            try {
                continueInternal();
            } catch (...) {
                cur() = original;
                throw;
            }
            cur() = original;
        }
        defaultGlobals = globals;
    }

    Thread startThread() const {
        Thread t;
        t.frames.emplace_back();
        t.frames.back().ptr = {d.root, 0};
        return t;
    }

    // ---------------------------------------------------------------- flows

    bool refuseWhileContinuing(const char* what, std::string* error) const {
        // Switching flows from inside an external function would take the threads and the output
        // away from the step that is still running on them.
        if (continueDepth == 0) return false;
        if (error) *error = std::string("Can't ") + what + " while the story is continuing";
        return true;
    }

    // The current flow lives in f and not in parkedFlows, so the old one is parked before the new
    // one is taken out. An unknown name starts a flow at the beginning of the story; the default
    // flow is not entered in flowOrder.
    void switchFlow(std::string_view name) {
        if (name == flowName) return;
        parkedFlows[flowName] = FlowPart{std::move(f.threads), f.threadCounter, std::move(f.out), std::move(f.choices), f.openStrings, f.glues};
        FlowPart next;
        auto it = parkedFlows.find(std::string(name));
        if (it != parkedFlows.end()) {
            next = std::move(it->second);
            parkedFlows.erase(it);
        } else {
            next.threads.push_back(startThread());
            if (name != kDefaultFlowName) flowOrder.emplace_back(name);
        }
        flowName = std::string(name);
        f.threads = std::move(next.threads);
        f.threadCounter = next.threadCounter;
        f.out = std::move(next.out);
        f.choices = std::move(next.choices);
        f.openStrings = next.openStrings;
        f.glues = next.glues;
        // The choices and the output now belong to another flow. Without these two calls the
        // cached choices, text and tags of the old one would still be handed out.
        ++choicesGen;
        shrunk();
    }

    bool removeFlow(std::string_view name, std::string* error) {
        if (name == kDefaultFlowName) {
            if (error) *error = "Cannot destroy default flow";
            return false;
        }
        auto at = std::find(flowOrder.begin(), flowOrder.end(), name);
        if (at == flowOrder.end()) {
            if (error) *error = "No flow named '" + std::string(name) + "'";
            return false;
        }
        // The current flow is not among the parked ones. Switching away parks it, and the erase
        // below can then find it.
        if (flowName == name) switchFlow(kDefaultFlowName);
        parkedFlows.erase(std::string(name));
        flowOrder.erase(at);
        return true;
    }

    // ---------------------------------------------------------------- state access

    Thread& thread() { return f.threads.back(); }
    Frame& frame() { return f.threads.back().frames.back(); }
    Pointer& cur() { return frame().ptr; }
    const Container& ct(int32_t c) const { return d.containers[static_cast<size_t>(c)]; }
    std::string_view nameOf(int32_t id) const { return d.names[static_cast<size_t>(id)]; }

    // One recorded error is enough to stop the story, even with content left, until the errors are
    // cleared.
    bool canContinue() const {
        if (!loaded || !errors.empty()) return false;
        return !f.threads.back().frames.back().ptr.isNull();
    }

    void dirty() {
        textDirty = true;
        tagsDirty = true;
    }
    // For output that was removed or replaced. Moving outGen tells lookaheadChange that the output
    // is no longer the snapshot's with items added at the end.
    void shrunk() {
        ++outGen;
        dirty();
    }

    // Index 3 in the container "knot.0" gives "knot.0.3". A negative index stands for the
    // container itself, and where the container's path is empty the index stands alone.
    std::string pointerPath(const Pointer& p) const {
        if (p.isNull()) return std::string();
        const std::string base = d.containerPath(p.container);
        if (p.index < 0) return base;
        return base.empty() ? std::to_string(p.index) : base + "." + std::to_string(p.index);
    }

    // Puts the position in front of the message, as in "RUNTIME ERROR: (knot.0.3): ...". It can be
    // reached before the first thread exists, so the position is left out if there is no frame.
    void addError(const std::string& msg, bool warning = false) {
        Pointer p = f.threads.empty() || f.threads.back().frames.empty() ? Pointer{} : cur();
        std::string full = warning ? "RUNTIME WARNING: " : "RUNTIME ERROR: ";
        if (!p.isNull()) full += "(" + pointerPath(p) + "): ";
        full += msg;
        (warning ? warnings : errors).push_back(std::move(full));
    }
    void warn(const std::string& msg) { addError(msg, true); }

    // ---------------------------------------------------------------- bounds of one call

    [[noreturn]] static void tooManySteps() {
        fail("Continue ran for more than " + std::to_string(kStepLimit) + " steps; the story may be stuck in a loop");
    }
    [[noreturn]] static void tooMuchText() {
        fail("Continue produced more than " + std::to_string(kTextLimit) + " bytes of text; the story may be stuck in a loop");
    }
    // continueSingleStep charges one step for each node; work whose size depends on the state,
    // such as walking the output or copying a stack, is charged here as well. A single node can
    // therefore end the call on its own.
    void spend(int64_t steps) {
        if ((stepsLeft -= steps) < 0) [[unlikely]] tooManySteps();
    }
    void spendText(int64_t bytes) {
        if ((textLeft -= bytes) < 0) [[unlikely]] tooMuchText();
    }
    // The outermost call of the API starts with the whole allowance; a call made from inside it (a
    // function evaluated by an external function) shares what is left.
    struct CallScope {
        Impl& s;
        explicit CallScope(Impl& impl) : s(impl) {
            if (s.callDepth++ == 0) {
                s.stepsLeft = kStepLimit;
                s.textLeft = kTextLimit;
            }
        }
        ~CallScope() { --s.callDepth; }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;
    };

    void recordFailure(const std::string& msg, std::string* error) noexcept {
        try {
            addError(msg);
            if (error) *error = errors.back();
        } catch (...) {
            // Out of memory even for the message: the story is stopped all the same if the error made it in.
        }
    }
    // Runs one operation of the API. Whatever it throws (a runtime error outside the stepping loop,
    // memory running out, an exception from the game's own callback) is recorded as an error and
    // `failed` returned: nothing reaches the caller.
    template <typename R, typename F>
    R guarded(R failed, std::string* error, F&& body) noexcept {
        // Opened before the body runs, so the calls a body makes to other guarded operations find
        // the depth above zero and draw on the same allowance.
        CallScope scope(*this);
        try {
            return body();
        } catch (const StoryError& e) {
            recordFailure(e.msg, error);
        } catch (const std::bad_alloc&) {
            recordFailure("Out of memory", error);
        } catch (const std::exception& e) {
            recordFailure(e.what(), error);
        } catch (...) {
            recordFailure("Unknown exception", error);
        }
        return failed;
    }

    // ---------------------------------------------------------------- journaled counters

    void setGlobalSlot(int32_t slot, Value v) {
        Value& g = globals[static_cast<size_t>(slot)];
        // The old value is kept only while a look-ahead, this one or an enclosing one, could still
        // be undone. Changes to globals, visits and turns during play have to go through these
        // three functions, or restoreSnapshot would leave them in place.
        if (snap || keepJournal) journal.push_back({JournalEntry::Global, slot, 0, g});
        g = std::move(v);
    }
    void incVisit(int32_t c) {
        if (snap || keepJournal) journal.push_back({JournalEntry::Visit, c, visits[static_cast<size_t>(c)], Value()});
        ++visits[static_cast<size_t>(c)];
    }
    void recordTurn(int32_t c) {
        if (snap || keepJournal) journal.push_back({JournalEntry::Turn, c, turnsAt[static_cast<size_t>(c)], Value()});
        turnsAt[static_cast<size_t>(c)] = f.turnIndex;
    }

    // Marks the state right after a newline as the place the line may end. The flow is copied
    // whole, and its size is charged first; for globals and counters only the start of their
    // journal is noted.
    void takeSnapshot() {
        spend(flowSize(f));
        snap.flow = f;
        snap.active = true;
        snapTextKnown = false;
        snapOutSize = f.out.size();
        snapOutGen = outGen;
        // If a tag is open at the snapshot, text that follows belongs to the tag. The quick test
        // in lookaheadChange would take it for visible text, so it has to know.
        snapInTag = false;
        for (const auto& o : f.out) {
            if (o.kind == OutItem::BeginTag) snapInTag = true;
            else if (o.kind == OutItem::EndTag) snapInTag = false;
        }
        snapErrors = errors.size();
        snapWarnings = warnings.size();
        snapChanged = changed.size();
        // Under an enclosing look-ahead the earlier entries are still needed, so the new ones are
        // added behind them and journalBase marks the border.
        if (!keepJournal) journal.clear();
        journalBase = journal.size();
    }
    void restoreSnapshot() {
        // Swapped and not copied: the buffers of the abandoned state stay in the slot, ready for
        // the next snapshot.
        std::swap(f, snap.flow);
        ++choicesGen;
        snap.reset();
        // Undone from the newest entry back, so the oldest value is written last. A global that
        // went from 1 to 2 to 3 left the entries 1 and 2, and undoing sets 2, then 1.
        for (auto it = journal.rbegin(); it != journal.rend() - static_cast<std::ptrdiff_t>(journalBase); ++it) {
            switch (it->kind) {
                case JournalEntry::Global: globals[static_cast<size_t>(it->index)] = std::move(it->oldValue); break;
                case JournalEntry::Visit: visits[static_cast<size_t>(it->index)] = it->oldInt; break;
                case JournalEntry::Turn: turnsAt[static_cast<size_t>(it->index)] = it->oldInt; break;
            }
        }
        journal.resize(journalBase);
        errors.resize(std::min(errors.size(), snapErrors));
        warnings.resize(std::min(warnings.size(), snapWarnings));
        changed.resize(std::min(changed.size(), snapChanged));
        shrunk();
    }
    // Accepts all that has happened since the snapshot. The journal goes too, unless an enclosing
    // look-ahead may still need it.
    void discardSnapshot() {
        snap.reset();
        if (!keepJournal) journal.clear();
    }

    // ---------------------------------------------------------------- output stream

    static std::string textOf(const std::vector<OutItem>& out) {
        std::string sb;
        sb.reserve(128);
        bool inTag = false;
        for (const auto& o : out) {
            if (o.kind == OutItem::Text) {
                // Text between BeginTag and EndTag belongs to a tag; currentTagsRef collects it.
                if (!inTag) sb.append(Access::s(o.v));
            } else if (o.kind == OutItem::BeginTag) {
                inTag = true;
            } else if (o.kind == OutItem::EndTag) {
                inTag = false;
            }
        }
        return cleanWhitespace(std::move(sb));
    }

    const std::string& currentText() const {
        if (textDirty) {
            text = textOf(f.out);
            textDirty = false;
        }
        return text;
    }

    const std::vector<std::string>& currentTagsRef() const {
        if (tagsDirty) {
            tags.clear();
            bool inTag = false;
            std::string sb;
            for (const auto& o : f.out) {
                switch (o.kind) {
                    case OutItem::BeginTag:
                        // A tag that starts while another is open ends the first one, so two tags
                        // in a row without an EndTag between them stay separate.
                        if (inTag && !sb.empty()) {
                            tags.push_back(cleanWhitespace(sb));
                            sb.clear();
                        }
                        inTag = true;
                        break;
                    case OutItem::EndTag:
                        if (!sb.empty()) {
                            tags.push_back(cleanWhitespace(sb));
                            sb.clear();
                        }
                        inTag = false;
                        break;
                    case OutItem::Text:
                        if (inTag) sb.append(Access::s(o.v));
                        break;
                    case OutItem::Tag:
                        if (!inTag && !Access::s(o.v).empty()) tags.emplace_back(Access::s(o.v));
                        break;
                    default: break;
                }
            }
            // A tag still open at the end of the output counts as complete.
            if (!sb.empty()) tags.push_back(cleanWhitespace(sb));
            tagsDirty = false;
        }
        return tags;
    }

    // Looks back past inline white space, glue and whole tags, so "Hello", "\n", "  " still ends
    // in a newline. The search stops at a string or tag marker: a newline before an open string
    // says nothing about the text inside it.
    bool outputEndsInNewline() {
        bool ends = false;
        auto it = f.out.rbegin();
        for (; it != f.out.rend(); ++it) {
            if (it->kind == OutItem::BeginString || it->kind == OutItem::BeginTag || it->kind == OutItem::EndTag) break;
            if (it->kind == OutItem::Text) {
                ends = it->cls == kNewline;
                if (it->cls != kInlineWs) break;
            }
        }
        spend(it - f.out.rbegin());
        return ends;
    }
    bool outputContainsContent() {
        auto it = std::find_if(f.out.begin(), f.out.end(), [](const OutItem& o) { return o.kind == OutItem::Text; });
        spend(it - f.out.begin());
        return it != f.out.end();
    }
    bool inStringEvaluation() const { return f.openStrings > 0; }

    // Needed after the end of the output has been cut off by length, when it is not known how many
    // markers went with it. Code that removes a single glue adjusts the count itself.
    void recountOutput() {
        spend(static_cast<int64_t>(f.out.size()));
        f.openStrings = 0;
        f.glues = 0;
        for (const auto& o : f.out) {
            f.openStrings += o.kind == OutItem::BeginString ? 1 : 0;
            f.glues += o.kind == OutItem::Glue ? 1 : 0;
        }
    }

    // Glue has arrived, so the newlines just printed must go. The walk back over white space finds
    // the first newline of that run, and all text from there on is dropped while other items close
    // up. "a", "\n", a tag and " " leave "a" and the tag.
    void trimNewlinesFromOutput() {
        int64_t removeFrom = -1;
        int64_t i = static_cast<int64_t>(f.out.size()) - 1;
        for (; i >= 0; --i) {
            const auto& o = f.out[static_cast<size_t>(i)];
            bool isCmd = o.kind == OutItem::BeginString || o.kind == OutItem::BeginTag || o.kind == OutItem::EndTag;
            if (isCmd || (o.kind == OutItem::Text && o.cls == kNonWs)) break;
            if (o.kind == OutItem::Text && o.cls == kNewline) removeFrom = i;
        }
        spend(static_cast<int64_t>(f.out.size()) - i);
        if (removeFrom >= 0) {
            size_t w = static_cast<size_t>(removeFrom);
            for (size_t i = static_cast<size_t>(removeFrom); i < f.out.size(); ++i)
                if (f.out[i].kind != OutItem::Text) f.out[w++] = std::move(f.out[i]);
            f.out.resize(w);
            ++outGen;
        }
        dirty();
    }

    // Visible text has now been joined to what the glue follows; left in place, the glue would go
    // on swallowing later newlines. Only glue after the last string or tag marker is taken, since
    // what lies before it belongs to the surrounding output.
    void removeExistingGlue() {
        for (int64_t i = static_cast<int64_t>(f.out.size()) - 1; i >= 0; --i) {
            auto k = f.out[static_cast<size_t>(i)].kind;
            spend(1);
            if (k == OutItem::Glue) {
                spend(static_cast<int64_t>(f.out.size()) - i);
                f.out.erase(f.out.begin() + i);
                --f.glues;
                ++outGen;
            }
            else if (k == OutItem::BeginString || k == OutItem::BeginTag || k == OutItem::EndTag) break;
        }
        dirty();
    }

    // Items enter the output stream only through here, where the line rules are applied. Glue
    // first removes the newlines already printed. Text is checked against pending glue, the start
    // of the current function and the end of the output, and a newline may be dropped on the way.
    void pushOutputIndividual(OutItem item) {
        bool include = true;
        if (item.kind == OutItem::Glue) {
            trimNewlinesFromOutput();
        } else if (item.kind == OutItem::Text) {
            int64_t functionTrim = -1;
            Frame& fr = frame();
            if (fr.type == PushType::Function) functionTrim = fr.funcStartOut;
            int64_t glueTrim = -1;
            // With no glue and no open string there is nothing the walk back could find. The two
            // counts spare ordinary text a search through the output for each piece.
            if (f.glues == 0 && f.openStrings == 0) {
                // nothing to find below
            } else for (int64_t i = static_cast<int64_t>(f.out.size()) - 1; i >= 0; --i) {
                spend(1);
                auto k = f.out[static_cast<size_t>(i)].kind;
                if (k == OutItem::Glue) {
                    glueTrim = i;
                    break;
                }
                if (k == OutItem::BeginString) {
                    // A string opened since the function began collects text of its own, so the
                    // start of the function no longer matters to it. If the string was already
                    // open before the call, the function's start still holds.
                    if (i >= functionTrim) functionTrim = -1;
                    break;
                }
            }
            int64_t trim = (glueTrim != -1 && functionTrim != -1) ? std::min(functionTrim, glueTrim)
                           : glueTrim != -1                     ? glueTrim
                                                                : functionTrim;
            if (trim != -1) {
                // After glue or at the start of a function a newline is dropped, and the first
                // visible text ends that state. "a", glue, "\n", "b" gives "ab": the newline is
                // skipped, then "b" removes the glue. Inline white space is added and ends
                // nothing.
                if (item.cls == kNewline) {
                    include = false;
                } else if (item.cls == kNonWs) {
                    if (glueTrim > -1) removeExistingGlue();
                    if (functionTrim > -1) {
                        auto& frames = thread().frames;
                        // A function called first thing by another shares its start, so this text
                        // counts as output of each enclosing function too. The walk stops at the
                        // first frame of another kind.
                        for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
                            if (it->type == PushType::Function) it->funcStartOut = -1;
                            else break;
                        }
                    }
                }
            } else if (item.cls == kNewline) {
                // A second newline in a row, or one before any text, would only make an empty
                // line.
                if (outputEndsInNewline() || !outputContainsContent()) include = false;
            }
        }
        if (include) {
            spendText(kItemCost + static_cast<int64_t>(Access::s(item.v).size()));
            if (item.kind == OutItem::BeginString) ++f.openStrings;
            else if (item.kind == OutItem::Glue) ++f.glues;
            f.out.push_back(std::move(item));
            dirty();
        }
    }

    void pushText(const Value& v, uint8_t cls) {
        OutItem it;
        it.kind = OutItem::Text;
        it.cls = cls;
        it.v = v;
        pushOutputIndividual(std::move(it));
    }

    // Splits leading and trailing newlines off a string so the newline rules see them on their own.
    void pushStringToOutput(const Value& v, uint8_t cls) {
        std::string_view str = Access::s(v);
        if (cls == kNewline || str.empty()) {
            pushText(v, cls);
            return;
        }
        // Find the newlines at both ends, looking through inline white space. "\n\n  hello \n" has
        // them at 0 to 1 and at 10, so it is pushed as "\n", "  hello " and "\n": a run of
        // newlines counts as one.
        int64_t headFirst = -1, headLast = -1;
        for (size_t i = 0; i < str.size(); ++i) {
            char c = str[i];
            if (c == '\n') {
                if (headFirst == -1) headFirst = static_cast<int64_t>(i);
                headLast = static_cast<int64_t>(i);
            } else if (c == ' ' || c == '\t') {
                continue;
            } else {
                break;
            }
        }
        int64_t tailLast = -1, tailFirst = -1;
        for (int64_t i = static_cast<int64_t>(str.size()) - 1; i >= 0; --i) {
            char c = str[static_cast<size_t>(i)];
            if (c == '\n') {
                if (tailLast == -1) tailLast = i;
                tailFirst = i;
            } else if (c == ' ' || c == '\t') {
                continue;
            } else {
                break;
            }
        }
        if (headFirst == -1 && tailLast == -1) {
            pushText(v, cls);
            return;
        }
        auto piece = [&](int64_t from, int64_t to) {
            std::string_view sv = str.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
            pushText(mkStr(std::string(sv)), classify(sv));
        };
        int64_t innerStart = 0, innerEnd = static_cast<int64_t>(str.size());
        if (headFirst != -1) {
            if (headFirst > 0) piece(0, headFirst);
            pushText(newlineValue(), kNewline);
            innerStart = headLast + 1;
        }
        if (tailLast != -1) innerEnd = tailFirst;
        if (innerEnd > innerStart) piece(innerStart, innerEnd);
        // In a string of nothing but white space both scans find the same newlines, and tailFirst
        // is then not beyond headLast. The test keeps "\n\n" from being pushed as two newlines.
        if (tailLast != -1 && tailFirst > headLast) {
            pushText(newlineValue(), kNewline);
            if (tailLast < static_cast<int64_t>(str.size()) - 1) piece(tailLast + 1, static_cast<int64_t>(str.size()));
        }
    }

    Value newlineValue() const {
        Value v = Access::make(ValueType::String);
        Access::setStatic(v, "\n");
        return v;
    }

    void pushOutputCommand(OutItem::Kind k) {
        OutItem it;
        it.kind = k;
        pushOutputIndividual(std::move(it));
    }

    // ---------------------------------------------------------------- evaluation stack

    Value pop() {
        if (f.eval.empty()) fail("trying to pop too many objects");
        Value v = std::move(f.eval.back());
        f.eval.pop_back();
        return v;
    }
    void push(Value v) { f.eval.push_back(std::move(v)); }

    // ---------------------------------------------------------------- call stack

    bool canPop(PushType t) const {
        const auto& fr = f.threads.back().frames;
        // The bottom frame holds the thread's own position and can't be popped.
        return fr.size() > 1 && fr.back().type == t;
    }
    // The new frame starts at the caller's position, and the pending divert then moves it to its
    // target. The caller's frame goes on pointing at the call, which nextContent steps past after
    // the return.
    void pushFrame(PushType t, int32_t outLen) {
        Frame fr;
        fr.ptr = cur();
        fr.type = t;
        fr.funcStartOut = outLen;
        thread().frames.push_back(std::move(fr));
    }
    // Takes newlines and blanks off the end of a function's output, so that the caller's text goes
    // on in the same line. Once the function has printed visible text its start is -1 and the walk
    // may go back to 0, but it stops at the last visible text in any case.
    void trimWhitespaceFromFunctionEnd() {
        int64_t start = frame().funcStartOut;
        if (start == -1) start = 0;
        for (int64_t i = static_cast<int64_t>(f.out.size()) - 1; i >= start; --i) {
            spend(1);
            const auto& o = f.out[static_cast<size_t>(i)];
            if (o.kind != OutItem::Text) continue;
            if (o.cls == kNewline || o.cls == kInlineWs) {
                spend(static_cast<int64_t>(f.out.size()) - i);
                f.out.erase(f.out.begin() + i);
                shrunk();
            } else {
                break;
            }
        }
    }
    void popCallstack() {
        // Trimming reads the start mark of the function's frame, so it has to come before the pop.
        if (frame().type == PushType::Function) trimWhitespaceFromFunctionEnd();
        if (thread().frames.size() <= 1) fail("Mismatched push/pop in Callstack");
        thread().frames.pop_back();
    }
    // The price of copying a thread, which grows with the memory the copy holds. Two frames with
    // three variables between them cost 16 * (1 + 2 + 3) = 96 steps.
    static int64_t threadSize(const Thread& t) {
        int64_t n = 1;
        for (const auto& fr : t.frames) n += 1 + static_cast<int64_t>(fr.temps.size());
        return kCopyCost * n;
    }
    static int64_t flowSize(const Flow& fl) {
        int64_t n = static_cast<int64_t>(fl.out.size() + fl.eval.size() + fl.choices.size());
        for (const auto& t : fl.threads) n += threadSize(t);
        return n;
    }
    Thread forkThread() {
        spend(threadSize(thread()));
        Thread t = thread();
        t.index = ++f.threadCounter;
        return t;
    }
    void pushThread() { f.threads.push_back(forkThread()); }
    void popThread() {
        if (f.threads.size() <= 1) fail("Can't pop thread");
        f.threads.pop_back();
    }
    void forceEnd() {
        // Made aside first: memory running out must not leave the story without a thread or a frame.
        Thread ended;
        ended.frames.emplace_back();
        ended.frames.back().ptr = {-1, 0};
        f.threads.clear();
        f.threads.push_back(std::move(ended));
        f.choices.clear();
        ++choicesGen;
        // Marks the end as intended. Without it continueLines would report that the story ran out
        // of content.
        f.didSafeExit = true;
    }

    // ---------------------------------------------------------------- visits

    void visitContainer(int32_t c, bool atStart) {
        const auto& k = ct(c);
        // A container flagged kCountStartOnly counts an entry only at its first element; the
        // others count wherever they are entered.
        if (!(k.flags & kCountStartOnly) || atStart) {
            if (k.flags & kCountVisits) incVisit(c);
            if (k.flags & kCountTurns) recordTurn(c);
        }
    }

    // A container without the flag has no count, and its zero would be taken for "not visited".
    // Asking for it is therefore an error.
    int32_t visitCountFor(int32_t c) {
        if (!(ct(c).flags & kCountVisits)) {
            fail("Read count for target (" + d.containerName(c) +
                 " - on ) unknown. The story may need to be compiled with countAllVisits flag (-c).");
        }
        return visits[static_cast<size_t>(c)];
    }
    int32_t turnsSinceFor(int32_t c) {
        if (!(ct(c).flags & kCountTurns)) fail("TURNS_SINCE() for target (" + d.containerName(c) + " - on ) unknown.");
        int32_t t = turnsAt[static_cast<size_t>(c)];
        // Visited on turn 2 and asked on turn 5 gives 3, and 0 within the same turn. -1 means not
        // visited yet.
        return t == kNeverTurn ? -1 : f.turnIndex - t;
    }

    // Counts the containers a jump enters from outside. It collects the ancestors of the old
    // position, then climbs from the new one, counting on the way, until it meets a container the
    // story was already in.
    void visitChangedContainersDueToDivert() {
        Pointer prev = thread().prev;
        Pointer p = cur();
        if (p.isNull() || p.index == -1) return;
        int32_t prevSet[64];
        int nPrev = 0;
        std::vector<int32_t> prevMore;
        if (!prev.isNull()) {
            // If the old position was a container node, the story counts as having been inside
            // that container already.
            int32_t anc = prev.container;
            if (prev.index >= 0 && static_cast<uint32_t>(prev.index) < ct(prev.container).count) {
                const Node& n = d.node(prev);
                if (n.k == NK::Container) anc = n.a;
            }
            while (anc >= 0) {
                if (nPrev < 64) prevSet[nPrev++] = anc;
                else prevMore.push_back(anc);
                anc = ct(anc).parent;
            }
        }
        auto inPrev = [&](int32_t c) {
            for (int i = 0; i < nPrev; ++i)
                if (prevSet[i] == c) return true;
            return std::find(prevMore.begin(), prevMore.end(), c) != prevMore.end();
        };
        const auto& pc = ct(p.container);
        int32_t ancestor;
        bool childIsFirst;
        // step counts an empty container when it enters it, so the climb starts at the parent;
        // starting here would count it twice. In a container with content, an index past the end
        // counts nothing.
        if (pc.count == 0) {
            ancestor = pc.parent;
            childIsFirst = pc.indexInParent == 0;
        } else {
            if (static_cast<uint32_t>(p.index) >= pc.count) return;
            ancestor = p.container;
            childIsFirst = p.index == 0;
        }
        bool allAtStart = true;
        const int64_t prevDepth = nPrev + static_cast<int64_t>(prevMore.size());
        spend(prevDepth);
        // The climb ends at the first shared ancestor, except that containers flagged
        // kCountStartOnly are still looked at: jumping back to their start counts as a new visit
        // even from the inside.
        while (ancestor >= 0 && (!inPrev(ancestor) || (ct(ancestor).flags & kCountStartOnly))) {
            spend(1 + prevDepth);
            // An ancestor is entered at its start only if each level below was the first child. A
            // jump to element 0 of a container that is second in its parent enters the container
            // at its start, but not the parent, nor anything above.
            bool enteringAtStart = ct(ancestor).count > 0 && childIsFirst && allAtStart;
            if (!enteringAtStart) allAtStart = false;
            visitContainer(ancestor, enteringAtStart);
            childIsFirst = ct(ancestor).indexInParent == 0;
            ancestor = ct(ancestor).parent;
        }
    }

    // ---------------------------------------------------------------- paths

    // A pointer for a path as the API and divert-target values name it.
    Pointer pointerAtPath(std::string_view path, bool* approximate = nullptr) {
        if (path.empty()) return {-1, 0};
        std::string_view last = path.substr(path.rfind('.') == std::string_view::npos ? 0 : path.rfind('.') + 1);
        // A last part made of digits is an index in the container before it: "knot.2" walks one of
        // its two parts and points at element 2. Other paths name a container and get index -1,
        // unless the walk itself ended on an element.
        bool lastIsIndex = !last.empty() && std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; });
        size_t comps = static_cast<size_t>(std::count(path.begin(), path.end(), '.')) + 1;
        PathResult r;
        Pointer p;
        if (lastIsIndex) {
            r = walkPath(d, path, d.root, false, comps - 1);
            int32_t idx = 0;
            std::from_chars(last.data(), last.data() + last.size(), idx);
            p = {r.container, idx};
        } else {
            r = walkPath(d, path, d.root, false, static_cast<size_t>(-1));
            p = {r.container, -1};
            if (r.index >= 0) p = {r.container, r.index};
        }
        // The walk settles for the nearest container it can find. If that is only the root,
        // nothing of the path was recognised, so it is an error; a closer match is used, with a
        // warning.
        if (r.container < 0 || (r.container == d.root && r.approximate)) {
            fail("Failed to find content at path '" + std::string(path) + "', and no approximation of it was possible.");
        }
        if (r.approximate) {
            warn("Failed to find content at path '" + std::string(path) + "', so it was approximated to: '" +
                 d.containerPath(r.container) + "'.");
            if (approximate) *approximate = true;
        }
        return p;
    }

    Pointer pointerOfTarget(const Value& target) {
        // A target made from story content carries the index of its compiled path, which saves the
        // search by name. The index is used only if it is in range, resolved, and still spells the
        // same path as the text; otherwise the text decides.
        int32_t pi = Access::i(target);
        if (pi >= 0 && static_cast<size_t>(pi) < d.paths.size() && d.paths[static_cast<size_t>(pi)].resolved &&
            d.pathAbs(d.paths[static_cast<size_t>(pi)]) == Access::s(target))
            return d.paths[static_cast<size_t>(pi)].atPtr;
        return pointerAtPath(Access::s(target));
    }

    int32_t containerOfTarget(const Value& target) {
        int32_t pi = Access::i(target);
        if (pi >= 0 && static_cast<size_t>(pi) < d.paths.size() && d.paths[static_cast<size_t>(pi)].resolved &&
            d.pathAbs(d.paths[static_cast<size_t>(pi)]) == Access::s(target))
            return d.paths[static_cast<size_t>(pi)].target;
        PathResult r = walkPath(d, Access::s(target), d.root, false, static_cast<size_t>(-1));
        // Neither an approximate match nor a single element is the container that was asked for.
        // The caller gets -1 and gives a warning, where a count taken from some other container
        // would mislead.
        if (r.approximate || r.index >= 0) return -1;
        return r.container;
    }

    void choosePath(Pointer p, bool incrementTurn) {
        f.choices.clear();
        ++choicesGen;
        // Index -1 means the container as a whole, but visitChangedContainersDueToDivert ignores
        // it. Without this line the entry would not be counted there.
        if (!p.isNull() && p.index == -1) p.index = 0;
        cur() = p;
        // The turn moves on first, so the containers entered now are stamped with the new turn.
        if (incrementTurn) ++f.turnIndex;
        visitChangedContainersDueToDivert();
    }

    // ---------------------------------------------------------------- variables

    Value singleItemList(ListKey k) {
        auto l = std::make_shared<ListData>();
        l->defs = d.listDefs;
        l->items.push_back(k);
        return Access::makeList(std::move(l));
    }

    // Gives -1 for an id outside the table as well as for a name that is no global, so callers can
    // pass on the result of a name lookup unchecked.
    int32_t slotOf(int32_t name) const {
        return name >= 0 && static_cast<size_t>(name) < globalOfName.size() ? globalOfName[static_cast<size_t>(name)] : -1;
    }

    // Contexts number the frames from 1, with 0 for the globals and -1 for the current frame. In a
    // stack of three, context 2 is frames[1]. A context without a frame gives null.
    Value* tempAt(int32_t name, int32_t ctx) {
        auto& frames = thread().frames;
        if (ctx == -1) ctx = static_cast<int32_t>(frames.size());
        if (ctx < 1 || static_cast<size_t>(ctx) > frames.size()) return nullptr;
        return frames[static_cast<size_t>(ctx - 1)].temp(name);
    }

    // The stored value (a variable pointer is returned as is); scratch holds list-item lookups.
    const Value* rawVariable(int32_t name, int32_t ctx, Value& scratch) {
        // When no frame is named, a global comes before a list item and a list item before a
        // temporary. A context of 1 or more goes straight to that frame.
        if (ctx == 0 || ctx == -1) {
            int32_t slot = slotOf(name);
            if (slot >= 0) return &globals[static_cast<size_t>(slot)];
            if (name >= 0 && static_cast<size_t>(name) < listItemOfName.size() && listItemOfName[static_cast<size_t>(name)].def >= 0) {
                scratch = singleItemList(listItemOfName[static_cast<size_t>(name)]);
                return &scratch;
            }
        }
        return tempAt(name, ctx);
    }

    // Follows variable pointers to the value they lead to, for at most 1000 links, so pointers
    // that lead back to each other give null and not an endless loop. The result may point into
    // scratch, the globals or a frame, so it must be used before any of them changes.
    const Value* variable(int32_t name, int32_t ctx, Value& scratch) {
        for (int depth = 0; depth < 1000; ++depth) {
            const Value* v = rawVariable(name, ctx, scratch);
            if (!v || v->type() != ValueType::VariablePointer) return v;
            name = Access::i(*v);
            ctx = Access::aux(*v);
        }
        return nullptr;
    }

    int32_t contextForVariableNamed(int32_t name) {
        if (frame().temp(name)) return static_cast<int32_t>(thread().frames.size());
        return 0;
    }

    Value resolveVariablePointer(const Value& ptr) {
        int32_t name = Access::i(ptr);
        int32_t ctx = Access::aux(ptr);
        // A pointer without a context that names no global is taken to mean a variable of the
        // caller, one frame below the current one: with three frames that is context 2.
        if (ctx == -1) ctx = slotOf(name) >= 0 ? 0 : static_cast<int32_t>(thread().frames.size()) - 1;
        Value scratch;
        const Value* raw = rawVariable(name, ctx, scratch);
        // If the variable is itself a pointer, its own pointer is passed on, so handing a
        // reference from function to function does not make the chain longer.
        if (raw && raw->type() == ValueType::VariablePointer) return *raw;
        Value out = ptr;
        Access::aux(out) = ctx;
        return out;
    }

    // An empty list has no items to show which lists it belongs to. When it replaces a list, it
    // takes over that list's origins, so that LIST_ALL and LIST_INVERT on the variable still have
    // something to work with. The change is made on a copy because list data can be shared.
    static void retainListOrigins(const Value* oldV, Value& newV) {
        if (!oldV || oldV->type() != ValueType::List || newV.type() != ValueType::List) return;
        const ListData* nl = Access::list(newV);
        const ListData* ol = Access::list(*oldV);
        if (!nl || !ol || !nl->items.empty()) return;
        auto copy = std::make_shared<ListData>(*nl);
        copy->origins = ol->originDefs();
        newV = Access::makeList(std::move(copy));
    }

    void setGlobal(int32_t name, Value v) {
        int32_t slot = slotOf(name);
        // A global that was not declared gets a slot here. globalNames, globals and defaultGlobals
        // are all indexed by slot, so they must grow together.
        if (slot < 0) {
            if (static_cast<size_t>(name) >= globalOfName.size()) globalOfName.resize(static_cast<size_t>(name) + 1, -1);
            slot = static_cast<int32_t>(globalNames.size());
            globalOfName[static_cast<size_t>(name)] = slot;
            globalNames.push_back(name);
            globals.emplace_back();
            defaultGlobals.emplace_back();
        }
        retainListOrigins(&globals[static_cast<size_t>(slot)], v);
        setGlobalSlot(slot, std::move(v));
        notifyChanged(slot);
    }

    void notifyChanged(int32_t slot) {
        bool observed = false;
        for (const auto& o : observers) observed = observed || o.slot == slot;
        if (!observed) return;
        // During a Continue the report has to wait: the look-ahead may still undo this change.
        if (batchObserving) {
            changed.push_back(slot);
            return;
        }
        fireObservers(slot);
    }

    void fireObservers(int32_t slot) {
        std::string name(nameOf(globalNames[static_cast<size_t>(slot)]));
        Value v = Access::detach(globals[static_cast<size_t>(slot)]);
        auto list = observers;  // an observer may remove itself
        for (const auto& o : list)
            if (o.slot == slot) o.fn(name, v);
    }

    // Each variable is reported once, with its present value, in the order of first change: a, b,
    // a gives a and then b. The list is emptied first because an observer may run the story and so
    // come back here.
    void flushObservers() {
        std::vector<int32_t> order;
        for (auto s : changed)
            if (std::find(order.begin(), order.end(), s) == order.end()) order.push_back(s);
        changed.clear();
        for (auto s : order) fireObservers(s);
    }

    void setTemp(int32_t name, Value v, bool declareNew, int32_t ctx) {
        auto& frames = thread().frames;
        if (ctx == -1) ctx = static_cast<int32_t>(frames.size());
        if (ctx < 1 || static_cast<size_t>(ctx) > frames.size()) fail("Could not find temporary variable to set: " + std::string(nameOf(name)));
        Frame& fr = frames[static_cast<size_t>(ctx - 1)];
        Value* old = fr.temp(name);
        // Assigning needs an existing variable, while declaring one that is there already just
        // overwrites it. Content that runs a declaration again in the same frame therefore keeps a
        // single entry.
        if (!declareNew && !old) fail("Could not find temporary variable to set: " + std::string(nameOf(name)));
        if (old) {
            retainListOrigins(old, v);
            *old = std::move(v);
        } else {
            fr.temps.emplace_back(name, std::move(v));
        }
    }

    // A declaration binds the name itself, and its flag says whether it is global. A plain
    // assignment goes to the global of that name if there is one, and otherwise to a temporary.
    void assign(int32_t name, bool isGlobal, bool newDecl, Value v) {
        int32_t ctx = -1;
        bool toGlobal = newDecl ? isGlobal : slotOf(name) >= 0;
        if (newDecl) {
            if (v.type() == ValueType::VariablePointer) v = resolveVariablePointer(v);
        } else {
            // A plain assignment writes through pointers. If the parameter x points to the global
            // score, the name becomes score and the context 0, so score gets the value and x stays
            // a pointer. The limit ends a circle of pointers.
            for (int depth = 0; depth < 1000; ++depth) {
                Value scratch;
                const Value* raw = rawVariable(name, ctx, scratch);
                if (!raw || raw->type() != ValueType::VariablePointer) break;
                name = Access::i(*raw);
                ctx = Access::aux(*raw);
                toGlobal = ctx == 0;
            }
        }
        if (toGlobal) setGlobal(name, std::move(v));
        else setTemp(name, std::move(v), newDecl, ctx);
    }

    // ---------------------------------------------------------------- values from content

    Value nodeValue(const Node& n) {
        Value v;
        switch (n.k) {
            case NK::Str:
                v = Access::make(ValueType::String);
                Access::setStatic(v, d.str(n.a, n.b));
                break;
            case NK::Int: v = mkInt(n.a); break;
            case NK::Bool: v = mkBool(n.a != 0); break;
            case NK::Float: {
                float fl;
                // The node's integer field holds the float's bits, so they are copied; a
                // conversion would give another number.
                std::memcpy(&fl, &n.a, sizeof fl);
                v = mkFloat(fl);
                break;
            }
            case NK::DivTarget: {
                v = Access::make(ValueType::DivertTarget);
                const auto& pr = d.paths[static_cast<size_t>(n.a)];
                // The index travels with the text, so that following this target later needs no
                // search by name.
                Access::i(v) = n.a;
                Access::setStatic(v, d.pathAbs(pr));
                break;
            }
            case NK::VarPtr: {
                v = Access::make(ValueType::VariablePointer);
                Access::i(v) = n.a;
                // -1 means that the content names no frame. The pointer is then tied to the
                // current frame if that has such a temporary, and to the globals if not.
                Access::aux(v) = n.b == -1 ? contextForVariableNamed(n.a) : n.b;
                Access::setStatic(v, nameOf(n.a));
                break;
            }
            case NK::ListLit: v = Access::makeList(d.listLiterals[static_cast<size_t>(n.a)]); break;
            default: break;
        }
        return v;
    }

    bool isTruthy(const Value& v) {
        if (v.type() == ValueType::DivertTarget) {
            fail("Shouldn't use a divert target (to " + std::string(v.asString()) +
                 ") as a conditional value. Did you intend a function call 'likeThis()' or a read count check 'likeThis'? (no arrows)");
        }
        if (v.type() == ValueType::VariablePointer) fail("Shouldn't be checking the truthiness of a variable pointer");
        return v.truthy();
    }

    // ---------------------------------------------------------------- lists

    std::shared_ptr<ListData> newList() {
        auto l = std::make_shared<ListData>();
        l->defs = d.listDefs;
        return l;
    }
    // Returns a position in `items`, or -1 for an empty list. Items of different lists can have
    // equal values; the strict comparison lets the first of them win.
    static int32_t listMaxIndex(const ListData& l) {
        int32_t best = -1;
        for (size_t i = 0; i < l.items.size(); ++i)
            if (best < 0 || l.valueOf(l.items[i]) > l.valueOf(l.items[static_cast<size_t>(best)])) best = static_cast<int32_t>(i);
        return best;
    }
    static int32_t listMinIndex(const ListData& l) {
        int32_t best = -1;
        for (size_t i = 0; i < l.items.size(); ++i)
            if (best < 0 || l.valueOf(l.items[i]) < l.valueOf(l.items[static_cast<size_t>(best)])) best = static_cast<int32_t>(i);
        return best;
    }
    // An empty list has the value 0, both for LIST_VALUE and for the conversion to a number.
    static int32_t maxValue(const ListData& l) {
        int32_t i = listMaxIndex(l);
        return i < 0 ? 0 : l.valueOf(l.items[static_cast<size_t>(i)]);
    }
    static int32_t minValue(const ListData& l) {
        int32_t i = listMinIndex(l);
        return i < 0 ? 0 : l.valueOf(l.items[static_cast<size_t>(i)]);
    }
    // Unlike in set theory, the empty list is not contained in anything, so testing for an empty
    // list gives false.
    static bool listContains(const ListData& a, const ListData& b) {
        if (a.items.empty() || b.items.empty()) return false;
        for (const auto& k : b.items)
            if (!a.contains(k)) return false;
        return true;
    }
    // Equal sizes and a search in one direction are enough as long as no item is held twice.
    static bool listEquals(const ListData& a, const ListData& b) {
        if (a.items.size() != b.items.size()) return false;
        for (const auto& k : a.items)
            if (!b.contains(k)) return false;
        return true;
    }

    // Set operations on lists look items up one by one: their cost grows with the product of the sizes.
    static int64_t listSize(const Value& v) {
        return v.type() == ValueType::List ? static_cast<int64_t>(Access::list(v)->items.size()) : 0;
    }
    int64_t defSize(int32_t def) const { return static_cast<int64_t>(d.listDefs->defs[static_cast<size_t>(def)].items.size()); }

    // Reads a number as an item of the list that the highest item of `like` belongs to: next to a
    // list whose highest item comes from D, 3 means the item of D with the value 3. Without such
    // an item, or beside an empty list, it is an error.
    Value intToListItem(const ListData& like, int32_t v) {
        spend(1 + static_cast<int64_t>(like.items.size()));
        int32_t mi = listMaxIndex(like);
        if (mi < 0) fail("Could not find List item with the value " + std::to_string(v) + " in ");
        int32_t def = like.items[static_cast<size_t>(mi)].def;
        spend(defSize(def));
        int item = d.listDefs->findItemByValue(def, v);
        if (item < 0) fail("Could not find List item with the value " + std::to_string(v) + " in " + d.listDefs->defs[static_cast<size_t>(def)].name);
        return singleItemList({def, item});
    }

    Value listBinary(Op op, const Value& a, const Value& b) {
        // Each item may be searched for in the other list. Four items against three cost (4 + 3 +
        // 1) * (3 + 1) = 32 steps.
        spend((listSize(a) + listSize(b) + 1) * (listSize(b) + 1));
        // A number added to or taken from a list moves each item within its own list: the item
        // with value 2, plus 1, becomes the item with value 3. Items that would land on a value
        // nobody has drop out of the result.
        if ((op == Op::Add || op == Op::Subtract) && a.type() == ValueType::List && b.type() == ValueType::Int) {
            const ListData& l = *Access::list(a);
            auto out = newList();
            for (const auto& k : l.items) {
                spend(defSize(k.def) + static_cast<int64_t>(out->items.size()));
                int32_t target = op == Op::Add ? wrapAdd(l.valueOf(k), Access::i(b)) : wrapSub(l.valueOf(k), Access::i(b));
                int item = d.listDefs->findItemByValue(k.def, target);
                if (item >= 0) out->add({k.def, item});
            }
            return Access::makeList(std::move(out));
        }
        // Here only truth values are needed, so a number beside a list is not turned into a list
        // item, which could fail.
        if ((op == Op::And || op == Op::Or) && (a.type() != ValueType::List || b.type() != ValueType::List)) {
            bool x = isTruthy(a), y = isTruthy(b);
            return mkBool(op == Op::And ? (x && y) : (x || y));
        }
        Value va = a, vb = b;
        if (va.type() == ValueType::Int && vb.type() == ValueType::List) va = intToListItem(*Access::list(vb), Access::i(va));
        if (vb.type() == ValueType::Int && va.type() == ValueType::List) vb = intToListItem(*Access::list(va), Access::i(vb));
        if (va.type() != ValueType::List || vb.type() != ValueType::List)
            fail(std::string("Can not call use '") + opName(op) + "' operation on " + typeName(a.type()) + " and " + typeName(b.type()));
        const ListData& x = *Access::list(va);
        const ListData& y = *Access::list(vb);
        switch (op) {
            case Op::Add: {
                auto out = std::make_shared<ListData>(x);
                out->origins = x.originDefs();
                for (const auto& k : y.items) out->add(k);
                return Access::makeList(std::move(out));
            }
            case Op::Subtract: {
                auto out = newList();
                // The origins are kept because the subtraction may leave no items, and the result
                // must still know its lists.
                out->origins = x.originDefs();
                for (const auto& k : x.items)
                    if (!y.contains(k)) out->items.push_back(k);
                return Access::makeList(std::move(out));
            }
            case Op::Intersect: {
                auto out = newList();
                for (const auto& k : x.items)
                    if (y.contains(k)) out->items.push_back(k);
                return Access::makeList(std::move(out));
            }
            case Op::Has: return mkBool(listContains(x, y));
            case Op::Hasnt: return mkBool(!listContains(x, y));
            case Op::Equal: return mkBool(listEquals(x, y));
            case Op::NotEquals: return mkBool(!listEquals(x, y));
            // Greater means wholly above: the lowest item on the left must exceed the highest on
            // the right. {2, 3} > {1} holds and {2, 3} > {2} does not. An empty list is greater
            // than nothing, and any other list is greater than an empty one.
            case Op::Greater:
                if (x.items.empty()) return mkBool(false);
                if (y.items.empty()) return mkBool(true);
                return mkBool(minValue(x) > maxValue(y));
            case Op::Less:
                if (y.items.empty()) return mkBool(false);
                if (x.items.empty()) return mkBool(true);
                return mkBool(maxValue(x) < minValue(y));
            // Here the lowest items and the highest items are compared in pairs, so this is not
            // "greater or equal" in the sense of the two other operators: {2, 4} >= {1, 4} is
            // true, though neither > nor == holds.
            case Op::GreaterThanOrEquals:
                if (x.items.empty()) return mkBool(false);
                if (y.items.empty()) return mkBool(true);
                return mkBool(minValue(x) >= minValue(y) && maxValue(x) >= maxValue(y));
            case Op::LessThanOrEquals:
                if (y.items.empty()) return mkBool(false);
                if (x.items.empty()) return mkBool(true);
                return mkBool(maxValue(x) <= maxValue(y) && minValue(x) <= minValue(y));
            case Op::And: return mkBool(!x.items.empty() && !y.items.empty());
            case Op::Or: return mkBool(!x.items.empty() || !y.items.empty());
            default: break;
        }
        fail(std::string("Cannot perform operation '") + opName(op) + "' on List");
    }

    Value listUnary(Op op, const Value& a) {
        const ListData& l = *Access::list(a);
        spend(1 + static_cast<int64_t>(l.items.size()));
        switch (op) {
            case Op::Not: return mkInt(l.items.empty() ? 1 : 0);
            case Op::Count: return mkInt(static_cast<int32_t>(l.items.size()));
            case Op::ValueOfList: return mkInt(maxValue(l));
            case Op::ListMin:
            case Op::ListMax: {
                int32_t i = op == Op::ListMin ? listMinIndex(l) : listMaxIndex(l);
                auto out = newList();
                if (i >= 0) out->items.push_back(l.items[static_cast<size_t>(i)]);
                return Access::makeList(std::move(out));
            }
            case Op::All:
            case Op::Invert: {
                auto out = newList();
                // Goes through all the lists the value stems from, not only through its items. If
                // it holds b from a list of a, b and c, LIST_ALL gives all three and LIST_INVERT
                // gives a and c.
                for (auto def : l.originDefs()) {
                    const auto& its = d.listDefs->defs[static_cast<size_t>(def)].items;
                    // For each item of the definition this charges a search through the growing
                    // result, at half the definition's length on average, and a look-up in the
                    // value. Ten items, with two held and nothing collected yet, cost 10 * (0 + 5
                    // + 2 + 1) = 80 steps.
                    spend(static_cast<int64_t>(its.size()) * static_cast<int64_t>(out->items.size() + its.size() / 2 + l.items.size() + 1));
                    for (size_t i = 0; i < its.size(); ++i) {
                        ListKey k{def, static_cast<int32_t>(i)};
                        if (op == Op::All || !l.contains(k)) out->add(k);
                    }
                }
                return Access::makeList(std::move(out));
            }
            default: break;
        }
        fail(std::string("Cannot perform operation '") + opName(op) + "' on List");
    }

    // ---------------------------------------------------------------- native functions

    static int rank(ValueType t) { return static_cast<int>(t); }

    Value cast(const Value& v, ValueType to) {
        ValueType from = v.type();
        if (from == to) return v;
        auto bad = [&]() -> Value {
            fail("Can't cast " + (from == ValueType::DivertTarget ? std::string(v.asString()) : v.toString()) + " from " +
                 typeName(from) + " to " + typeName(to));
        };
        switch (from) {
            case ValueType::Bool:
                if (to == ValueType::Int) return mkInt(Access::i(v) ? 1 : 0);
                if (to == ValueType::Float) return mkFloat(Access::i(v) ? 1.0f : 0.0f);
                if (to == ValueType::String) return mkStr(Access::i(v) ? "true" : "false");
                return bad();
            case ValueType::Int:
                if (to == ValueType::Bool) return mkBool(Access::i(v) != 0);
                if (to == ValueType::Float) return mkFloat(static_cast<float>(Access::i(v)));
                if (to == ValueType::String) return mkStr(std::to_string(Access::i(v)));
                return bad();
            case ValueType::Float:
                if (to == ValueType::Bool) return mkBool(Access::f(v) != 0.0f);
                if (to == ValueType::Int) return mkInt(floatToInt(Access::f(v)));
                if (to == ValueType::String) return mkStr(formatFloat(Access::f(v)));
                return bad();
            case ValueType::String: {
                std::string_view s = v.asString();
                if (to == ValueType::Int) {
                    int32_t r = 0;
                    auto b = s.data(), e = s.data() + s.size();
                    // from_chars takes no leading plus, so it is skipped. The whole text must then
                    // be a number: "12" and "+12" convert, "12a" and "" do not.
                    if (b != e && *b == '+') ++b;
                    auto res = std::from_chars(b, e, r);
                    if (res.ec == std::errc() && res.ptr == e && b != e) return mkInt(r);
                    return bad();
                }
                if (to == ValueType::Float) {
                    float r = 0;
                    auto b = s.data(), e = s.data() + s.size();
                    if (b != e && *b == '+') ++b;
                    auto res = std::from_chars(b, e, r);
                    if (res.ec == std::errc() && res.ptr == e && b != e) return mkFloat(r);
                    return bad();
                }
                return bad();
            }
            case ValueType::List:
                if (to == ValueType::Int) return mkInt(maxValue(*Access::list(v)));
                if (to == ValueType::Float) return mkFloat(static_cast<float>(maxValue(*Access::list(v))));
                if (to == ValueType::String) return mkStr(v.toString());
                return bad();
            default: return bad();
        }
    }

    Value callNative(Op op, Value* params, int n) {
        bool hasList = false;
        for (int i = 0; i < n; ++i) {
            if (params[i].type() == ValueType::None || params[i].type() == ValueType::Tag)
                fail("Attempting to perform operation on a void value. Did you forget to 'return' a value from a function you called here?");
            if (params[i].type() == ValueType::List) hasList = true;
        }
        if (n == 2 && hasList) return listBinary(op, params[0], params[1]);
        // Both operands are converted to the type that ranks higher, so the order of ValueType's
        // enumerators decides how types mix. Starting from Int raises operands that rank below it
        // to Int.
        ValueType t = ValueType::Int;
        for (int i = 0; i < n; ++i)
            if (rank(params[i].type()) > rank(t)) t = params[i].type();
        if (t == ValueType::List) return listUnary(op, params[0]);
        Value a = cast(params[0], t);
        Value b = n == 2 ? cast(params[1], t) : Value();
        auto unsupported = [&]() -> Value { fail(std::string("Cannot perform operation '") + opName(op) + "' on " + typeName(t)); };
        if (t == ValueType::Int) {
            int32_t x = Access::i(a), y = Access::i(b);
            switch (op) {
                case Op::Add: return mkInt(wrapAdd(x, y));
                case Op::Subtract: return mkInt(wrapSub(x, y));
                case Op::Multiply: return mkInt(wrapMul(x, y));
                case Op::Divide:
                    if (y == 0) fail("Attempted to divide by zero.");
                    // This quotient doesn't fit into 32 bits, and the division would be undefined
                    // and stops the program on some processors. The result wraps, as for the other
                    // int operators.
                    if (x == INT32_MIN && y == -1) return mkInt(INT32_MIN);
                    return mkInt(x / y);
                case Op::Mod:
                    if (y == 0) fail("Attempted to divide by zero.");
                    // The remainder by -1 is 0 for each number, and answering directly avoids the
                    // same overflow for INT32_MIN.
                    if (y == -1) return mkInt(0);
                    return mkInt(x % y);
                case Op::Negate: return mkInt(wrapSub(0, x));
                case Op::Equal: return mkBool(x == y);
                case Op::Greater: return mkBool(x > y);
                case Op::Less: return mkBool(x < y);
                case Op::GreaterThanOrEquals: return mkBool(x >= y);
                case Op::LessThanOrEquals: return mkBool(x <= y);
                case Op::NotEquals: return mkBool(x != y);
                case Op::Not: return mkBool(x == 0);
                case Op::And: return mkBool(x != 0 && y != 0);
                case Op::Or: return mkBool(x != 0 || y != 0);
                case Op::Min: return mkInt(std::min(x, y));
                case Op::Max: return mkInt(std::max(x, y));
                // A power is a float even when both operands are ints: 2 to the power 3 gives 8.0.
                case Op::Pow: return mkFloat(static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))));
                case Op::Floor: case Op::Ceiling: case Op::Int: return mkInt(x);
                case Op::Float: return mkFloat(static_cast<float>(x));
                default: return unsupported();
            }
        }
        if (t == ValueType::Float) {
            float x = Access::f(a), y = Access::f(b);
            switch (op) {
                case Op::Add: return mkFloat(x + y);
                case Op::Subtract: return mkFloat(x - y);
                case Op::Multiply: return mkFloat(x * y);
                // A zero divisor is no error for floats: the arithmetic gives infinity or NaN.
                case Op::Divide: return mkFloat(x / y);
                case Op::Mod: return mkFloat(std::fmod(x, y));
                case Op::Negate: return mkFloat(-x);
                case Op::Equal: return mkBool(x == y);
                case Op::Greater: return mkBool(x > y);
                case Op::Less: return mkBool(x < y);
                case Op::GreaterThanOrEquals: return mkBool(x >= y);
                case Op::LessThanOrEquals: return mkBool(x <= y);
                case Op::NotEquals: return mkBool(x != y);
                case Op::Not: return mkBool(x == 0.0f);
                case Op::And: return mkBool(x != 0.0f && y != 0.0f);
                case Op::Or: return mkBool(x != 0.0f || y != 0.0f);
                case Op::Min: return mkFloat(std::min(x, y));
                case Op::Max: return mkFloat(std::max(x, y));
                case Op::Pow: return mkFloat(static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))));
                case Op::Floor: return mkFloat(std::floor(x));
                case Op::Ceiling: return mkFloat(std::ceil(x));
                case Op::Int: return mkInt(floatToInt(x));
                case Op::Float: return mkFloat(x);
                default: return unsupported();
            }
        }
        if (t == ValueType::String) {
            std::string_view x = a.asString(), y = b.asString();
            switch (op) {
                case Op::Add: {
                    // Joined text is charged even if it is never printed. A loop that doubles a
                    // string would otherwise fill the memory within a few dozen rounds, long
                    // before the steps ran out.
                    spendText(static_cast<int64_t>(x.size() + y.size()));
                    std::string s;
                    s.reserve(x.size() + y.size());
                    s.append(x);
                    s.append(y);
                    return mkStr(std::move(s));
                }
                case Op::Equal: return mkBool(x == y);
                case Op::NotEquals: return mkBool(x != y);
                case Op::Has:
                case Op::Hasnt:
                    // The cost of the search is estimated in blocks of 16 bytes: 160 bytes
                    // searched for 32 cost (10 + 1) * (2 + 1) = 33 steps.
                    spend(static_cast<int64_t>(x.size() / 16 + 1) * static_cast<int64_t>(y.size() / 16 + 1));
                    return mkBool((x.find(y) != std::string_view::npos) == (op == Op::Has));
                default: return unsupported();
            }
        }
        if (t == ValueType::DivertTarget) {
            if (op == Op::Equal) return mkBool(a.asString() == b.asString());
            if (op == Op::NotEquals) return mkBool(a.asString() != b.asString());
        }
        return unsupported();
    }

    // ---------------------------------------------------------------- random

    int32_t nextShuffleIndex() {
        Value numV = pop();
        if (numV.type() != ValueType::Int) fail("expected number of elements in sequence for shuffle index");
        int32_t seqContainer = cur().container;
        int32_t numElements = Access::i(numV);
        Value countV = pop();
        int32_t seqCount = Access::i(countV);
        if (numElements <= 0) fail("expected number of elements in sequence for shuffle index");
        // No shuffled order is stored. The seed is made from the container's path, the round and
        // the story's seed, so the same order can be drawn again at each visit. With 3 elements
        // and a count of 7, this is round 2, pick 1: the second pick of the third shuffle.
        int32_t loopIndex = seqCount / numElements;
        int32_t iterationIndex = seqCount % numElements;
        spend(static_cast<int64_t>(numElements) * (std::max(iterationIndex, 0) + 1));
        int32_t hash = 0;
        auto cached = pathHashes.find(seqContainer);
        if (cached != pathHashes.end()) {
            hash = cached->second;
        } else {
            hash = utf16Sum(d.containerPath(seqContainer));
            pathHashes.emplace(seqContainer, hash);
        }
        NetRandom rnd(wrapAdd(wrapAdd(hash, loopIndex), f.storySeed));
        // Up to 32 elements are shuffled in this array, which spares common sequences an
        // allocation.
        int32_t small[32];
        std::vector<int32_t> large;
        int32_t* unpicked = small;
        if (numElements > 32) {
            large.resize(static_cast<size_t>(numElements));
            unpicked = large.data();
        }
        int32_t remaining = numElements;
        for (int32_t i = 0; i < numElements; ++i) unpicked[i] = i;
        for (int32_t i = 0; i <= iterationIndex; ++i) {
            // Draws without repeats: the picked entry is cut out and the rest closes up. From 0,
            // 1, 2 the position 1 gives 1 and leaves 0, 2. All picks before the wanted one are
            // replayed to reach the same state.
            int32_t chosen = rnd.Next() % remaining;
            int32_t idx = unpicked[chosen];
            std::copy(unpicked + chosen + 1, unpicked + remaining, unpicked + chosen);
            --remaining;
            if (i == iterationIndex) return idx;
        }
        fail("Should never reach here");
    }

    // ---------------------------------------------------------------- control commands

    void controlCommand(Cmd c) {
        switch (c) {
            case Cmd::EvalStart:
                // The mode is kept in the frame, so when a function called from an expression
                // returns, its caller is still in expression mode.
                if (frame().inExpr) fail("Already in expression evaluation?");
                frame().inExpr = true;
                break;
            case Cmd::EvalEnd:
                if (!frame().inExpr) fail("Not in expression evaluation mode");
                frame().inExpr = false;
                break;
            case Cmd::EvalOutput:
                // An empty stack or a void value prints nothing, so a function without a result
                // can be called in the middle of a text.
                if (!f.eval.empty()) {
                    Value v = pop();
                    if (v.type() != ValueType::None) {
                        if (v.type() == ValueType::String) {
                            pushStringToOutput(v, classify(v.asString()));
                        } else {
                            Value s = mkStr(v.toString());
                            pushStringToOutput(s, classify(s.asString()));
                        }
                    }
                }
                break;
            case Cmd::NoOp: break;
            case Cmd::Duplicate:
                if (f.eval.empty()) fail("trying to pop too many objects");
                push(f.eval.back());
                break;
            case Cmd::PopEvaluatedValue: pop(); break;
            case Cmd::PopFunction:
            case Cmd::PopTunnel: {
                PushType popType = c == Cmd::PopFunction ? PushType::Function : PushType::Tunnel;
                std::optional<Value> overrideTarget;
                // A tunnel's return always finds a value on the stack: a divert target sends the
                // story there in place of the caller, and void means a plain return.
                if (popType == PushType::Tunnel) {
                    Value popped = pop();
                    if (popped.type() == ValueType::DivertTarget) overrideTarget = popped;
                    else if (popped.type() != ValueType::None) fail("Expected void if ->-> doesn't override target");
                }
                // This frame belongs to evaluateFunction, which still has to check it. Clearing
                // its position is enough to end the evaluation; a returned value stays on the
                // stack.
                if (frame().type == PushType::FunctionEvaluationFromGame) {
                    cur() = {-1, 0};
                    f.didSafeExit = true;
                    break;
                }
                if (frame().type != popType || thread().frames.size() <= 1) {
                    auto nm = [](PushType t) {
                        return t == PushType::Function ? "function return statement (~ return)" : "tunnel onwards statement (->->)";
                    };
                    std::string expected = nm(frame().type);
                    if (thread().frames.size() <= 1) expected = "end of flow (-> END or choice)";
                    fail(std::string("Found ") + nm(popType) + ", when expected " + expected);
                }
                popCallstack();
                // Set after the pop, so that the caller's frame is the one nextContent will move.
                if (overrideTarget) f.diverted = pointerOfTarget(*overrideTarget);
                break;
            }
            case Cmd::BeginString:
                if (!frame().inExpr) fail("Expected to be in an expression when evaluating a string");
                pushOutputCommand(OutItem::BeginString);
                // Up to EndString, content goes to the output in the normal way, behind the
                // marker, so expression mode must be off in between.
                frame().inExpr = false;
                break;
            case Cmd::BeginTag: pushOutputCommand(OutItem::BeginTag); break;
            case Cmd::EndTag:
                // A tag inside a string belongs to the text of a choice. Its pieces are taken back
                // out of the output and joined, and the tag is left on the evaluation stack, where
                // processChoice finds it beneath the string that EndString pushes.
                if (inStringEvaluation()) {
                    std::vector<const Value*> parts;
                    size_t consumed = 0;
                    for (auto it = f.out.rbegin(); it != f.out.rend(); ++it) {
                        ++consumed;
                        if (it->kind == OutItem::BeginTag) break;
                        if (it->kind != OutItem::Text && it->kind != OutItem::Tag && it->kind != OutItem::Glue) {
                            addError("Unexpected ControlCommand while extracting tag from choice");
                            break;
                        }
                        if (it->kind == OutItem::Text) parts.push_back(&it->v);
                    }
                    std::string sb;
                    for (auto it = parts.rbegin(); it != parts.rend(); ++it) sb.append(Access::s(**it));
                    f.out.resize(f.out.size() - consumed);
                    recountOutput();
                    shrunk();
                    Value tag = Access::make(ValueType::Tag);
                    Access::setOwned(tag, cleanWhitespace(sb));
                    push(std::move(tag));
                } else {
                    pushOutputCommand(OutItem::EndTag);
                }
                break;
            case Cmd::EndString: {
                size_t consumed = 0;
                std::vector<size_t> textIdx, tagIdx;
                for (size_t i = f.out.size(); i-- > 0;) {
                    ++consumed;
                    const auto& o = f.out[i];
                    if (o.kind == OutItem::BeginString) break;
                    if (o.kind == OutItem::Tag) tagIdx.push_back(i);
                    if (o.kind == OutItem::Text) textIdx.push_back(i);
                }
                std::string sb;
                for (auto it = textIdx.rbegin(); it != textIdx.rend(); ++it) sb.append(Access::s(f.out[*it].v));
                // Whole tags met inside the string are not part of its value. They are copied
                // before the output is cut and put back afterwards, in their old order.
                std::vector<OutItem> rescued;
                for (auto it = tagIdx.rbegin(); it != tagIdx.rend(); ++it) rescued.push_back(f.out[*it]);
                f.out.resize(f.out.size() - consumed);
                recountOutput();
                shrunk();
                for (auto& r : rescued) pushOutputIndividual(std::move(r));
                frame().inExpr = true;
                push(mkStr(std::move(sb)));
                break;
            }
            case Cmd::ChoiceCount: push(mkInt(static_cast<int32_t>(f.choices.size()))); break;
            case Cmd::Turns: push(mkInt(f.turnIndex + 1)); break;
            case Cmd::TurnsSince:
            case Cmd::ReadCount: {
                Value target = pop();
                if (target.type() != ValueType::DivertTarget) {
                    std::string extra;
                    if (target.type() == ValueType::Int)
                        extra = ". Did you accidentally pass a read count ('knot_name') instead of a target ('-> knot_name')?";
                    fail("TURNS_SINCE / READ_COUNT expected a divert target (knot, stitch, label name), but saw " + target.toString() + extra);
                }
                int32_t container = containerOfTarget(target);
                int32_t count;
                if (container >= 0) {
                    count = c == Cmd::TurnsSince ? turnsSinceFor(container) : visitCountFor(container);
                } else {
                    // A target that can't be found reads as a place not visited, and the story
                    // goes on with a warning.
                    count = c == Cmd::TurnsSince ? -1 : 0;
                    warn(std::string("Failed to find container for ") + (c == Cmd::TurnsSince ? "TurnsSince" : "ReadCount") +
                         " lookup at " + std::string(target.asString()));
                }
                push(mkInt(count));
                break;
            }
            case Cmd::Random: {
                Value maxV = pop();
                Value minV = pop();
                if (minV.type() != ValueType::Int) fail("Invalid value for minimum parameter of RANDOM(min, max)");
                if (maxV.type() != ValueType::Int) fail("Invalid value for maximum parameter of RANDOM(min, max)");
                // Worked out in 64 bits because the difference of two ints may not fit into 32.
                // For 1 to 6 the range is 6, and a draw of 20 gives 20 % 6 + 1 = 3.
                int64_t range = static_cast<int64_t>(Access::i(maxV)) - Access::i(minV) + 1;
                if (range <= 0 || range > INT32_MAX)
                    fail("RANDOM was called with minimum as " + std::to_string(Access::i(minV)) + " and maximum as " +
                         std::to_string(Access::i(maxV)) + ". The maximum must be larger");
                NetRandom rnd(wrapAdd(f.storySeed, f.previousRandom));
                int32_t next = rnd.Next();
                push(mkInt(static_cast<int32_t>(next % range) + Access::i(minV)));
                f.previousRandom = next;
                break;
            }
            case Cmd::SeedRandom: {
                Value seed = pop();
                if (seed.type() != ValueType::Int) fail("Invalid value passed to SEED_RANDOM");
                f.storySeed = Access::i(seed);
                // Cleared so that a seed gives the same numbers wherever in the story it is set.
                f.previousRandom = 0;
                push(Value());
                break;
            }
            // Counts from 0: the container was counted on entry, so during its first visit this
            // gives 1 - 1 = 0.
            case Cmd::VisitIndex: push(mkInt(visitCountFor(cur().container) - 1)); break;
            case Cmd::SequenceShuffleIndex: push(mkInt(nextShuffleIndex())); break;
            case Cmd::StartThread: break;
            case Cmd::Done:
                // With other threads waiting, only the current one ends, and nextContent goes on
                // with the one below. The last thread stops the story until a choice or a jump,
                // and this counts as an intended stop.
                if (f.threads.size() > 1) {
                    popThread();
                } else {
                    f.didSafeExit = true;
                    cur() = {-1, 0};
                }
                break;
            case Cmd::End: forceEnd(); break;
            case Cmd::ListFromInt: {
                Value iv = pop();
                Value nameV = pop();
                if (iv.type() != ValueType::Int) fail("Passed non-integer when creating a list element from a numerical value.");
                spend(static_cast<int64_t>(d.listDefs->defs.size()));
                int def = d.listDefs->findDef(nameV.asString());
                if (def < 0) fail("Failed to find LIST called " + std::string(nameV.asString()));
                spend(defSize(def));
                int item = d.listDefs->findItemByValue(def, Access::i(iv));
                // A number without an item gives an empty list, whereas an unknown list name is an
                // error.
                if (item >= 0) push(singleItemList({def, item}));
                else push(Access::makeList(newList()));
                break;
            }
            case Cmd::ListRange: {
                Value maxV = pop();
                Value minV = pop();
                Value target = pop();
                // A bound is an int or a list (its lowest or highest item's value); any other value
                // leaves that side open, as in the reference runtime.
                auto bound = [&](const Value& v, bool isMin) -> std::optional<int32_t> {
                    if (v.type() == ValueType::None || v.type() == ValueType::Tag) return std::nullopt;
                    if (v.type() == ValueType::Int) return Access::i(v);
                    if (v.type() == ValueType::List) return isMin ? minValue(*Access::list(v)) : maxValue(*Access::list(v));
                    return isMin ? 0 : INT32_MAX;
                };
                auto lo = bound(minV, true), hi = bound(maxV, false);
                if (target.type() != ValueType::List || !lo || !hi) fail("Expected list, minimum and maximum for LIST_RANGE");
                const ListData& l = *Access::list(target);
                spend(1 + 16 * static_cast<int64_t>(l.items.size()));
                auto out = newList();
                out->origins = l.originDefs();
                for (const auto& k : l.ordered())
                    if (l.valueOf(k) >= *lo && l.valueOf(k) <= *hi) out->items.push_back(k);
                push(Access::makeList(std::move(out)));
                break;
            }
            case Cmd::ListRandom: {
                Value lv = pop();
                if (lv.type() != ValueType::List) fail("Expected list for LIST_RANDOM");
                const ListData& l = *Access::list(lv);
                auto out = newList();
                // Nothing is drawn for an empty list, so it leaves the random sequence where it
                // was.
                if (!l.items.empty()) {
                    NetRandom rnd(wrapAdd(f.storySeed, f.previousRandom));
                    int32_t next = rnd.Next();
                    size_t idx = static_cast<size_t>(next) % l.items.size();
                    out->items.push_back(l.items[idx]);
                    f.previousRandom = next;
                }
                push(Access::makeList(std::move(out)));
                break;
            }
        }
    }

    // ---------------------------------------------------------------- externals

    void callExternal(int32_t name, int32_t nargs) {
        auto it = externals.find(std::string(nameOf(name)));
        if (it == externals.end()) {
            if (allowFallbacks) {
                int32_t knot = d.findNamed(d.root, nameOf(name));
                if (knot < 0)
                    fail("Trying to call EXTERNAL function '" + std::string(nameOf(name)) +
                         "' which has not been bound, and fallback ink function could not be found.");
                // The fallback runs like any ink function. The arguments stay on the evaluation
                // stack, from which its parameter declarations pop them.
                pushFrame(PushType::Function, static_cast<int32_t>(f.out.size()));
                f.diverted = {knot, 0};
                return;
            }
            fail("Trying to call EXTERNAL function '" + std::string(nameOf(name)) +
                 "' which has not been bound (and ink fallbacks disabled).");
        }
        // Nothing is popped and nothing called. continueSingleStep sees the flag and goes back to
        // the snapshot, which holds the stack as it was before the arguments were pushed.
        if (!it->second.lookaheadSafe && snap) {
            sawLookaheadUnsafe = true;
            return;
        }
        if (static_cast<size_t>(std::max(nargs, 0)) > f.eval.size()) fail("trying to pop too many objects");
        std::vector<Value> args(static_cast<size_t>(std::max(nargs, 0)));
        // The last argument lies on top of the stack, so the array is filled from its end: after 1
        // and 2 were pushed, args[1] gets the 2 first.
        for (int32_t i = nargs - 1; i >= 0; --i) args[static_cast<size_t>(i)] = Access::detach(pop());
        Value result;
        try {
            result = it->second.fn(args);
        } catch (const std::exception& e) {
            fail("External function '" + std::string(nameOf(name)) + "' failed: " + e.what());
        } catch (...) {
            fail("External function '" + std::string(nameOf(name)) + "' failed");
        }
        // processChoice takes a Tag on the evaluation stack for a tag of the choice, so one handed
        // in by the game becomes void.
        if (result.type() == ValueType::Tag) result = Value();
        push(std::move(result));
    }

    void validateExternals() {
        validatedExternals = true;
        std::vector<std::string> missing;
        for (int32_t name : d.externalNames) {
            std::string nm(nameOf(name));
            if (externals.count(nm)) continue;
            if (allowFallbacks && d.findNamed(d.root, nm) >= 0) continue;
            missing.push_back(std::move(nm));
        }
        if (missing.empty()) return;
        std::string joined;
        for (size_t i = 0; i < missing.size(); ++i) joined += (i ? "', '" : "") + missing[i];
        addError(std::string("ERROR: Missing function binding for external") + (missing.size() > 1 ? "s" : "") + ": '" +
                 joined + "' " + (allowFallbacks ? ", and no fallback ink function found." : " (ink fallbacks disabled)"));
    }

    // ---------------------------------------------------------------- stepping

    bool performLogic(const Node& n) {
        switch (n.k) {
            case NK::Divert: {
                // A divert whose condition fails leaves no pending target, and nextContent just
                // moves on to the next node.
                if (n.fl & kDivCond) {
                    Value c = pop();
                    if (!isTruthy(c)) return true;
                }
                if (n.fl & kDivVar) {
                    Value scratch;
                    const Value* v = variable(n.a, -1, scratch);
                    std::string nm(nameOf(n.a));
                    if (!v) fail("Tried to divert using a target from a variable that could not be found (" + nm + ")");
                    if (v->type() != ValueType::DivertTarget) {
                        std::string msg = "Tried to divert to a target from a variable, but the variable (" + nm + ") didn't contain a divert target, it ";
                        if (v->type() == ValueType::Int && Access::i(*v) == 0) msg += "was empty/null (the value 0).";
                        else msg += "contained '" + v->toString() + "'.";
                        fail(msg);
                    }
                    f.diverted = pointerOfTarget(*v);
                } else if (n.fl & kDivExternal) {
                    callExternal(n.a, n.b);
                    return true;
                } else {
                    const auto& pr = d.paths[static_cast<size_t>(n.a)];
                    f.diverted = pr.resolved ? pr.divertPtr : Pointer{-1, 0};
                    if (!pr.resolved) fail("Divert resolution failed: Divert -> " + std::string(d.pathText(pr)));
                }
                if (n.fl & kDivFunction) pushFrame(PushType::Function, static_cast<int32_t>(f.out.size()));
                else if (n.fl & kDivTunnel) pushFrame(PushType::Tunnel, static_cast<int32_t>(f.out.size()));
                if (f.diverted.isNull()) fail("Divert resolution failed");
                return true;
            }
            case NK::Cmd: controlCommand(static_cast<Cmd>(n.op)); return true;
            case NK::Assign: {
                Value v = pop();
                assign(n.a, (n.fl & 1) != 0, (n.fl & 2) != 0, std::move(v));
                return true;
            }
            case NK::VarRef: {
                Value scratch;
                const Value* v = variable(n.a, -1, scratch);
                if (!v) {
                    warn("Variable not found: '" + std::string(nameOf(n.a)) +
                         "'. Using default value of 0 (false). This can happen with temporary variables if the declaration hasn't yet been hit. Globals are always given a default value on load if a value doesn't exist in the save state.");
                    push(mkInt(0));
                } else {
                    push(*v);
                }
                return true;
            }
            case NK::ReadCount: {
                const auto& pr = d.paths[static_cast<size_t>(n.a)];
                if (!pr.resolved || pr.target < 0) fail("Failed to find container for read count of " + std::string(d.pathText(pr)));
                push(mkInt(visitCountFor(pr.target)));
                return true;
            }
            case NK::Native: {
                Op op = static_cast<Op>(n.op);
                int na = arity(op);
                if (f.eval.size() < static_cast<size_t>(na)) fail("trying to pop too many objects");
                Value params[2];
                // The right operand was pushed last: for 7 - 2, params[1] gets the 2 first and
                // then params[0] the 7.
                for (int i = na - 1; i >= 0; --i) params[i] = pop();
                push(callNative(op, params, na));
                return true;
            }
            default: return false;
        }
    }

    void processChoice(const Node& n, const Pointer& at) {
        // A choice that will not be shown still has its texts and tags pushed. They must be popped
        // below all the same, or they would be left for the next expression; so a failed condition
        // only clears this flag.
        bool show = true;
        if (n.fl & kChHasCondition) {
            Value c = pop();
            if (!isTruthy(c)) show = false;
        }
        std::string startText, onlyText;
        std::vector<std::string> ctags;
        auto popChoiceString = [&](std::string& out) {
            Value s = pop();
            while (!f.eval.empty() && f.eval.back().type() == ValueType::Tag) {
                Value t = pop();
                // Values come off the stack in reverse, hence the insertion at the front. The
                // start text is popped second, which puts its tags before those of the choice-only
                // text.
                ctags.insert(ctags.begin(), std::string(t.asString()));
            }
            out = std::string(s.asString());
        };
        if (n.fl & kChChoiceOnly) popChoiceString(onlyText);
        if (n.fl & kChStartContent) popChoiceString(startText);
        const auto& pr = d.paths[static_cast<size_t>(n.a)];
        if (!pr.resolved || pr.target < 0) fail("Choice target doesn't exist: " + std::string(d.pathText(pr)));
        if (n.fl & kChOnceOnly) {
            // A once-only choice counts as used up when the container it leads to has been
            // visited.
            if (visitCountFor(pr.target) > 0) show = false;
        }
        if (!show) return;
        auto made = std::make_shared<ChoiceRec>();
        ChoiceRec& rec = *made;
        rec.target = pr.target;
        rec.invisibleDefault = (n.fl & kChInvisibleDefault) != 0;
        rec.thread = forkThread();
        // The shared start comes first: "Go " and "north " give "Go north". Blanks are cut at the
        // ends only.
        std::string t = startText + onlyText;
        size_t b = t.find_first_not_of(" \t");
        size_t e = t.find_last_not_of(" \t");
        rec.pub.text = b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
        rec.pub.tags = std::move(ctags);
        rec.pub.sourcePath = pointerPath(at);
        rec.pub.targetPath = std::string(d.pathAbs(pr));
        f.choices.push_back(std::move(made));
        ++choicesGen;
    }

    // Moves to the next element. At the end of a container it climbs to the element after that
    // container in its parent: past the end of a child at index 2 comes index 3. Returns false,
    // with a null position, when no level has anything left.
    bool incrementContentPointer() {
        Pointer p = cur();
        ++p.index;
        bool ok = true;
        while (static_cast<uint32_t>(p.index) >= ct(p.container).count) {
            spend(1);
            ok = false;
            const auto& c = ct(p.container);
            // A container without an index in its parent has nothing that follows it, so the
            // content ends here instead of running into whatever comes next.
            if (c.parent < 0 || c.indexInParent < 0) break;
            p = {c.parent, c.indexInParent + 1};
            ok = true;
        }
        if (!ok) p = {-1, 0};
        cur() = p;
        return ok;
    }

    // Finds the next position: a pending divert first, then the next element, and then, when the
    // content has run out, a return from the function or the end of the thread. After such a pop
    // the frame below still points at the call it made, so the loop runs once more to get past it.
    void nextContent() {
        for (;;) {
            thread().prev = cur();
            if (!f.diverted.isNull()) {
                cur() = f.diverted;
                f.diverted = {-1, 0};
                visitChangedContainersDueToDivert();
                if (!cur().isNull()) return;
            }
            if (incrementContentPointer()) return;
            bool didPop = false;
            if (canPop(PushType::Function)) {
                popCallstack();
                // The expression the function was called from expects a value. A function that
                // ends without returning one supplies void.
                if (frame().inExpr) push(Value());
                didPop = true;
            } else if (f.threads.size() > 1) {
                popThread();
                didPop = true;
            } else if (frame().type == PushType::FunctionEvaluationFromGame) {
                cur() = {-1, 0};
                f.didSafeExit = true;
            }
            if (!(didPop && !cur().isNull())) return;
        }
    }

    // Runs one content element. It first goes down through nested containers to the first real
    // content and counts a visit to each, then runs the node there, and last lets nextContent
    // choose where to go on.
    void step() {
        Pointer p = cur();
        if (p.isNull()) return;
        for (;;) {
            int32_t enter = -1;
            const auto& c = ct(p.container);
            if (p.index < 0 || c.count == 0) {
                enter = p.container;
            } else if (static_cast<uint32_t>(p.index) < c.count) {
                const Node& n = d.node(p);
                if (n.k == NK::Container) enter = n.a;
            }
            if (enter < 0) break;
            spend(1);
            visitContainer(enter, true);
            // There is nothing to run in an empty container. The position stays as it was, no node
            // is performed, and nextContent moves past it.
            if (ct(enter).count == 0) break;
            p = {enter, 0};
        }
        cur() = p;
        const Node* node = nullptr;
        if (p.index >= 0 && static_cast<uint32_t>(p.index) < ct(p.container).count) node = &d.node(p);
        bool isStartThread = false;
        if (node && node->k != NK::Container) {
            bool logic = performLogic(*node);
            // The node ended the flow or the evaluation. Moving on from here would need a
            // position, and there is none any more.
            if (cur().isNull()) return;
            if (node->k == NK::Cmd && static_cast<Cmd>(node->op) == Cmd::StartThread) isStartThread = true;
            if (!logic) {
                switch (node->k) {
                    case NK::ChoicePt: processChoice(*node, p); break;
                    case NK::Glue:
                        if (!frame().inExpr) pushOutputCommand(OutItem::Glue);
                        break;
                    case NK::TagLit:
                        if (!frame().inExpr) {
                            OutItem it;
                            it.kind = OutItem::Tag;
                            it.v = Access::make(ValueType::Tag);
                            Access::setStatic(it.v, d.str(node->a, node->b));
                            pushOutputIndividual(std::move(it));
                        }
                        break;
                    case NK::Void:
                        if (frame().inExpr) push(Value());
                        break;
                    case NK::Str:
                        if (frame().inExpr) push(nodeValue(*node));
                        else pushStringToOutput(nodeValue(*node), node->op);
                        break;
                    default:
                        // Outside an expression a value is not text: only the output command prints one.
                        if (frame().inExpr) push(nodeValue(*node));
                        break;
                }
            }
        } else if (cur().isNull()) {
            return;
        }
        nextContent();
        // Forked after the move, so both threads stand at the content after the command. The copy
        // runs it first; when the copy ends, nextContent takes the original past that same
        // element.
        if (isStartThread) pushThread();
    }

    // Called when the content has run out. If the choices on offer are all invisible defaults, the
    // first is followed without asking the player; a single visible choice prevents it.
    bool tryFollowDefaultInvisibleChoice() {
        if (f.choices.empty()) return false;
        size_t invisible = 0;
        for (const auto& c : f.choices) invisible += c->invisibleDefault ? 1 : 0;
        if (invisible == 0 || f.choices.size() > invisible) return false;
        ChoiceRec choice = *f.choices.front();
        f.threads.clear();
        f.threads.push_back(std::move(choice.thread));
        if (snap) {
            Thread t = forkThread();
            f.threads.clear();
            f.threads.push_back(std::move(t));
        }
        // The player chose nothing, so the turn does not advance.
        choosePath({choice.target, 0}, false);
        return true;
    }

    enum class NewlineChange { NoChange, ExtendedBeyondNewline, NewlineRemoved };

    // Compares the cleaned texts. From "Hello\n", the text "Hello\nWorld" is beyond the newline,
    // while "Hello there" means that glue has taken the newline away. New tags count as going
    // beyond it; added blanks change nothing.
    NewlineChange newlineChange(const std::string& prev, const std::string& now, size_t prevTags, size_t nowTags) const {
        bool stillExists = now.size() >= prev.size() && !prev.empty() && now[prev.size() - 1] == '\n';
        if (prevTags == nowTags && prev.size() == now.size() && stillExists) return NewlineChange::NoChange;
        if (!stillExists) return NewlineChange::NewlineRemoved;
        if (nowTags > prevTags) return NewlineChange::ExtendedBeyondNewline;
        for (size_t i = prev.size(); i < now.size(); ++i)
            if (now[i] != ' ' && now[i] != '\t') return NewlineChange::ExtendedBeyondNewline;
        return NewlineChange::NoChange;
    }

    // How the output moved on since the newline the look-ahead started at. Pure appends are judged
    // from the appended items alone; anything else compares the cleaned texts.
    NewlineChange lookaheadChange() {
        // An unchanged outGen means that nothing was removed, so the items from snapOutSize on are
        // exactly what has been added, and their classes answer the question. String and tag
        // markers change what the text after them belongs to, so they call for the full
        // comparison.
        if (outGen == snapOutGen && !snapInTag && f.out.size() >= snapOutSize) {
            bool simple = true, extended = false;
            for (size_t i = snapOutSize; i < f.out.size() && simple; ++i) {
                const auto& o = f.out[i];
                if (o.kind == OutItem::Text) extended = extended || o.cls == kNonWs;
                else if (o.kind == OutItem::Tag) extended = extended || !Access::s(o.v).empty();
                else if (o.kind != OutItem::Glue) simple = false;
            }
            if (simple) return extended ? NewlineChange::ExtendedBeyondNewline : NewlineChange::NoChange;
        }
        // Comparing the texts costs a walk over the output whenever it changed.
        if (textDirty || tagsDirty) spend(static_cast<int64_t>(f.out.size()));
        if (!snapTextKnown) {
            spend(static_cast<int64_t>(snap->out.size()));
            snapText = textOf(snap->out);
            // currentTagsRef reads f.out, so the snapshot's output is put in its place for a
            // moment. The cache is marked stale before and after, or one output would be given the
            // tags of the other.
            std::swap(f.out, snap->out);
            tagsDirty = true;
            snapTags = currentTagsRef().size();
            std::swap(f.out, snap->out);
            tagsDirty = true;
            snapTextKnown = true;
        }
        return newlineChange(snapText, currentText(), snapTags, currentTagsRef().size());
    }

    // Makes one step and then asks whether the line is settled. A newline is not final until
    // visible text or a tag follows it, since glue could still take it back. So a snapshot is
    // taken at the newline and stepping goes on; true means that the story is back at that
    // snapshot with a complete line.
    bool continueSingleStep() {
        if (--stepsLeft < 0) [[unlikely]] tooManySteps();
        step();
        // The story's own choices are still in f.choices while a function is evaluated for the
        // game. The function must end there and not run on into one of them.
        if (!canContinue() && frame().type != PushType::FunctionEvaluationFromGame) tryFollowDefaultInvisibleChoice();
        // Output inside an open string will become a value, so a newline there does not end a
        // line.
        if (!inStringEvaluation()) {
            if (snap) {
                auto change = lookaheadChange();
                if (change == NewlineChange::ExtendedBeyondNewline || sawLookaheadUnsafe) {
                    restoreSnapshot();
                    return true;
                }
                // Glue has joined the lines. The state reached is the right one, so the way back
                // is dropped, and a later newline can take a new snapshot.
                if (change == NewlineChange::NewlineRemoved) discardSnapshot();
            }
            if (outputEndsInNewline()) {
                if (canContinue()) {
                    if (!snap) takeSnapshot();
                } else {
                    // Nothing can follow any more, so the newline is final. What came after it,
                    // such as generated choices, is kept and belongs to this line; going back
                    // would put it off to another Continue.
                    discardSnapshot();
                }
            }
        }
        return false;
    }

    void continueInternal() {
        if (!canContinue()) {
            warnings.push_back("Can't continue - should check canContinue before calling Continue");
            return;
        }
        f.didSafeExit = false;
        // Each Continue starts with empty output. The choices are left alone: they gather over the
        // lines of a turn until choosePath clears them.
        f.out.clear();
        f.openStrings = 0;
        f.glues = 0;
        shrunk();
        ++continueDepth;
        if (continueDepth == 1) batchObserving = true;
        try {
            continueLines();
        } catch (...) {
            if (--continueDepth == 0) batchObserving = false;
            throw;
        }
        if (--continueDepth == 0) {
            batchObserving = false;
            flushObservers();
        }
    }

    void continueLines() {
        bool endsInNewline = false;
        sawLookaheadUnsafe = false;
        do {
            // A runtime error is recorded at the position where it happened and ends the line.
            // Other exceptions, such as memory running out, go on to guarded.
            try {
                endsInNewline = continueSingleStep();
            } catch (const StoryError& e) {
                addError(e.msg);
                break;
            }
            if (endsInNewline) break;
        } while (canContinue());
        if (endsInNewline || !canContinue()) {
            // Stepping ended with the snapshot still open, so the newline stands as the end of the
            // line. An error met beyond it is cut off here too, and comes up again when the next
            // Continue runs that content.
            if (snap) restoreSnapshot();
            if (!canContinue() && errors.empty()) {
                if (f.threads.size() > 1) addError("Thread available to pop, threads should always be flat by the end of evaluation?");
                // Running out of content is right only after an explicit end or with choices on
                // offer. Otherwise the kind of the top frame tells which return or ending is
                // missing.
                if (f.choices.empty() && !f.didSafeExit) {
                    if (canPop(PushType::Tunnel)) addError("unexpectedly reached end of content. Do you need a '->->' to return from a tunnel?");
                    else if (canPop(PushType::Function)) addError("unexpectedly reached end of content. Do you need a '~ return'?");
                    else if (thread().frames.size() <= 1) addError("ran out of content. Do you need a '-> DONE' or '-> END'?");
                    else addError("unexpectedly reached end of content for unknown reason. Please debug compiler!");
                }
            }
            f.didSafeExit = false;
            sawLookaheadUnsafe = false;
        }
    }

    const std::vector<Choice>& currentChoices() const {
        bool continuing = canContinue();
        if (pubChoicesGen == choicesGen && pubChoicesWhileContinuing == continuing) return pubChoices;
        pubChoicesGen = choicesGen;
        pubChoicesWhileContinuing = continuing;
        pubChoices.clear();
        // While there is content left, more choices may come, so none are shown yet. This is why
        // the cache has to remember which of the two cases it was built for.
        if (continuing) return pubChoices;
        for (const auto& c : f.choices) {
            if (c->invisibleDefault) continue;
            pubChoices.push_back(c->pub);
            // Numbered without the invisible defaults, the way chooseChoiceIndex counts: visible,
            // invisible, visible gives the indices 0 and 1.
            pubChoices.back().index = static_cast<int>(pubChoices.size()) - 1;
        }
        return pubChoices;
    }

    // ---------------------------------------------------------------- public operations

    bool chooseChoiceIndex(int index, std::string* error) {
        size_t visible = 0;
        if (!canContinue())
            for (const auto& c : f.choices) visible += c->invisibleDefault ? 0 : 1;
        if (index < 0 || static_cast<size_t>(index) >= visible) {
            if (error) *error = "choice out of range";
            return false;
        }
        int seen = -1;
        for (const auto& c : f.choices) {
            if (c->invisibleDefault) continue;
            if (++seen == index) {
                // Copied because its thread is moved out, and because choosePath clears f.choices,
                // which may hold the last reference to the record. The saved thread then replaces
                // the whole call stack.
                ChoiceRec rec = *c;
                f.threads.clear();
                f.threads.push_back(std::move(rec.thread));
                try {
                    choosePath({rec.target, 0}, true);
                } catch (const StoryError& e) {
                    addError(e.msg);
                    return false;
                }
                return true;
            }
        }
        return false;
    }

    static bool checkArguments(const std::vector<Value>& args, std::string* error) {
        for (const auto& a : args) {
            switch (a.type()) {
                case ValueType::Int: case ValueType::Float: case ValueType::String: case ValueType::Bool:
                case ValueType::List: case ValueType::DivertTarget: break;
                default:
                    if (error) *error = "ink arguments when calling EvaluateFunction / ChoosePathStringWithParameters must be int, float, string, bool or InkList. Argument was " + std::string(typeName(a.type()));
                    return false;
            }
        }
        return true;
    }

    // The look-ahead of a Continue that is under way: a function evaluated from inside it (through an
    // external function) sets it aside and runs its own.
    struct Lookahead {
        Flow flow;
        bool active;
        std::string text;
        bool textKnown;
        size_t tags, outSize;
        uint64_t outGen;
        bool inTag;
        size_t errors, warnings, changed, journalBase;
        bool keepJournal, sawUnsafe;
    };
    Lookahead setLookaheadAside() {
        // The values follow the order of Lookahead's members. Many are of the same type, so two in
        // the wrong order would still compile.
        Lookahead l{std::move(snap.flow), snap.active, std::move(snapText), snapTextKnown, snapTags, snapOutSize, snapOutGen,
                    snapInTag, snapErrors, snapWarnings, snapChanged, journalBase, keepJournal, sawLookaheadUnsafe};
        // The enclosing look-ahead may still be undone, and with it whatever the function changes.
        keepJournal = keepJournal || snap.active;
        snap.reset();
        sawLookaheadUnsafe = false;
        return l;
    }
    void restoreLookahead(Lookahead& l) {
        snap.flow = std::move(l.flow);
        snap.active = l.active;
        snapText = std::move(l.text);
        snapTextKnown = l.textKnown;
        snapTags = l.tags;
        snapOutSize = l.outSize;
        snapOutGen = l.outGen;
        snapInTag = l.inTag;
        snapErrors = l.errors;
        snapWarnings = l.warnings;
        snapChanged = l.changed;
        journalBase = l.journalBase;
        keepJournal = l.keepJournal;
        sawLookaheadUnsafe = l.sawUnsafe;
        // With no look-ahead left, nothing can ask for the old values that the function's run
        // recorded.
        if (!snap && !keepJournal) journal.clear();
    }

    // Runs an ink function on top of whatever the story is doing. A frame of its own and the
    // arguments are pushed, lines are run until that frame is done, and the top value becomes the
    // result. Threads, output, choices and the look-ahead are then put back; changes to globals
    // and visit counts stay.
    bool evaluateFunction(std::string_view name, const std::vector<Value>& args, Value* result, std::string* textOutput,
                          std::string* error) {
        auto refuse = [&](std::string msg) {
            if (error) *error = std::move(msg);
            return false;
        };
        if (!loaded) return refuse("story not loaded");
        if (std::all_of(name.begin(), name.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }))
            return refuse("Function is empty or white space.");
        int32_t fn = d.findNamed(d.root, name);
        if (fn < 0) return refuse("Function doesn't exist: '" + std::string(name) + "'");
        if (!checkArguments(args, error)) return false;
        if (!validatedExternals) validateExternals();
        if (!errors.empty()) return refuse("The story has errors: " + errors.front());

        // Everything the story was doing is put back afterwards, so the call can come at any point.
        for (const auto& t : f.threads) spend(threadSize(t));
        std::vector<Thread> threadsBefore = f.threads;
        std::vector<OutItem> outBefore = std::move(f.out);
        auto choicesBefore = f.choices;
        int32_t openStringsBefore = f.openStrings, gluesBefore = f.glues;
        bool safeExitBefore = f.didSafeExit;
        Pointer divertedBefore = f.diverted;
        f.diverted = {-1, 0};
        Lookahead outer = setLookaheadAside();
        // Values below this height belong to an expression that may be under way, and they must
        // still be there when it goes on.
        auto height = f.eval.size();
        // Shared by the normal way out and the one by exception. It moves the saved state back, so
        // it can run only once.
        auto putBack = [&] {
            if (f.eval.size() > height) f.eval.resize(height);
            f.threads = std::move(threadsBefore);
            f.out = std::move(outBefore);
            f.choices = std::move(choicesBefore);
            f.openStrings = openStringsBefore;
            f.glues = gluesBefore;
            f.didSafeExit = safeExitBefore;
            f.diverted = divertedBefore;
            restoreLookahead(outer);
            ++choicesGen;
            shrunk();
        };

        std::string text, failure;
        bool ok = false;
        Value returned;
        try {
            pushFrame(PushType::FunctionEvaluationFromGame, 0);
            frame().ptr = {fn, 0};
            frame().evalHeight = static_cast<int32_t>(height);
            for (const auto& a : args) push(a);
            while (canContinue()) {
                continueInternal();
                text += currentText();
            }
            ok = errors.empty();
            if (!ok) failure = errors.back();
            // A finished function leaves the stack exactly one frame higher than before, the frame
            // pushed above, with no extra threads. Anything else means that it stopped halfway.
            if (ok && (f.threads.size() != threadsBefore.size() || thread().frames.size() != threadsBefore.back().frames.size() + 1 ||
                       frame().type != PushType::FunctionEvaluationFromGame)) {
                ok = false;
                failure = "Expected external function evaluation to be complete.";
                addError(failure);
            }
            bool popped = false;
            // The topmost value is the result; anything else the function left above the old
            // height is thrown away.
            while (f.eval.size() > height) {
                Value v = std::move(f.eval.back());
                f.eval.pop_back();
                if (!popped) returned = std::move(v);
                popped = true;
            }
        } catch (...) {
            putBack();
            throw;
        }
        putBack();

        if (textOutput) *textOutput = std::move(text);
        if (!ok) return refuse(failure);
        if (result) *result = Access::detach(returned);
        return true;
    }

    bool choosePathString(std::string_view path, bool reset, const std::vector<Value>& args, std::string* error) {
        if (!loaded) {
            if (error) *error = "story not loaded";
            return false;
        }
        Pointer p;
        // A path that can't be resolved is the caller's mistake and not an error of the story: it
        // is reported through `error` only, and the warnings go back to this length.
        size_t warnCount = warnings.size();
        try {
            p = pointerAtPath(path);
        } catch (const StoryError& e) {
            warnings.resize(warnCount);
            if (error) *error = e.msg;
            return false;
        }
        // Without a reset the stack is kept, and a jump from inside a function would leave its
        // frame waiting for a return.
        if (!reset && frame().type == PushType::Function) {
            if (error)
                *error = "Story was running a function when you called ChoosePathString(" + std::string(path) +
                         ") - this is almost certainly not not what you want!";
            return false;
        }
        if (!checkArguments(args, error)) return false;
        // Comes after the path and the arguments have been checked, since forceEnd throws the old
        // stack and choices away. The arguments then wait on the evaluation stack for the
        // declarations at the target.
        if (reset) forceEnd();
        for (const auto& a : args) push(a);
        try {
            choosePath(p, true);
        } catch (const StoryError& e) {
            addError(e.msg);
            return false;
        }
        return true;
    }
};

}  // namespace ink::detail

namespace ink {

using detail::Access;
using detail::Impl;

// A story that can't be loaded is not reported by an exception: loaded() is then false and
// currentErrors() holds the reason.
Story::Story(std::string_view json) : impl_(std::make_unique<Impl>(json)) {}
// Defined in this file because destroying the implementation needs its full definition.
Story::~Story() = default;

bool Story::loaded() const { return impl_->loaded; }
bool Story::canContinue() const { return impl_->canContinue(); }

std::string Story::Continue() {
    return impl_->guarded(std::string(), nullptr, [&] {
        if (!impl_->loaded) return std::string();
        if (!impl_->canContinue()) {
            // A warning, not an error: the story itself is fine and must stay usable (a jump may follow).
            impl_->warnings.push_back("Can't continue - should check canContinue before calling Continue");
            return std::string();
        }
        // Checked at the first run and not in the constructor, so that the game has had time to
        // bind its functions. All the missing ones are reported together, before the line is run.
        if (!impl_->validatedExternals) impl_->validateExternals();
        impl_->continueInternal();
        return impl_->currentText();
    });
}

// The lines share one allowance of steps and text, so a story that prints lines forever stops too.
std::string Story::ContinueMaximally() {
    // An error makes canContinue false and so ends the loop; the lines before it are still
    // returned.
    return impl_->guarded(std::string(), nullptr, [&] {
        std::string all;
        while (canContinue()) all += Continue();
        return all;
    });
}

// The reference leads to a cache that is rewritten when the output changes, so a caller that wants
// to keep the text must copy it.
const std::string& Story::currentText() const { return impl_->currentText(); }
std::vector<std::string> Story::currentTags() const { return impl_->currentTagsRef(); }
const std::vector<Choice>& Story::currentChoices() const { return impl_->currentChoices(); }

bool Story::ChooseChoiceIndex(int index, std::string* error) {
    return impl_->guarded(false, error, [&] { return impl_->chooseChoiceIndex(index, error); });
}

bool Story::ChoosePathString(std::string_view path, bool resetCallstack, const std::vector<Value>& args,
                             std::string* error) {
    return impl_->guarded(false, error, [&] { return impl_->choosePathString(path, resetCallstack, args, error); });
}

// Bound functions and observers stay registered. The declarations run again, so observers are
// called for the variables these set.
void Story::ResetState() {
    impl_->guarded(false, nullptr, [&] {
        if (impl_->loaded) impl_->resetState();
        return true;
    });
}

bool Story::EvaluateFunction(std::string_view functionName, const std::vector<Value>& args, Value* result,
                             std::string* textOutput, std::string* error) {
    return impl_->guarded(false, error, [&] { return impl_->evaluateFunction(functionName, args, result, textOutput, error); });
}

bool Story::SwitchFlow(std::string_view name, std::string* error) {
    if (!impl_->loaded) {
        if (error) *error = "story not loaded";
        return false;
    }
    if (impl_->refuseWhileContinuing("switch flow", error)) return false;
    impl_->switchFlow(name);
    return true;
}

bool Story::SwitchToDefaultFlow(std::string* error) { return SwitchFlow(detail::kDefaultFlowName, error); }

bool Story::RemoveFlow(std::string_view name, std::string* error) {
    if (impl_->refuseWhileContinuing("remove a flow", error)) return false;
    return impl_->removeFlow(name, error);
}

const std::string& Story::currentFlowName() const { return impl_->flowName; }
bool Story::currentFlowIsDefaultFlow() const { return impl_->flowName == detail::kDefaultFlowName; }
std::vector<std::string> Story::aliveFlowNames() const { return impl_->flowOrder; }

VariablesState& Story::variablesState() { return impl_->vs; }
const VariablesState& Story::variablesState() const { return impl_->vs; }

int Story::VisitCountAtPathString(std::string_view path, std::string* error) {
    if (!impl_->loaded) return -1;
    detail::PathResult r = detail::walkPath(impl_->d, path, impl_->d.root, false, static_cast<size_t>(-1));
    // Only an exact path to a container has a count. An approximate match or a single element
    // gives -1, and a container that the story does not count reads as 0.
    if (path.empty() || r.approximate || r.index >= 0 || r.container < 0) {
        if (error) *error = "Content at path not found: " + std::string(path);
        return -1;
    }
    return impl_->visits[static_cast<size_t>(r.container)];
}

const std::vector<std::string>& Story::currentErrors() const { return impl_->errors; }
const std::vector<std::string>& Story::currentWarnings() const { return impl_->warnings; }
bool Story::hasError() const { return !impl_->errors.empty(); }
bool Story::hasWarning() const { return !impl_->warnings.empty(); }
void Story::ResetErrors() {
    // canContinue refuses while an error is recorded, so clearing the list is also what lets the
    // story go on, if it has content left.
    impl_->errors.clear();
    impl_->warnings.clear();
}

bool Story::BindExternalFunction(const std::string& name, ExternalFunction fn, bool lookaheadSafe) {
    // An existing binding is not replaced; it has to be unbound first.
    if (impl_->externals.count(name)) return false;
    impl_->externals[name] = {std::move(fn), lookaheadSafe};
    return true;
}

void Story::UnbindExternalFunction(const std::string& name) {
    impl_->externals.erase(name);
}

void Story::setAllowExternalFunctionFallbacks(bool allow) { impl_->allowFallbacks = allow; }
bool Story::allowExternalFunctionFallbacks() const { return impl_->allowFallbacks; }

// ---------------------------------------------------------------- variables state

Value VariablesState::get(std::string_view name) const {
    int32_t id = impl_->d.nameId(name);
    int32_t slot = impl_->slotOf(id);
    if (slot < 0) return Value();
    return Access::detach(impl_->globals[static_cast<size_t>(slot)]);
}

bool VariablesState::set(std::string_view name, const Value& value, std::string* error) {
    int32_t id = impl_->d.nameId(name);
    int32_t slot = impl_->slotOf(id);
    if (slot < 0) {
        if (error) *error = "Cannot assign to a variable (" + std::string(name) + ") that hasn't been declared in the story";
        return false;
    }
    // Void, tags and variable pointers have a meaning only within the runtime. A pointer from
    // outside could lead to a frame that is long gone.
    if (value.type() == ValueType::None || value.type() == ValueType::Tag || value.type() == ValueType::VariablePointer) {
        if (error) *error = "Invalid value passed to VariableState: " + value.toString();
        return false;
    }
    Value v = value;
    if (v.type() == ValueType::List) {
        const auto* l = Access::list(v);
        // List items are stored as positions in a story's list definitions, so the list must refer
        // to this story's own table. A story with equal definitions does not qualify, since
        // identity is compared.
        if (!l || l->defs != impl_->d.listDefs) {
            if (error) *error = "Invalid value passed to VariableState: a list from another story";
            return false;
        }
    }
    // The index refers to the path table of the story the value came from. With -1 the target is
    // looked up by its text.
    if (v.type() == ValueType::DivertTarget) Access::i(v) = -1;
    // Goes through setGlobal, so observers are told, and a change that an external function makes
    // during a look-ahead is undone with it.
    impl_->setGlobal(id, std::move(v));
    return true;
}

std::vector<std::string> VariablesState::globalNames() const {
    std::vector<std::string> out;
    for (auto id : impl_->globalNames) out.emplace_back(impl_->nameOf(id));
    return out;
}

bool VariablesState::contains(std::string_view name) const { return impl_->slotOf(impl_->d.nameId(name)) >= 0; }

int VariablesState::addObserver(std::string_view name, Observer observer, std::string* error) {
    int32_t slot = impl_->slotOf(impl_->d.nameId(name));
    if (slot < 0) {
        if (error) *error = "Cannot observe variable '" + std::string(name) + "' because it wasn't declared in the ink story.";
        return -1;
    }
    // Ids count up from 1 and are not used again, so an old id can't remove a newer observer.
    int id = impl_->nextObserverId++;
    impl_->observers.push_back({id, slot, std::move(observer)});
    return id;
}

bool VariablesState::removeObserver(int id) {
    auto& obs = impl_->observers;
    auto it = std::find_if(obs.begin(), obs.end(), [id](const auto& o) { return o.id == id; });
    if (it == obs.end()) return false;
    obs.erase(it);
    return true;
}

int VariablesState::removeObservers(std::string_view name) {
    // An unknown name gives -1, a slot that no observer has, so nothing is removed and the result
    // is 0.
    int32_t slot = impl_->slotOf(impl_->d.nameId(name));
    auto& obs = impl_->observers;
    auto before = obs.size();
    obs.erase(std::remove_if(obs.begin(), obs.end(), [slot](const auto& o) { return o.slot == slot; }), obs.end());
    return static_cast<int>(before - obs.size());
}

}  // namespace ink
