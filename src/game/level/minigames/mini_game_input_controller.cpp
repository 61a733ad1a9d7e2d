/*
 * Registers a puzzle with the input manager for as long as it is enabled, and reports a skipped
 * minigame to analytics.
 */
#include "game/level/minigames/mini_game_input_controller.h"

#include "game/level/input/input_manager.h"
#include "game/services/analytics/event_logging_controller.h"

namespace game::level {

void MiniGameInputController::Describe(Type<MiniGameInputController>& type) {
  type.Fields(FIELD(isAnimationActive), FIELD(actualMiniGameID))
      .Expects([](const MiniGameInputController& self, Expectations& expect) {
        // Two would both hear every touch, and both finish the minigame.
        expect.Alone(self);
      });
}

void MiniGameInputController::OnEnable() {
  isAnimationActive = false;
  InputManager::instance->miniGameInputControllers.Add(this);
}

void MiniGameInputController::OnDisable() {
  isAnimationActive = false;
  // Unlike OnEnable, this accepts that the manager is already gone.
  if (const auto input = InputManager::instance) input->miniGameInputControllers.Remove(this);
}

void MiniGameInputController::MiniGameSkipped(const std::string&) {
  isAnimationActive = false;
  // The flag is cleared before this check, so a puzzle without an ID stops blocking the close-up
  // too; it just sends no analytics.
  if (actualMiniGameID.empty()) return Log("please fill actualMiniGameID for {}", node->name);
  if (const auto logger = services::EventLoggingController::instance) {
    logger->LogMiniGameState(actualMiniGameID, "skipped");
  }
}

}  // namespace game::level
