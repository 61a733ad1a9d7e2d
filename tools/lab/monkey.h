#pragma once

#include "lab/player.h"

namespace lab {

struct MonkeyOrder {
  std::uint64_t seed = 1;
  int steps = 1000;
  std::string level;  // empty: from the very first start
  // Hears each group of lines before it is played, so that a crash still leaves the walk that
  // led to it.
  std::function<void(const std::string&)> aboutToPlay;
};

// Plays at random, mostly on what is really on the screen, and then finishes the room by its hints.
// Gives the walk that it played. A failure's reason is that walk too, with the cause as a comment.
Result<std::string> RunMonkey(Player& player, const MonkeyOrder& order);

}  // namespace lab
