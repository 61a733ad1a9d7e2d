#pragma once

#include <map>

#include "engine/host/notifications.h"
#include "platform/headless/switchboard.h"
#include "platform/services/document_remote_config.h"
#include "platform/services/local_game_services.h"
#include "platform/services/recording_analytics.h"

namespace platform {

// Fetches settings as its base does, but the check and the fetch each have a service of their own
// on the switchboard, so one can fail while the other works.
class ScriptedRemoteConfig : public DocumentRemoteConfig {
 public:
  using DocumentRemoteConfig::DocumentRemoteConfig;

  // Makes fetches succeed with this JSON.
  void Publish(std::string document);

  engine::Request<> CheckAvailable() override;
  engine::Request<> Fetch() override;
};

// Keeps what was sent, for a test to read.
class ScriptedAnalytics : public RecordingAnalytics {
 public:
  struct Event {
    engine::AnalyticsService service;
    std::string name;
    Parameters parameters;
  };

  explicit ScriptedAnalytics(engine::Host& host) : switchboard(host.Get<Switchboard>()) {}

  // Listing a service in `broken` makes it unready whatever the base says. Taking it out gives the
  // decision back to the base.
  bool IsReady(engine::AnalyticsService service) const override {
    return !broken.Contains(service) && RecordingAnalytics::IsReady(service);
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    // Only the last value of a property is kept.
    userProperties[name] = value;
  }

  engine::List<Event> events;
  std::map<std::string, std::string> userProperties;
  engine::List<engine::AnalyticsService> broken;

 private:
  void Record(engine::AnalyticsService service, const std::string& event,
              const Parameters& parameters) override;

  Switchboard& switchboard;
};

// Leaves the work to its base and puts the switchboard in front of it, so that sign-in and reports
// can fail or stall. Panels are only announced, and the leaderboard's id is not passed on.
class ScriptedGameServices : public LocalGameServices {
 public:
  using LocalGameServices::LocalGameServices;

  void ShowAchievements() override;
  void ShowLeaderboard(const std::string& leaderboardId) override;

 private:
  engine::Request<> ServeSignIn(Work work) override;
  engine::Request<> ServeReport(Work work) override;
};

// Answers at once, as a platform does that shows no card; stall it to keep the card open.
class ScriptedReview : public engine::ReviewPrompt {
 public:
  explicit ScriptedReview(engine::Host& host) : switchboard(host.Get<Switchboard>()) {}

  // Shares its service with Show, so a stall holds both, and Release counts them in one queue.
  engine::Request<> Prepare() override { return switchboard.Serve(Service::Review); }
  engine::Request<> Show() override;

 private:
  Switchboard& switchboard;
};

// Nothing here fires by time: a notification stays in the list until one with its id replaces it
// or all are cancelled.
class ScriptedNotifications : public engine::Notifications {
 public:
  void Schedule(const engine::Notification& notification) override;
  void CancelAll() override { scheduled.clear(); }
  // Emptied as it is read, so one tap is handed over once.
  std::string TakeTappedPayload() override { return std::exchange(tappedPayload, {}); }

  engine::List<engine::Notification> scheduled;
  std::string tappedPayload;
};

}  // namespace platform
