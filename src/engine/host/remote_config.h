#pragma once

#include <map>
#include <string>

#include "engine/host/request.h"

namespace engine {

// Values by which the game's maker tunes it from afar.
class RemoteConfig {
 public:
  using Values = std::map<std::string, std::string>;

  virtual ~RemoteConfig() = default;

  // Fails on a device that cannot use the service at all.
  virtual Request<> CheckAvailable() = 0;
  // What a key gives while the remote side does not define it.
  virtual Request<> SetDefaults(Values defaults) = 0;
  virtual Request<> Fetch() = 0;
  // Puts the fetched values in force, at once.
  virtual void Activate() = 0;

  // Empty for an unknown key.
  virtual std::string GetText(const std::string& key) const = 0;
  // Whether the text is "true", "yes", "on" or "1", in any case.
  bool GetBool(const std::string& key) const;
};

}  // namespace engine
