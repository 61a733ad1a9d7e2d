/*
 * Moves each watch through start, ticks and stop, and keeps done apart from counting so that a
 * reset leaves a solved watch solved.
 */
#include "game/puzzles/timing/stopwatch_rules.h"

namespace game::kit {

StopwatchRules::StopwatchRules(List<Time> targets) {
  for (const Time& target : targets) watches.Add({.target = target});
}

void StopwatchRules::Start(int watch) {
  watches[watch].count = {};
  watches[watch].counting = true;
}

bool StopwatchRules::Tick(int watch) {
  Time& count = watches[watch].count;
  if (count.tenths == 9) {
    count.tenths = 0;
    ++count.seconds;
  } else {
    ++count.tenths;
  }
  const Time& target = watches[watch].target;
  // A target of 3.4 runs out at 4.4, on the 44th tick; counting stays set until Stop or Reset.
  return count == Time{target.seconds + 1, target.tenths};
}

bool StopwatchRules::Stop(int watch) {
  Watch& stopped = watches[watch];
  stopped.counting = false;
  stopped.done = stopped.count == stopped.target;
  return stopped.done;
}

void StopwatchRules::Reset(int watch) {
  watches[watch].count = {};
  watches[watch].counting = false;
}

bool StopwatchRules::IsSolved() const {
  // All would hold for an empty list, hence the first test.
  return !watches.empty() && watches.All([](const Watch& watch) { return watch.done; });
}

}  // namespace game::kit
