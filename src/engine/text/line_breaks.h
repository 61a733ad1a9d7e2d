#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"

namespace engine {

// For each character, whether a line may start with it. Thai has no spaces between its words, so
// they are looked up in a dictionary; Korean has them, and breaks only there.
List<bool> FindLineBreaks(const std::u32string& characters);

// Whether the text has Chinese or Japanese in it, which wraps between any two characters: its lines
// read best when they are of even length, rather than with one character left alone at the end.
bool WrapsEvenly(std::u32string_view characters);

}  // namespace engine
