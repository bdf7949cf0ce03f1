#pragma once
// Minimal forms of the classes that the story commands and the main story call but whose behaviour
// arrives with their own work (cameras, character animation, segments, scene directors). Each holds only the members called today, virtual so tests can observe
// them; the defaults do as little as keeps a story going.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/text/rich_text.hpp"
#include "game/core/enums.hpp"
#include "game/narrative/ink_though_manager.hpp"
#include "game/scenes/hub_memories_manager.hpp"
#include "game/scenes/memorie_manager.hpp"
#include "game/scenes/bedroom_manager.hpp"
#include "game/scenes/crash_manager.hpp"
#include "game/staging/character_animation_manager.hpp"
#include "game/staging/camera_manager.hpp"

class Story_Manager;
class ThoughDoor;
class Though_Utils;
class Choice_Manager;

namespace engine {
class Camera;
class VirtualCamera;
}
