#pragma once

#include <filesystem>

#include "lab/player.h"

namespace lab {

// Plays a script; docs/walks.md has the language. A failure reads "file:line: what went wrong".
// An error in the log fails the walk, unless `expect error` or `until error` claims it before the
// next command.
Result<> RunWalk(Player& player, std::string_view script, const std::filesystem::path& file);
Result<> RunWalkFile(Player& player, const std::filesystem::path& file);

}  // namespace lab
