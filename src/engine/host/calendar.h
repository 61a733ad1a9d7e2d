#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;  // of 100 ns
// A moment, counted from 1970-01-01 00:00 UTC.
using Instant = std::chrono::sys_time<Ticks>;
// What the clock on the player's wall shows. std::chrono::floor<days> gives its midnight.
using LocalTime = std::chrono::local_time<Ticks>;

// The date and time of day. Unlike the World's clock it runs on between sessions, and the player
// can set it back.
class Calendar {
 public:
  virtual ~Calendar() = default;

  virtual Instant Now() const = 0;
  // How far local time is ahead of UTC at that moment.
  virtual std::chrono::seconds UtcOffset(Instant moment) const = 0;

  LocalTime ToLocal(Instant moment) const {
    return LocalTime(moment.time_since_epoch() + UtcOffset(moment));
  }
  LocalTime LocalNow() const { return ToLocal(Now()); }
};

// The present, by the running World's calendar.
Instant Now();

inline double ToSeconds(Ticks span) { return std::chrono::duration<double>(span).count(); }
// Saturates at some thousands of years, so that the result can be added to any date.
Ticks FromSeconds(double seconds);
inline std::int64_t EpochSeconds(Instant moment) {
  return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}
inline double SecondsSince(Instant moment) { return ToSeconds(Now() - moment); }

}  // namespace engine
