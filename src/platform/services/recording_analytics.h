/*
 * Passes analytics events to a subclass's Record instead of a service. Start marks a service as
 * started, IsReady consults that mark, and Send lets an event through only if its service is
 * ready.
 */
#pragma once

#include <set>

#include "engine/core/per_world.h"
#include "engine/host/analytics.h"

namespace platform {

// Analytics that go nowhere but into a record on the device.
class RecordingAnalytics : public engine::Analytics {
 public:
  void Start(engine::AnalyticsService service, const std::string&) override {
    started.insert(service);
  }

  // Main and Attribution are ready without Start; other services must be started first.
  bool IsReady(engine::AnalyticsService service) const override {
    using engine::AnalyticsService;
    return service == AnalyticsService::Main || service == AnalyticsService::Attribution ||
           started.contains(service);
  }

  void Send(engine::AnalyticsService service, const std::string& event,
            const Parameters& parameters) override {
    // An event sent too early is dropped, not kept for later.
    if (IsReady(service)) Record(service, event, parameters);
  }

 protected:
  virtual void Record(engine::AnalyticsService service, const std::string& event,
                      const Parameters& parameters) = 0;

 private:
  // Static, so it belongs to no single instance.
  static inline engine::PerWorld<std::set<engine::AnalyticsService>> started;
};

}  // namespace platform
