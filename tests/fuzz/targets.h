#pragma once

#include <string>

#include "engine/reflect/codec.h"

namespace tests {

// Feeds any bytes to one door by which outside data enters. It throws, or crashes, on a fault.
using FuzzTarget = void (*)(const std::string& bytes);

// By the name of their folder in inputs/.
const engine::Table<FuzzTarget>& FuzzTargets();

}  // namespace tests
