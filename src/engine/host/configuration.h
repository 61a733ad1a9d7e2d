#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/object.h"

namespace engine {

// The addresses, ids and keys of this build: Outside<Configuration>(). content/configuration.json
// gives and explains the values. An empty address switches its service off.
struct Configuration {
  static void Describe(Type<Configuration>& type);

  std::string remoteSettings;
  std::string contentCatalogue;
  std::string connectivityProbe;
  std::string exchangeRates;
  std::string storePage;  // the app's id is appended
  std::string appId;
  std::string leaderboardId;
  std::string analyticsKey;
  List<std::string> adTestDevices;
};

}  // namespace engine
