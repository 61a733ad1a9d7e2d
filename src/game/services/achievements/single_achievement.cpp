/*
 * Counts the steps of one achievement, unlocks it when its goal is met, and keeps its state as
 * JSON in the stored settings. StepCompleted compares a count with the goal, while
 * TimedStepCompleted looks at how close together the latest steps were. Both ignore an achievement
 * that is done and lead to UnlockAchievement, which reports and saves it.
 */
#include "game/services/achievements/single_achievement.h"

#include "engine/host/stored_settings.h"
#include "game/services/achievements/custom_google_game_center_controller.h"
#include "game/services/analytics/event_logging_controller.h"

namespace game::services {

void SingleAchievement::Describe(Type<SingleAchievement>& type) {
  type.Fields(FIELD(isIncremental), FIELD(googleAchId), FIELD(appleAchId), FIELD(steamAchId),
              FIELD(achievementName), FIELD(achievementType), FIELD(steps), FIELD(stepsCompleted),
              FIELD(achievementDone), FIELD(numberOfMinutes))
      .Operations(OPERATION(StepCompleted), OPERATION(UnlockAchievement),
                  OPERATION(IncrementAchievement), OPERATION(SetAchievementProgress));
}

void SingleAchievement::OnLoaded() {
  const std::string key = StoredKey();
  if (!Stored().Has(key)) return;
  // Stored values are laid over the configured ones, which stand as they are if nothing was
  // stored.
  const Result<> read = MergeJson(*this, Stored().GetString(key));
  if (!read) LogError("The stored {} is unreadable: {}", key, read.Error());
}

void SingleAchievement::StepCompleted(int numberOfSteps) {
  if (achievementDone) return;
  if (isIncremental) {
    // Added as double, so the sum itself cannot overflow an int.
    stepsCompleted = TruncateToInt(double{1} * stepsCompleted + numberOfSteps);
    Log("StepCompleted ACH: {} : {} : {} : {}", NameOf(achievementName), BoolText(isIncremental),
        stepsCompleted, steps);
  }
  // One that is not incremental unlocks at its first step, whatever `steps` says.
  if (!isIncremental || stepsCompleted >= steps) UnlockAchievement();
  SaveAchievement();
}

void SingleAchievement::TimedStepCompleted(int) {
  if (achievementDone) return;
  timesOfSteps.Add(Now());
  CheckTimedAchievement();
}

void SingleAchievement::CheckTimedAchievement() {
  // With 3 steps needed and 5 times noted, first is 2, and the span runs from the third time to
  // the fifth. Too few times make it negative. The floor of 1 keeps the index within the list when
  // `steps` is 0.
  const int first = timesOfSteps.Count() - std::max(steps, 1);
  if (first < 0) return;
  const double minutes = ToSeconds(timesOfSteps.back() - timesOfSteps[first]) / 60;
  if (minutes <= numberOfMinutes) UnlockAchievement();
}

// Does not test achievementDone, since UpdateAchivment calls it to report a finished achievement
// again.
void SingleAchievement::UnlockAchievement() {
  achievementDone = true;
  CustomGoogleGameCenterController::instance->UnlockAchievement(googleAchId);
  SaveAchievement();
  Log("UnlockAchievement :{}", NameOf(achievementName));
  if (const auto logger = EventLoggingController::instance) {
    logger->LogAchievementCompleted(NameOf(achievementName));
  }
}

void SingleAchievement::UpdateAchivment() {
  if (achievementDone && (!isIncremental || stepsCompleted >= steps)) UnlockAchievement();
  SaveAchievement();
}

// Reports to the service only; the count kept here does not change.
void SingleAchievement::IncrementAchievement(int numberOfSteps) {
  CustomGoogleGameCenterController::instance->IncrementAchievement(googleAchId, numberOfSteps);
}

void SingleAchievement::SaveAchievement() { Stored().SetString(StoredKey(), ToJson(*this).Dump()); }

// Clears the local state alone; the service is not told.
void SingleAchievement::ResetAchievement() {
  achievementDone = false;
  stepsCompleted = 0;
  timesOfSteps.clear();
  Stored().Delete(StoredKey());
}

// The name is the whole difference between keys, so two achievements must not share one.
std::string SingleAchievement::StoredKey() const {
  return "AchievementSaved" + NameOf(achievementName);
}

}  // namespace game::services
