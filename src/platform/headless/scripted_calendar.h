#pragma once

#include "engine/host/calendar.h"

namespace platform {

// A calendar that starts on a fixed day and moves only when it is told to.
class ScriptedCalendar : public engine::Calendar {
 public:
  engine::Instant Now() const override { return now; }
  std::chrono::seconds UtcOffset(engine::Instant) const override { return utcOffset; }

  void Skip(double seconds) { now += engine::FromSeconds(seconds); }

  engine::Instant now =
      std::chrono::sys_days(std::chrono::year(2025) / 3 / 10) + std::chrono::hours(12);
  std::chrono::seconds utcOffset{0};
};

}  // namespace platform
