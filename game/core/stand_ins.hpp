#pragma once
// Minimal forms of game-core classes whose behaviour arrives with their own work: only the members
// that the scene hub, the story and the input facade call today. Virtual so that tests can observe
// the calls.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/curves.hpp"
#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/timeline/asset.hpp"
#include "engine/core/log.hpp"
// The virtual cursor and the developer tools used to stand in here; code that reached them through
// this file still does.
#include "game/core/cursor_emulator.hpp"
#include "game/core/debug_tools.hpp"
#include "game/core/option_data.hpp"
#include "game/core/stream_save_and_load.hpp"
