/*
 * Passes events of play to the listed achievements by type, and sign-in, scores and screens to the
 * game centre controller. That controller is reached through its static instance without a null
 * test, so it must have been created before those calls.
 */
#include "game/services/achievements/game_services_controller.h"

#include "game/services/achievements/custom_google_game_center_controller.h"

namespace game::services {
namespace {

CustomGoogleGameCenterController& Centre() { return *CustomGoogleGameCenterController::instance; }

}  // namespace

void GameServicesController::Describe(Type<GameServicesController>& type) {
  type.Fields(FIELD(achievements))
      .Operations(OPERATION(Initialize), OPERATION(ShowAchievements), OPERATION(ShowLeaderboard),
                  OPERATION(HintUsed), OPERATION(SkipUsed), OPERATION(LevelComplete),
                  OPERATION(SendScoreToLeaderboard), OPERATION(ResetAllAchievements));
}

// The argument is ignored; whether to sign in is decided by the controller.
void GameServicesController::Initialize(bool) { Centre().Initialize(); }

// One finished level counts for both the plain and the timed kind, each by its own way of
// counting.
void GameServicesController::LevelComplete() {
  for (const auto& achievement : achievements) {
    const AchievementType type = achievement->achievementType;
    if (type == AchievementType::COMPLETE_X_LEVELS) achievement->StepCompleted(1);
    if (type == AchievementType::FINISH_X_LEVELS_IN_Y_MINUTES) achievement->TimedStepCompleted(1);
  }
}

// All achievements of the type advance, so one hint counts toward a goal of 5 and a goal of 20
// alike.
void GameServicesController::Step(AchievementType type) {
  for (const auto& achievement : achievements) {
    if (achievement->achievementType == type) achievement->StepCompleted(1);
  }
}

// Only the first match in list order is unlocked; with no match nothing happens.
void GameServicesController::UnlockFirst(AchievementType type) {
  for (const auto& achievement : achievements) {
    if (achievement->achievementType == type) return achievement->UnlockAchievement();
  }
}

void GameServicesController::SendScoreToLeaderboard(int score) {
  Centre().PublishScoreToLeaderboard(score);
}

void GameServicesController::ShowAchievements() { Centre().ShowAchievements(); }
void GameServicesController::ShowLeaderboard() { Centre().ShowLeaderBoard(); }

// Called after a sign-in when achievement reports were lost, so that finished ones are sent again.
void GameServicesController::UpdateAchivements() {
  for (const auto& achievement : achievements) achievement->UpdateAchivment();
}

void GameServicesController::ResetAllAchievements() {
  for (const auto& achievement : achievements) achievement->ResetAchievement();
}

}  // namespace game::services
