#pragma once

#include "engine/host/device.h"
#include "game/prelude.h"

namespace game::services {

// The game's identity in the store, and the links that its menus open.
class GameDetails : public Asset {
 public:
  static void Describe(Type<GameDetails>& type);

  void RateTheGame(bool fromSettings);
  void MoreGames();
  void OpenGamePage();
  void OpenPrivacy();
  void OpenCreditsLink();

  std::string packageName;
  std::string gplayMoreGamesLink;
  std::string googlePlayPrivacyLink;
  std::string creditsLink;
  bool useSystemLanguageOnFirstEntry = true;
  SystemLanguage predefinedLanguage = SystemLanguage::English;
};

}  // namespace game::services
