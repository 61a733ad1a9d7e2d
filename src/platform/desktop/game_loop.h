#pragma once

#include "engine/scene/world.h"
#include "platform/desktop/window.h"

namespace platform {

// Steps a World sixty times a second and shows it in the window, until the window is closed, the
// process is told to end or the game asks to. The caller then quits the World, and steps it no
// more.
void RunGameLoop(Window& window, engine::World& world);

}  // namespace platform
