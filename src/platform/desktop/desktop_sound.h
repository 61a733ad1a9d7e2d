#pragma once

#include "engine/host/host.h"

namespace platform {

enum class SoundOpening {
  Now,
  // Opening the device takes most of a frame, which a launch spends on its first picture instead.
  AtFirstPicture,
};

// Provides the SoundOutput. Opened now, without a sound device it provides none; opened later, it
// provides one that keeps what it is asked to play until OpenDesktopSound, and then plays it or,
// without a device, stays silent.
void ProvideDesktopSound(engine::Host& host, SoundOpening opening = SoundOpening::Now);
// Opens the device of a SoundOutput provided to open later. The game loop calls it once its first
// picture is on the screen.
void OpenDesktopSound(engine::Host& host);

}  // namespace platform
