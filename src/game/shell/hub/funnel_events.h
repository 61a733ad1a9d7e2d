#pragma once

#include <string>

namespace game::shell {

// Reports a step of a new player's way through the game: once, and only in the very first run.
void RecordFunnelEvent(const std::string& name);

}  // namespace game::shell
