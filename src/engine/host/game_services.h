#pragma once

#include <cstdint>
#include <string>

#include "engine/host/request.h"

namespace engine {

// The player's achievements and leaderboards. Reports fail while nobody is signed in.
// content/platform/achievements.json lists the ids that the desktop's service knows.
class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual Request<> SignIn() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignOut() = 0;

  virtual Request<> Unlock(const std::string& achievementId) = 0;
  virtual Request<> Increment(const std::string& achievementId, int steps) = 0;
  virtual Request<> ReportScore(const std::string& leaderboardId, std::int64_t score) = 0;

  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

// The platform's card that asks the player to rate the game.
class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;

  virtual Request<> Prepare() = 0;
  // Answered when the card has closed, or at once if the platform chooses not to show it.
  virtual Request<> Show() = 0;
};

}  // namespace engine
