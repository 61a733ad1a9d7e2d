#pragma once

#include "engine/core/json.h"
#include "engine/host/host.h"
#include "engine/host/notifications.h"

namespace platform {

// Notifications as a schedule in the data folder, for whatever wants to post them.
class KeptNotifications : public engine::Notifications {
 public:
  static constexpr const char* kFile = "notifications.json";

  KeptNotifications(engine::Host& host, std::string tapped)
      : tappedPayload(std::move(tapped)), host(host) {}

  void Schedule(const engine::Notification& notification) override;
  void CancelAll() override;
  std::string TakeTappedPayload() override { return std::exchange(tappedPayload, {}); }

 private:
  engine::List<engine::Json> Load() const;
  void Save(engine::List<engine::Json> schedule) const;

  std::string tappedPayload;
  engine::Host& host;
};

}  // namespace platform
