#pragma once

#include <string>

#include "engine/core/enums.h"
#include "engine/core/json.h"

namespace engine {

// Main takes typed parameters and user properties; Attribution follows where players come from;
// Social is a social network's app events; Steps follows the way through each level.
ENUM(AnalyticsService, Main, Attribution, Social, Steps);

// Where the game reports what the player does.
class Analytics {
 public:
  // In order, each a text, an integer or a real number: {{"level", 3}, {"source", "shop"}}.
  using Parameters = List<Json::Member>;

  virtual ~Analytics() = default;

  // Social and Steps take no events until they are started; the other two need no start.
  virtual void Start(AnalyticsService service, const std::string& key = {}) = 0;
  virtual bool IsReady(AnalyticsService service) const = 0;
  // A service that is not ready drops the event.
  virtual void Send(AnalyticsService service, const std::string& event,
                    const Parameters& parameters = {}) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace engine
