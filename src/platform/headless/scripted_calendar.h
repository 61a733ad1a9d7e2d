#pragma once

#include "engine/host/calendar.h"
#include "engine/host/host.h"

namespace platform {

// A calendar that starts at noon on a fixed day and moves with the World's real time.
class ScriptedCalendar : public engine::Calendar {
 public:
  explicit ScriptedCalendar(engine::Host& host) : inbox(host.inbox) {}

  engine::Instant Now() const override { return start + engine::FromSeconds(inbox->Elapsed()); }
  std::chrono::seconds UtcOffset(engine::Instant) const override { return utcOffset; }

  void Skip(double seconds) { start += engine::FromSeconds(seconds); }
  void Set(engine::Instant now) { start += now - Now(); }

  std::chrono::seconds utcOffset{0};

 private:
  std::shared_ptr<engine::Inbox> inbox;
  engine::Instant start =
      std::chrono::sys_days(std::chrono::year(2025) / 3 / 10) + std::chrono::hours(12);
};

}  // namespace platform
