// A runtime for stories compiled to ink JSON.
//
// Nothing here throws into the caller. A runtime error while the story runs (in Continue) is recorded
// in currentErrors() as "RUNTIME ERROR: (path): message" and stops the story until ResetErrors() or
// ResetState(). A bad call (an unknown path, a choice index out of range, an undeclared variable)
// returns false or -1 with the reason in the optional `error` out-parameter and leaves the story as
// it was. Continue() when canContinue() is false returns "" and records a warning.
//
// Stories made from the same JSON text share its parsed tables (read-only); separate Story objects
// may be used from separate threads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ink/value.hpp"

namespace ink {

namespace detail {
struct Impl;
}

struct Choice {
    std::string text;
    int index = 0;  // the value to pass to ChooseChoiceIndex
    std::vector<std::string> tags;
    std::string sourcePath;  // where the choice was written
    std::string targetPath;  // where choosing it leads
};

class Story;

// Global variables of a story. Local (temporary) variables are not reachable from here.
class VariablesState {
public:
    using Observer = std::function<void(const std::string& name, const Value& newValue)>;

    // The value of a global, or None when no global has that name.
    Value get(std::string_view name) const;
    // Writes a declared global; the type of the value is kept as given. False (and *error set) for an
    // undeclared name or a None value.
    bool set(std::string_view name, const Value& value, std::string* error = nullptr);
    // Global names in declaration order.
    std::vector<std::string> globalNames() const;
    bool contains(std::string_view name) const;

    // Calls `observer` after a Continue in which the variable changed (once, with the final value), or
    // straight away when it is set from outside a Continue; ResetState() reports every observed global
    // with its declared value. Returns an id for removeObserver, or -1 (and *error) when no global has
    // that name.
    int addObserver(std::string_view name, Observer observer, std::string* error = nullptr);
    // False when no observer has that id.
    bool removeObserver(int id);
    // Removes every observer of `name`; returns how many there were.
    int removeObservers(std::string_view name);

private:
    friend class Story;
    friend struct detail::Impl;
    explicit VariablesState(detail::Impl* impl) : impl_(impl) {}
    detail::Impl* impl_;
};

class Story {
public:
    using ExternalFunction = std::function<Value(const std::vector<Value>& args)>;

    // Loads compiled ink JSON. When the text cannot be used, loaded() is false, currentErrors() says why
    // and the story cannot continue.
    explicit Story(std::string_view json);
    ~Story();
    Story(const Story&) = delete;
    Story& operator=(const Story&) = delete;

    bool loaded() const;

    bool canContinue() const;
    // The next line of text (ending in "\n" unless the story ends without one). Returns "" and records
    // a warning when the story cannot continue.
    std::string Continue();
    std::string ContinueMaximally();
    const std::string& currentText() const;
    std::vector<std::string> currentTags() const;
    // Empty while the story can continue. The reference stays valid and unchanged until the story
    // moves on (a choice, a path, a Continue, a reset).
    const std::vector<Choice>& currentChoices() const;

    // False for an index outside currentChoices(); *error says why and the story is left as it was.
    bool ChooseChoiceIndex(int index, std::string* error = nullptr);
    // Moves to a knot, stitch or other path ("knot", "knot.stitch"). With resetCallstack false the
    // current tunnels and threads stay. Arguments are passed to a knot that takes parameters.
    // An unknown path returns false with *error set and leaves the story as it was.
    bool ChoosePathString(std::string_view path, bool resetCallstack = true,
                          const std::vector<Value>& args = {}, std::string* error = nullptr);
    // Back to the start: visit counts, turns, choices, output and errors cleared, globals set to their
    // declared values, every flow but the default one dropped. Observers and external functions stay.
    void ResetState();

    // Runs the ink function (a top-level knot) named `functionName` with `args` and returns whether it
    // ran to its end. *result is what it returned (None for no value; a divert target keeps its type,
    // with the path as its text), *textOutput the lines it printed. The story's own position, output
    // and choices are left as they were, so this may be called at any point, also from inside an
    // external function while the story continues. False with *error for an unknown function, a bad
    // argument, a story that has errors, or a runtime error in the function (also recorded in
    // currentErrors()).
    bool EvaluateFunction(std::string_view functionName, const std::vector<Value>& args = {},
                          Value* result = nullptr, std::string* textOutput = nullptr, std::string* error = nullptr);

    // Flows: separate positions in the same story, each with its own call stack, output and choices;
    // globals, visit counts and turns are shared. The story starts in the default flow, named
    // "DEFAULT_FLOW". SwitchFlow makes the flow named `name` current, creating it at the start of the
    // story when it does not exist yet. Neither may be called while the story continues (from an
    // external function or an observer): they return false with *error.
    bool SwitchFlow(std::string_view name, std::string* error = nullptr);
    bool SwitchToDefaultFlow(std::string* error = nullptr);
    // Drops a flow; when it is the current one, the default flow becomes current. False (and *error)
    // for the default flow or a name with no flow.
    bool RemoveFlow(std::string_view name, std::string* error = nullptr);
    const std::string& currentFlowName() const;
    bool currentFlowIsDefaultFlow() const;
    // The flows other than the default one, in the order they were made.
    std::vector<std::string> aliveFlowNames() const;

    VariablesState& variablesState();
    const VariablesState& variablesState() const;

    // How often the container at `path` was visited; -1 (and *error) for an unknown path.
    int VisitCountAtPathString(std::string_view path, std::string* error = nullptr);

    const std::vector<std::string>& currentErrors() const;
    const std::vector<std::string>& currentWarnings() const;
    bool hasError() const;
    bool hasWarning() const;
    void ResetErrors();

    // A function the script declares EXTERNAL. With lookaheadSafe false the runtime does not call it
    // while it looks past the end of a line. Returns false if the name is already bound.
    bool BindExternalFunction(const std::string& name, ExternalFunction fn, bool lookaheadSafe = true);
    void UnbindExternalFunction(const std::string& name);
    // When an EXTERNAL function is not bound, run the script's ink function of the same name instead.
    void setAllowExternalFunctionFallbacks(bool allow);
    bool allowExternalFunctionFallbacks() const;

private:
    std::unique_ptr<detail::Impl> impl_;
};

}  // namespace ink
