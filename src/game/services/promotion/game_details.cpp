/*
 * Turns menu choices into calls to other parts: rating goes to GPlayAppReview, and the rest hand a
 * link to the device. The links are fields of the asset, except that the game's page is put
 * together from the configuration and the package name.
 */
#include "game/services/promotion/game_details.h"

#include "engine/host/configuration.h"
#include "game/services/promotion/gplay_app_review.h"

namespace game::services {

void GameDetails::Describe(Type<GameDetails>& type) {
  type.Fields(FIELD(packageName), FIELD(gplayMoreGamesLink), FIELD(googlePlayPrivacyLink),
              FIELD(creditsLink), FIELD(useSystemLanguageOnFirstEntry), FIELD(predefinedLanguage))
      .Operations(OPERATION(RateTheGame), OPERATION(MoreGames), OPERATION(OpenGamePage),
                  OPERATION(OpenPrivacy), OPERATION(OpenCreditsLink));
}

void GameDetails::RateTheGame(bool fromSettings) {
  Log("RATE THE GAME");
  GPlayAppReview::instance->CallAppRate(fromSettings);
}

void GameDetails::MoreGames() {
  Log("MORE GAMES");
  Outside<Device>().OpenLink(gplayMoreGamesLink);
}

void GameDetails::OpenGamePage() {
  Log("OPEN GAME PAGE");
  // Nothing is put between the two, so storePage must end right where the package name begins.
  Outside<Device>().OpenLink(Outside<Configuration>().storePage + packageName);
}

void GameDetails::OpenPrivacy() { Outside<Device>().OpenLink(googlePlayPrivacyLink); }
void GameDetails::OpenCreditsLink() { Outside<Device>().OpenLink(creditsLink); }

}  // namespace game::services
