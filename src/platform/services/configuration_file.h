#pragma once

#include "engine/host/configuration.h"
#include "engine/host/host.h"

namespace platform {

inline constexpr const char* kConfigurationFile = "configuration.json";

// The content's configuration file, with that of the data folder laid over it. A file with a
// mistake is logged and left out.
engine::Configuration LoadConfiguration(const engine::Host& host);

}  // namespace platform
