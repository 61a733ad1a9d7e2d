#pragma once

#include "engine/host/host.h"

namespace platform {

// Provides the SoundOutput. Without a sound device it provides none, and the game plays silently.
void ProvideDesktopSound(engine::Host& host);

}  // namespace platform
