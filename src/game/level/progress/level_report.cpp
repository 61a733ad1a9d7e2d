/*
 * Turns the end of a level into one analytics record and sends it to the event logger. Completing
 * and skipping share the same path: Measure gathers the figures, the caller adds the flags about
 * help, and Send passes the record on. The first-time flag is read from the level's present state,
 * so a report made after that state is stored would call a first completion a repeat.
 */
#include "game/level/progress/level_report.h"

#include "game/economy/wallet/economy_manager.h"
#include "game/level/progress/level_order.h"
#include "game/services/analytics/event_logging_controller.h"
#include "game/services/analytics/user_earnings_controller.h"

namespace game::level {
namespace {

using services::EventLoggingController;
using Report = EventLoggingController::LevelCompletion;

constexpr int kLevelsWithOwnEvent = 20;

std::string LowerCase(bool value) { return value ? "true" : "false"; }

// Needs LevelOrder::instance. The economy and the earnings are optional, and without them their
// fields keep the defaults of Report.
Report Measure(const SingleLevel& level) {
  const int index = LevelOrder::instance->startedLevelIndex;
  Report report;
  report.levelName = level.levelName;
  // Reported from 1, while the earnings calls below take the index from 0.
  report.levelIndex = index + 1;
  report.timespent = level.GetTimeSpentOnLevel();
  // A level that was skipped before still counts as a first completion.
  report.isFistTimeCompleted = level.levelState != LevelState::Completed;
  if (const auto economy = economy::EconomyManager::instance) {
    report.coinsbalans = economy->inventory->coinsBalance;
    report.hintsbalans = economy->inventory->hintsBalance;
    report.skipsbalans = economy->inventory->skipsBalance;
    report.hintsused = economy->GetNumberOfHintsOnLevel();
    report.skipsused = economy->GetNumberOfSkipsOnLevel();
    report.skipMGUsed = economy->GetNumberOfMGSkipsOnLevel();
  }
  if (const auto earnings = services::UserEarningsController::instance) {
    report.ltv_total = earnings->getUserTotalEarningsInUsDollarsForLevelComplete(index);
    report.ltv_adrevenue = earnings->getUserAdsEarningsInUsDollarsForLevelComplete(index);
  }
  return report;
}

void Send(const Report& report) {
  const auto logger = EventLoggingController::instance;
  if (!logger) return;
  // Padded to three digits: level 7 gives level_007_completed. A skipped level is sent under the
  // same name, and the flags in the record tell the two apart.
  const std::string name = fmt::format("level_{:03}_completed", report.levelIndex);
  // Levels 1 to 20 get an event of their own name in addition to the general one.
  if (report.levelIndex <= kLevelsWithOwnEvent) logger->LogujFirebase(name);
  logger->LogFlurryLevelCompleted(name);
  logger->LogujFirebaseLevelCompleted(report);
}

}  // namespace

void ReportLevelCompleted(const SingleLevel& level) {
  Report report = Measure(level);
  const bool hints = report.hintsused > 0;
  // A skipped mini-game counts as help, so it alone makes completed_without_help false.
  const bool skips = report.skipsused > 0 || report.skipMGUsed > 0;
  report.completed_without_help = LowerCase(!hints && !skips);
  // These two are capitalised here and not in a skip's report; the dashboards filter on both forms.
  report.completed_using_hints = BoolText(hints);
  report.completed_using_skip = BoolText(report.skipsused > 0);
  report.completed_using_any_help = LowerCase(hints || skips);
  report.completed_using_hint_and_skip = LowerCase(hints && skips);
  Send(report);
}

void ReportLevelSkipped(const SingleLevel& level) {
  Report report = Measure(level);
  report.completed_without_help = LowerCase(false);
  report.completed_using_hints = LowerCase(report.hintsused > 0);
  report.completed_using_skip = LowerCase(true);
  report.completed_using_any_help = LowerCase(true);
  // Skipping is itself the skip, so whether both were used depends on the hints alone.
  report.completed_using_hint_and_skip = report.completed_using_hints;
  Send(report);
}

}  // namespace game::level
