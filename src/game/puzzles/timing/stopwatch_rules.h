#pragma once

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// The counts of the stopwatches and what a stop says: a watch counts in tenths of a second from
// 0.0, is solved when stopped exactly on its time, and runs out a second past it.
class StopwatchRules {
 public:
  struct Time {
    int seconds = 0;
    int tenths = 0;
    bool operator==(const Time&) const = default;
  };

  explicit StopwatchRules(List<Time> targets);

  // Counts from 0.0.
  void Start(int watch);
  // One tenth on. Says whether the count has run out, a second past the watch's time.
  bool Tick(int watch);
  // Stops the count, and says whether it stopped on the time, which solves the watch.
  bool Stop(int watch);
  // At rest again, with the count at 0.0.
  void Reset(int watch);

  Time Count(int watch) const { return watches[watch].count; }
  Time Target(int watch) const { return watches[watch].target; }
  bool IsCounting(int watch) const { return watches[watch].counting; }
  bool IsDone(int watch) const { return watches[watch].done; }
  bool IsSolved() const;

 private:
  struct Watch {
    Time target, count;
    bool counting = false;
    bool done = false;
  };
  List<Watch> watches;
};

}  // namespace game::kit
