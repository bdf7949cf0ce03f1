#pragma once
// The input system: the devices, the queue of player input, and the input update that runs in
// the first phase of every frame:
//   1. every control remembers its state, per-update values (deltas, scroll, taps) go back to 0;
//   2. queued player input is applied in the order it was queued; input that would undo a button's
//      press (or release) made earlier in the same update waits, with the rest of its device's
//      input, for the next update, so no press goes unseen;
//   3. interactive rebindings look at what was pressed;
//   4. player-input components switch their control scheme if a device of another one was used;
//   5. enabled actions update (went down, held, released) and raise their callbacks, through
//      which player-input components send their messages;
//   6. the after-input hooks run (onAfterUpdate), e.g. a virtual cursor feeding its mouse.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/input/devices.hpp"

namespace engine {

class InputActionAsset;
class RebindingOperation;
class PlayerInput;

struct InputSettings {
    float defaultButtonPressPoint = 0.5f;
    // A touch this short (seconds) or shorter taps when it ends.
    float defaultTapTime = 0.2f;
    // Radial dead zone of the sticks, as fractions of full deflection.
    float defaultDeadzoneMin = 0.125f;
    float defaultDeadzoneMax = 0.925f;
};

enum class InputDeviceChange { Added, Removed, ConfigurationChanged };

class InputSystem {
public:
    static InputSettings settings;
    static Event<InputDevice&, InputDeviceChange> onDeviceChange;
    static Event<> onAfterUpdate;

    // Creates a device and adds it; the system owns it until Reset.
    template <class T, class... Args>
    static T& AddDevice(Args&&... args) {
        auto d = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *d;
        Adopt(std::move(d));
        return ref;
    }
    // Adds back a device that was removed.
    static void AddDevice(InputDevice& device);
    static void RemoveDevice(InputDevice& device);
    static const std::vector<InputDevice*>& devices();
    // By device name ("Gamepad1") or layout ("Gamepad"), added devices only.
    static InputDevice* GetDevice(std::string_view nameOrLayout);

    // Every control of the added devices that a control path names.
    static std::vector<InputControl*> FindControls(std::string_view path);

    // Player input, applied at the next input update in queueing order.
    static void QueueInput(InputDevice& device, std::function<void()> apply);

    // The input update, with the unscaled time of the frame.
    static void Update(double dt);
    static double currentTime();
    static long updateCount();

    // Forgets the devices, queued input and clock of the current engine, running rebindings and
    // the settings.
    static void Reset();

    // Devices, queued input, players and the clock belong to the current engine (a detached set
    // serves code that runs without one). The first use in an engine makes the input update part
    // of its frame (Phase::Input, order::Input); this makes sure of it before any device exists.
    static void RegisterWithEngine();

    // Path names compare without regard to case.
    static bool NamesEqual(std::string_view a, std::string_view b);

    // Internal to the input library.
    template <class T>
    static T* CurrentOf() {
        for (auto it = recent().rbegin(); it != recent().rend(); ++it)
            if (auto* t = dynamic_cast<T*>(*it); t && IsRealDevice(**it)) return t;
        return nullptr;
    }
    static class Pointer* CurrentPointer();
    static void MakeCurrent(InputDevice& device);
    static void NotifyDeviceChange(InputDevice& device, InputDeviceChange change);
    // Grows whenever the set of added devices changes, so actions resolve their paths again.
    static long deviceGeneration();
    static void RegisterAsset(InputActionAsset* asset);
    static void UnregisterAsset(InputActionAsset* asset);
    static void RegisterRebinding(std::shared_ptr<RebindingOperation> op);
    static void UnregisterRebinding(const RebindingOperation* op);
    static void RegisterPlayer(PlayerInput* player);
    static void UnregisterPlayer(PlayerInput* player);

private:
    static void Adopt(std::unique_ptr<InputDevice> device);
    static std::vector<InputDevice*>& recent();
    static bool IsRealDevice(const InputDevice& d);
};

}  // namespace engine
