#pragma once
// Everything of the input system in one include.

#include "engine/input/actions.hpp"
#include "engine/input/control_path.hpp"
#include "engine/input/controls.hpp"
#include "engine/input/devices.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/player_input.hpp"
#include "engine/input/rebinding.hpp"
#include "engine/input/test_driver.hpp"
