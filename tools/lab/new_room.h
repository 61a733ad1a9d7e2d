#pragma once

#include <filesystem>

#include "engine/prelude.h"

namespace lab {

using namespace engine;

// Starts a room such as "g_7" in the source tree at `root`: its folder with a first level and its
// things, its art module, its walk, and its line at the end of the level list. The room plays at
// once: move a vase, take the key, unlock the door and leave. Gives the files that it wrote.
Result<List<std::filesystem::path>> MakeRoom(const std::filesystem::path& root,
                                             const std::string& code);

}  // namespace lab
