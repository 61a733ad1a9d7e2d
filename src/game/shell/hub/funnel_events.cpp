/*
 * Stores each event name as its own marker before logging, so a repeat returns early whether or
 * not a logger was present the first time.
 */
#include "game/shell/hub/funnel_events.h"

#include "engine/host/stored_settings.h"
#include "game/services/analytics/event_logging_controller.h"
#include "game/shell/hub/ui_manager.h"

namespace game::shell {

void RecordFunnelEvent(const std::string& name) {
  if (!UIManager::instance || !UIManager::instance->firstTimeUser || Stored().Has(name)) return;
  Stored().SetString(name, "aaa");
  if (const auto logger = services::EventLoggingController::instance) logger->LogujFirebase(name);
}

}  // namespace game::shell
