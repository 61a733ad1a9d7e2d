#pragma once

#include <string>

#include "engine/host/device.h"
#include "engine/host/host.h"

namespace platform {

struct DesktopOptions {
  std::string dataFolder;  // empty: latchkey in the user's XDG data folder
  std::string versionName;
  engine::List<engine::Device::Message> messages;
  std::string notificationPayload;
  bool keepLog = false;  // in latchkey.log beside the save, from the moment the folder is known
};

// Gives a host that has its MountedFiles the save, the device, the web and the outside services.
// Throws, with a message for the player, when the save is in use or cannot be read.
void ProvideDesktopServices(engine::Host& host, const DesktopOptions& options);

}  // namespace platform
