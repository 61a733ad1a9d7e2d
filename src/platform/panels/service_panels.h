#pragma once

#include "platform/services/local_game_services.h"

namespace platform {

// The local achievements and leaderboards, each shown on a panel over the game.
class PanelGameServices : public LocalGameServices {
 public:
  using LocalGameServices::LocalGameServices;

  void ShowAchievements() override;
  void ShowLeaderboard(const std::string& leaderboardId) override;

 private:
  void Show(const std::string& name, const engine::List<engine::Json::Member>& arguments);

  engine::Ref<engine::Node> panel;
};

// Asks for one to five stars, and keeps the answer in the data folder.
class ReviewCard : public engine::ReviewPrompt {
 public:
  static constexpr const char* kFile = "rating.txt";

  explicit ReviewCard(engine::Host& host) : host(host) {}

  engine::Request<> Prepare() override { return Answered(host.inbox, engine::Done()); }
  engine::Request<> Show() override;

 private:
  engine::Host& host;
};

}  // namespace platform
