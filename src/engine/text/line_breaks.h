#pragma once

#include <string>

#include "engine/core/list.h"

namespace engine {

// For each character, whether a line may start with it. Thai has no spaces between its words, so
// they are looked up in a dictionary; Korean has them, and breaks only there.
List<bool> FindLineBreaks(const std::u32string& characters);

}  // namespace engine
