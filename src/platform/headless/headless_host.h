#pragma once

#include <string>

#include "engine/host/host.h"

namespace platform {

struct HeadlessOptions {
  std::string dataFolder;  // empty: the save lives in memory
};

// Gives a host that has its ContentFiles everything else, with no window, sound or network.
void ProvideHeadless(engine::Host& host, const HeadlessOptions& options = {});

}  // namespace platform
