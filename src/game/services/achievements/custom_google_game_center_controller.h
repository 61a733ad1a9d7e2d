#pragma once

#include "game/prelude.h"

namespace game::services {

// Signs the player in to the game services and reports to them. What does not get through is
// remembered by a stored flag and reported again at the next sign-in.
class CustomGoogleGameCenterController : public Component {
 public:
  CustomGoogleGameCenterController();
  static void Describe(Type<CustomGoogleGameCenterController>& type);

  // Signs in again a player who has signed in before.
  void Initialize();
  void LogIn(bool save);
  void LogOut();
  bool IsUserLoggedIn() const;

  void PublishScoreToLeaderboard(int score);
  void UnlockAchievement(const std::string& achId);
  void IncrementAchievement(const std::string& achId, int steps);

  // These ask a player who is signed out to sign in first.
  void ShowLeaderBoard() { Show(&CustomGoogleGameCenterController::ShowLeaderBoardWithDelay); }
  void ShowAchievements() { Show(&CustomGoogleGameCenterController::ShowAchievementsWithDelay); }

  void NotLogInCallback() {}
  void _SaveToCloud() {}

  static inline Ref<CustomGoogleGameCenterController> instance;

 private:
  using Screen = void (CustomGoogleGameCenterController::*)();

  // The reports of one kind, and the stored flag that says that some have yet to get through.
  struct Reports {
    const char* flag;
    int outstanding = 0;
    bool anyLost = false;
  };

  void OnCreate() override { instance = this; }
  Routine Authenticate(bool save);
  Routine CheckLogInWithDelay();
  void LogInCallback();
  void Report(Reports& reports, const std::function<Request<>()>& send);
  void Show(Screen screen);
  void ShowLeaderBoardWithDelay();
  void ShowAchievementsWithDelay();
  std::string LeaderboardId() const;

  bool isLoggedIn = false;
  bool currentlyLoggingIn = false;
  bool initialized = false;
  bool newMethods = true;        // both ways lead to the same service here
  std::string gpgLeaderboardId;  // empty: the configured one
  Reports scores;
  Reports achievements;
};

}  // namespace game::services
