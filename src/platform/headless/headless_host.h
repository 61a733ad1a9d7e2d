#pragma once

#include <string>

#include "engine/host/host.h"

namespace platform {

struct HeadlessOptions {
  std::string dataFolder;  // empty: the save lives in memory
  // The data folder stays as it is, and nothing is fetched from the addresses that it configures.
  bool readOnly = false;
};

// Gives a host that has its ContentFiles everything else, with no window, sound or network.
void ProvideHeadless(engine::Host& host, const HeadlessOptions& options = {});

}  // namespace platform
