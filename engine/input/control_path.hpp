#pragma once
// Control paths: "<Gamepad>/rightStick/up" (any device of a layout), "/Gamepad1/buttonSouth"
// (one device by name), "*/{Submit}" (any control with a usage), "<Touchscreen>/touch*/press"
// (a wildcard in a name). Names compare without regard to case.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputControl;
class InputDevice;

enum class HumanReadableStringOptions { None = 0, OmitDevice = 1, UseShortNames = 2, OmitDeviceUseShortNames = 3 };
inline HumanReadableStringOptions operator|(HumanReadableStringOptions a, HumanReadableStringOptions b) {
    return static_cast<HumanReadableStringOptions>(static_cast<int>(a) | static_cast<int>(b));
}

class InputControlPath {
public:
    // The control is the one the path names.
    static bool Matches(std::string_view path, const InputControl& control);
    // The control is the one the path names or lies beneath it ("<Gamepad>" covers every pad control).
    static bool MatchesPrefix(std::string_view path, const InputControl& control);
    // A device-only path ("<Gamepad>", "*") names the device.
    static bool MatchesDevice(std::string_view path, const InputDevice& device);
    static std::vector<InputControl*> FindControls(std::string_view path, const std::vector<InputDevice*>& devices);

    // "<Gamepad>/buttonNorth": the device kind, not the pad's own layout, so a path chosen on
    // one pad works on every pad.
    static std::string GenericPath(const InputControl& control);

    // "Space [Keyboard]", "Right Stick Up [Gamepad]"; names of unknown controls and devices are
    // kept as written.
    static std::string ToHumanReadableString(std::string_view path,
                                             HumanReadableStringOptions options = HumanReadableStringOptions::None);
};

}  // namespace engine
