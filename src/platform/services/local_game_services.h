#pragma once

#include <functional>

#include "engine/core/per_world.h"
#include "engine/host/game_services.h"
#include "engine/reflect/type.h"

namespace platform {

// Achievements and leaderboards kept in the data folder. A subclass shows them.
class LocalGameServices : public engine::GameServices {
 public:
  struct Score {
    static void Describe(engine::Type<Score>& type);

    std::int64_t points = 0;
    std::string day;  // as in 2025-03-10
  };
  struct Records {
    static void Describe(engine::Type<Records>& type);

    engine::List<std::string> unlocked;
    engine::Table<std::int64_t> steps;
    engine::Table<engine::List<Score>> leaderboards;  // each day's best, best first
  };

  explicit LocalGameServices(engine::Host& host) : host(host) {}

  engine::Request<> SignIn() override;
  bool IsSignedIn() const override { return signedIn; }
  void SignOut() override { signedIn = false; }

  engine::Request<> Unlock(const std::string& achievementId) override;
  engine::Request<> Increment(const std::string& achievementId, int steps) override;
  engine::Request<> ReportScore(const std::string& leaderboardId, std::int64_t score) override;

  Records Load() const;

 protected:
  using Work = std::function<engine::Result<>()>;

  // Each does the work and answers with its result.
  virtual engine::Request<> ServeSignIn(Work work) { return Answered(host.inbox, work()); }
  virtual engine::Request<> ServeReport(Work work) { return Answered(host.inbox, work()); }

  engine::Host& host;

 private:
  engine::Request<> Change(std::function<void(Records&)> change);

  static inline engine::PerWorld<bool> signedIn{false};
};

}  // namespace platform
