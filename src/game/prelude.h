#pragma once

#include "engine/prelude.h"

// Game code speaks the engine's names unqualified.
namespace game {
using namespace engine;
}  // namespace game
