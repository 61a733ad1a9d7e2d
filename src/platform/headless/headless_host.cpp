#include "platform/headless/headless_host.h"

#include "engine/host/stored_settings.h"
#include "platform/headless/scripted_calendar.h"

namespace platform {

void ProvideHeadless(engine::Host& host, [[maybe_unused]] const HeadlessOptions& options) {
  host.Provide<engine::StoredSettings>();
  host.Provide<engine::Calendar, ScriptedCalendar>();
}

}  // namespace platform
