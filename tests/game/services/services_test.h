#pragma once

#include "engine/host/stored_settings.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/economy/wallet/user_inventory.h"
#include "platform/headless/scripted_services.h"
#include "support/game_test.h"

namespace tests {

// The game of a player who is past the intro and the tutorial.
class ServicesTest : public GameTest {
 protected:
  ServicesTest() {
    for (const char* marker : {"FirstTimeUser", "introShown", "FirstEntryWentToGameplay",
                               "TutorialCompleted", "TutorialDisabled"}) {
      Save().SetString(marker, "sss");
    }
  }

  StoredSettings& Save() { return player.host.Get<StoredSettings>(); }
  void Publish(std::string json) {
    player.host.Get<platform::ScriptedRemoteConfig>().Publish(std::move(json));
  }
  static game::economy::UserInventory& Wallet() {
    return *game::economy::EconomyManager::instance->inventory;
  }

  // The events sent since the last call whose names hold `piece`, as "Service name {parameters}".
  List<std::string> TakeEvents(std::string_view piece = {}) {
    List<std::string> lines;
    for (const auto& event :
         std::exchange(player.host.Get<platform::ScriptedAnalytics>().events, {})) {
      Json parameters = Json::Object();
      parameters.Members() = event.parameters;
      if (!Contains(event.name, piece)) continue;
      lines.Add(fmt::format("{} {} {}", NameOf(event.service), event.name, parameters.Dump()));
    }
    return lines;
  }
};

}  // namespace tests
