/*
 * Holds the player's sign-in to the game services and sends scores, unlocks and increments through
 * it. Initialize has to run before any report can leave, and it signs in only if an earlier
 * sign-in left its stored key. Each report first sets the flag of its kind, which is cleared once
 * all outstanding answers have come back good. A successful sign-in ends in LogInCallback, which
 * reads the flags and sends again what was lost.
 */
#include "game/services/achievements/custom_google_game_center_controller.h"

#include "engine/host/configuration.h"
#include "engine/host/game_services.h"
#include "engine/host/stored_settings.h"
#include "game/level/progress/single_level.h"
#include "game/services/achievements/game_services_controller.h"
#include "game/shell/constants.h"
#include "game/shell/stored_keys.h"

namespace game::services {
namespace {

constexpr const char* kDidLogInKey = "DidLogInGPG";
constexpr int kLogInChecks = 10;
constexpr float kLogInCheckSeconds = 0.5f;
constexpr float kScreenDelaySeconds = 1;

GameServices& Service() { return Outside<GameServices>(); }

}  // namespace

// Each kind has its own flag, so a lost score does not make the achievements go out again.
CustomGoogleGameCenterController::CustomGoogleGameCenterController()
    : scores{shell::Constants::updateScoreFlag},
      achievements{shell::Constants::updateAchivementFlag} {}

void CustomGoogleGameCenterController::Describe(Type<CustomGoogleGameCenterController>& type) {
  type.Fields(FIELD(newMethods), FIELD(gpgLeaderboardId))
      .Operations(OPERATION(Initialize), OPERATION(LogIn), OPERATION(LogOut),
                  OPERATION(ShowLeaderBoard), OPERATION(ShowAchievements),
                  OPERATION(NotLogInCallback), OPERATION(_SaveToCloud));
}

void CustomGoogleGameCenterController::Initialize() {
  if (isLoggedIn || currentlyLoggingIn)
    return LogWarning("Ignoring repeated call to Authenticate().");
  // Set before LogIn, which may reach LogInCallback at once if the service is already signed in;
  // Report sends nothing until this is true.
  initialized = true;
  if (Stored().Has(kDidLogInKey)) LogIn(false);
}

bool CustomGoogleGameCenterController::IsUserLoggedIn() const { return Service().IsSignedIn(); }

void CustomGoogleGameCenterController::LogIn(bool save) {
  // In this case nothing is saved, whatever `save` says.
  if (IsUserLoggedIn()) return LogInCallback();
  Start(Authenticate(save));
}

Routine CustomGoogleGameCenterController::Authenticate(bool save) {
  currentlyLoggingIn = true;
  const Result<> signedIn = co_await Service().SignIn();
  // Lowered before the delayed checks, so Initialize is not turned away while they run.
  currentlyLoggingIn = false;
  if (signedIn) {
    LogInCallback();
    if (save) _SaveToCloud();
  } else {
    Log("greska u logovanju");
    co_await CheckLogInWithDelay();
  }
}

// A sign-in that reported a failure may still come through a moment later.
Routine CustomGoogleGameCenterController::CheckLogInWithDelay() {
  // Ten checks half a second apart, the first at once and the last after 4.5 seconds. The first
  // that finds the player signed in ends the routine.
  for (int check = 0; check < kLogInChecks; ++check) {
    if (IsUserLoggedIn()) co_return LogInCallback();
    NotLogInCallback();
    co_await Seconds(kLogInCheckSeconds);
  }
}

void CustomGoogleGameCenterController::LogInCallback() {
  // Has to come before the reports below, which Report would otherwise hold back.
  isLoggedIn = true;
  currentlyLoggingIn = false;
  // Initialize asks only whether the key exists, so the text does not matter.
  Stored().SetString(kDidLogInKey, "aaa");
  // A loss from before would keep the flags stored even if everything sent now gets through.
  scores.anyLost = achievements.anyLost = false;

  if (Stored().Has(scores.flag)) {
    PublishScoreToLeaderboard(Stored().GetInt(level::SingleLevel::kScoreKey));
  }
  const auto front = GameServicesController::instance;
  if (front && Stored().Has(achievements.flag)) front->UpdateAchivements();
  if (front && Stored().Has(shell::keys::kTutorialCompleted)) front->TutorialCompleted();
}

void CustomGoogleGameCenterController::LogOut() {
  isLoggedIn = false;
  // Without the key, Initialize no longer signs the player in by itself.
  Stored().Delete(kDidLogInKey);
  Service().SignOut();
}

void CustomGoogleGameCenterController::PublishScoreToLeaderboard(int score) {
  Report(scores, [&] { return Service().ReportScore(LeaderboardId(), score); });
}

void CustomGoogleGameCenterController::UnlockAchievement(const std::string& achId) {
  Report(achievements, [&] { return Service().Unlock(achId); });
}

void CustomGoogleGameCenterController::IncrementAchievement(const std::string& achId, int steps) {
  Report(achievements, [&] { return Service().Increment(achId, steps); });
}

// The flag is stored before the report leaves, so that quitting meanwhile loses nothing either.
void CustomGoogleGameCenterController::Report(Reports& reports,
                                              const std::function<Request<>()>& send) {
  Stored().SetString(reports.flag, "sss");
  // The flag stays behind, so the next sign-in sends the report.
  if (!initialized || !isLoggedIn) return;
  ++reports.outstanding;
  // With two reports out, one good answer and one failure bring the count to 0 with anyLost set,
  // and the flag stays until a sign-in starts over. `reports` is held by reference, so it must be
  // a member and not a temporary.
  send().Then(this, [&reports](const Result<>& answer) {
    if (!answer) reports.anyLost = true;
    if (--reports.outstanding == 0 && !reports.anyLost) Stored().Delete(reports.flag);
  });
}

// Opens the screen at once for a signed-in player. Otherwise it signs in first and opens the
// screen a second later, or not at all if the sign-in fails.
void CustomGoogleGameCenterController::Show(Screen screen) {
  if (!initialized) return;
  if (isLoggedIn) return (this->*screen)();
  Service().SignIn().Then(this, [this, screen](const Result<>& signedIn) {
    if (!signedIn) return;
    LogInCallback();
    Cancel(screen);
    After(kScreenDelaySeconds, screen);
  });
}

void CustomGoogleGameCenterController::ShowLeaderBoardWithDelay() {
  Service().ShowLeaderboard(LeaderboardId());
}

void CustomGoogleGameCenterController::ShowAchievementsWithDelay() { Service().ShowAchievements(); }

std::string CustomGoogleGameCenterController::LeaderboardId() const {
  return gpgLeaderboardId.empty() ? Outside<Configuration>().leaderboardId : gpgLeaderboardId;
}

}  // namespace game::services
