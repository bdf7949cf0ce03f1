/*
 * Keeps the devices, the queued player input and the lists of what must be told about it, and runs
 * the input update that ties them together. Devices, queue, players and clock sit in a State per
 * engine, while assets, rebindings and the device generation sit in one Global for the whole
 * program. QueueInput merely stores a function; Update later applies it, then lets rebindings,
 * players and assets react in that order. Adding or removing a device raises the generation before
 * listeners hear of it, so what they look up again already matches the new set.
 */
#include "engine/input/input_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

#include "engine/input/actions.hpp"
#include "engine/input/control_path.hpp"
#include "engine/input/player_input.hpp"
#include "engine/input/rebinding.hpp"

namespace engine {

namespace {

struct QueuedInput {
    InputDevice* device;
    std::function<void()> apply;
};

// Devices and the clock belong to an engine, so each test's engine starts with none.
struct State {
    std::vector<std::unique_ptr<InputDevice>> owned;
    std::vector<InputDevice*> added;
    std::vector<InputDevice*> recent;  // least recently used first
    std::vector<QueuedInput> queue;
    std::vector<PlayerInput*> players;
    double time = 0.0;
    long updates = 0;
    int nextDeviceId = 1;
};

// Assets and rebindings are plain objects that may outlive an engine.
struct Global {
    std::vector<InputActionAsset*> assets;
    std::vector<std::shared_ptr<RebindingOperation>> rebindings;
    long generation = 1;
};

// Built on first use, so an asset constructed during static initialization can register whatever
// the order of the source files.
Global& G() {
    static Global g;
    return g;
}

// The per-engine service: it joins the frame when first used in an engine.
struct InputService {
    State state;
    InputService() {
        ++G().generation;
        Engine::Current().AddSystem(Phase::Input, order::Input,
                                    [] { InputSystem::Update(static_cast<double>(Time::unscaledDelta())); });
    }
};

// The detached state has no frame behind it: nothing here schedules its updates, so code without
// an engine calls Update itself.
State& S() {
    if (Engine* e = Engine::TryCurrent()) return e->Service<InputService>().state;
    static State detached;
    return detached;
}

// Removes every element equal to x. Pass a value that does not live inside v, since the elements
// shift while they are being compared.
template <class T>
void Erase(std::vector<T>& v, const T& x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

template <class T>
bool Contains(const std::vector<T>& v, const T& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Tries the bare layout name, then adds 1, 2 and so on until no other added device has it. With
// "Gamepad" taken, the first pass fails, name becomes "Gamepad1", and the second pass returns it.
// Names of removed devices are free again, so a device that is added back may get a different one.
std::string UniqueName(const InputDevice& d) {
    std::string base = d.layout();
    std::string name = base;
    for (int n = 1;; ++n) {
        bool taken = false;
        for (InputDevice* o : S().added)
            if (o != &d && InputSystem::NamesEqual(o->name(), name)) taken = true;
        if (!taken) return name;
        name = base + std::to_string(n);
    }
}

}  // namespace

InputSettings InputSystem::settings;
Event<InputDevice&, InputDeviceChange> InputSystem::onDeviceChange;
Event<> InputSystem::onAfterUpdate;

// Folds only the ASCII letters A to Z, independent of locale; other bytes must match exactly.
bool InputSystem::NamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The id is given once, here, so a device that is removed and added back keeps it. Ownership is
// stored before AddDevice runs, so listeners are handed a device the system already holds.
void InputSystem::Adopt(std::unique_ptr<InputDevice> device) {
    InputDevice& d = *device;
    d.SetDeviceId(S().nextDeviceId++);
    S().owned.push_back(std::move(device));
    AddDevice(d);
}

void InputSystem::AddDevice(InputDevice& device) {
    if (device.added()) return;
    device.SetName(UniqueName(device));
    // Must come before MakeCurrent, which ignores a device that is not added.
    device.SetAdded(true);
    S().added.push_back(&device);
    ++G().generation;
    MakeCurrent(device);
    NotifyDeviceChange(device, InputDeviceChange::Added);
}

// Takes the device out of use but does not destroy it: one the system owns stays in `owned` until
// Reset, so listeners get a live reference and AddDevice can bring it back.
void InputSystem::RemoveDevice(InputDevice& device) {
    if (!device.added()) return;
    device.SetAdded(false);
    Erase(S().added, &device);
    Erase(S().recent, &device);
    ++G().generation;
    // Queued input for a device that is gone is dropped.
    auto& q = S().queue;
    q.erase(std::remove_if(q.begin(), q.end(), [&](const QueuedInput& e) { return e.device == &device; }), q.end());
    NotifyDeviceChange(device, InputDeviceChange::Removed);
}

const std::vector<InputDevice*>& InputSystem::devices() { return S().added; }

// An exact name wins over a layout, hence the two passes. With "Gamepad" and "Gamepad1" added,
// "Gamepad" finds the first by name; once that one is removed, the same text falls through to the
// layout pass and finds "Gamepad1".
InputDevice* InputSystem::GetDevice(std::string_view nameOrLayout) {
    for (InputDevice* d : S().added)
        if (NamesEqual(d->name(), nameOrLayout)) return d;
    for (InputDevice* d : S().added)
        if (d->IsA(nameOrLayout)) return d;
    return nullptr;
}

std::vector<InputControl*> InputSystem::FindControls(std::string_view path) {
    return InputControlPath::FindControls(path, S().added);
}

// The function may run twice, because ApplyQueued can undo its effect and run it again in the next
// update. It should therefore do nothing but write to controls of `device`.
void InputSystem::QueueInput(InputDevice& device, std::function<void()> apply) {
    S().queue.push_back({&device, std::move(apply)});
}

double InputSystem::currentTime() { return S().time; }
long InputSystem::updateCount() { return S().updates; }
long InputSystem::deviceGeneration() { return G().generation; }

std::vector<InputDevice*>& InputSystem::recent() { return S().recent; }

bool InputSystem::IsRealDevice(const InputDevice& d) { return d.added() && d.baseLayout() != "VirtualMouse"; }

Pointer* InputSystem::CurrentPointer() { return CurrentOf<Pointer>(); }

// Moves the device to the end of `recent`, which CurrentOf searches from the back. Erasing first
// keeps one entry per device.
void InputSystem::MakeCurrent(InputDevice& device) {
    if (!device.added()) return;
    Erase(S().recent, &device);
    S().recent.push_back(&device);
}

void InputSystem::NotifyDeviceChange(InputDevice& device, InputDeviceChange change) {
    onDeviceChange.Invoke(device, change);
}

void InputSystem::RegisterAsset(InputActionAsset* asset) { G().assets.push_back(asset); }
// The filter goes from each operation through its action and map to the asset, so this has to be
// called while those still exist.
void InputSystem::UnregisterAsset(InputActionAsset* asset) {
    Erase(G().assets, asset);
    // A rebinding of an action that is going away ends with it, unheard.
    auto& ops = G().rebindings;
    ops.erase(std::remove_if(ops.begin(), ops.end(),
                             [asset](const auto& op) { return &op->action().actionMap().asset() == asset; }),
              ops.end());
}

// Registering twice has no effect, so an operation is processed once per update.
void InputSystem::RegisterRebinding(std::shared_ptr<RebindingOperation> op) {
    if (!Contains(G().rebindings, op)) G().rebindings.push_back(std::move(op));
}

// May release the last reference to the operation, except during Update, whose snapshot keeps it
// alive until the walk ends.
void InputSystem::UnregisterRebinding(const RebindingOperation* op) {
    auto& v = G().rebindings;
    v.erase(std::remove_if(v.begin(), v.end(), [op](const auto& p) { return p.get() == op; }), v.end());
}

void InputSystem::RegisterPlayer(PlayerInput* player) {
    if (!Contains(S().players, player)) S().players.push_back(player);
}
void InputSystem::UnregisterPlayer(PlayerInput* player) { Erase(S().players, player); }

namespace {

// Applies queued player input in order. A button that goes down and comes back up within one
// update (or up and down again) would leave no trace in that update's state, and the press would
// be lost: the input that undoes it, and everything its device sends after that, waits in `later`
// for the next update.
// A touch screen keeps its own account of short touches (the tap), so it is applied as it comes.
void ApplyQueued(std::vector<QueuedInput>& queue, std::vector<QueuedInput>& later) {
    const float pressPoint = InputSystem::settings.defaultButtonPressPoint;
    std::vector<InputDevice*> waiting;
    std::vector<ControlValue> raws;
    std::vector<char> pressed;
    for (QueuedInput& e : queue) {
        InputDevice& d = *e.device;
        // An input applied earlier in this loop may have removed the device; the loop's queue is a
        // local one that RemoveDevice does not reach.
        if (!d.added()) continue;
        // Once one input waits, the device's later ones must too, or they would overtake it. Down,
        // up, down on one button thus takes three updates: the second input waits in the first
        // update, and the third waits again in the next.
        if (std::find(waiting.begin(), waiting.end(), &d) != waiting.end()) {
            later.push_back(std::move(e));
            continue;
        }
        if (dynamic_cast<Touchscreen*>(&d) != nullptr) {
            e.apply();
            continue;
        }
        const std::vector<InputControl*>& controls = d.allControls();
        raws.clear();
        pressed.clear();
        // Remember every control, since one input may write several and all of them must be
        // restored together.
        for (InputControl* c : controls) {
            raws.push_back(c->raw());
            pressed.push_back(c->type() == InputControlType::Button && c->isPressed() ? 1 : 0);
        }
        e.apply();
        bool lost = false;
        for (std::size_t i = 0; i < controls.size() && !lost; ++i) {
            const InputControl& c = *controls[i];
            if (c.type() != InputControlType::Button || c.synthetic()) continue;
            // Lost means the button had already changed in this update and this input puts it
            // back. Starting at 0 with 1 and then 0 queued: at the first input, pressed and
            // atStart are both false, so it stays; at the second, pressed is true, atStart false
            // and the button is up again, so it waits. Releasing a button held since an earlier
            // update passes, as pressed equals atStart.
            const bool atStart = c.previousValue().Magnitude() >= pressPoint;
            lost = (pressed[i] != 0) != atStart && c.isPressed() == atStart;
        }
        if (!lost) continue;
        for (std::size_t i = 0; i < controls.size(); ++i) controls[i]->WriteRaw(raws[i]);
        waiting.push_back(&d);
        later.push_back(std::move(e));
    }
}

}  // namespace

void InputSystem::Update(double dt) {
    State& s = S();
    // Counted before input is applied, because CheckControlScheme compares each device's use with
    // this number.
    ++s.updates;
    // A negative step counts as zero, so the clock never runs backwards.
    s.time += dt > 0.0 ? dt : 0.0;
    const double now = s.time;

    // Has to precede ApplyQueued, which compares buttons with the values they had when the update
    // began.
    for (InputDevice* d : s.added) d->BeginUpdate();
    std::vector<QueuedInput> queue;
    // Swapping leaves s.queue empty to collect both the input held back and anything queued while
    // input is applied, all for the next update.
    queue.swap(s.queue);
    ApplyQueued(queue, s.queue);
    for (InputDevice* d : s.added) d->AfterEvents(now);

    // Callbacks below may start, stop or destroy any of these; walk snapshots and re-check.
    Global& g = G();
    // Copying the shared pointers keeps an operation alive even if its own callback unregisters
    // it.
    auto rebindings = g.rebindings;
    for (auto& op : rebindings)
        if (Contains(g.rebindings, op)) op->Process(now);

    // Players and assets are raw pointers, so the live list is checked before each is used; a
    // destroyed one that unregistered is compared but not dereferenced.
    auto players = s.players;
    for (PlayerInput* p : players)
        if (Contains(s.players, p)) p->CheckControlScheme();

    auto assets = g.assets;
    for (InputActionAsset* a : assets)
        if (Contains(g.assets, a)) a->UpdateActions(now);

    onAfterUpdate.Invoke();
}

void InputSystem::Reset() {
    State& s = S();
    // Walks a copy because RemoveDevice erases from the list. Removal comes before `owned` is
    // cleared, so listeners can still use the device and drop their pointers to it.
    for (InputDevice* d : std::vector<InputDevice*>(s.added)) RemoveDevice(*d);
    s.queue.clear();
    s.recent.clear();
    s.owned.clear();
    s.time = 0.0;
    s.updates = 0;
    G().rebindings.clear();
    ++G().generation;
    settings = InputSettings{};
}

}  // namespace engine

namespace engine {
// Asking for the state is enough: it creates the InputService, whose constructor adds the update
// to the frame.
void InputSystem::RegisterWithEngine() { (void)S(); }
}  // namespace engine
