/*
 * Reads the present from the host's calendar and turns seconds into ticks without overflow.
 */
#include "engine/host/calendar.h"

#include <algorithm>
#include <cmath>

#include "engine/host/host.h"

namespace engine {

Instant Now() { return Outside<Calendar>().Now(); }

Ticks FromSeconds(double seconds) {
  constexpr double kLongest = 2e11;
  // Tested first, because clamp lets NaN through. At 10 million ticks a second the limit gives
  // 2e18, within the 9.2e18 of 64 bits.
  if (std::isnan(seconds)) return {};
  return std::chrono::round<Ticks>(
      std::chrono::duration<double>(std::clamp(seconds, -kLongest, kLongest)));
}

}  // namespace engine
