/*
 * Adds the components and assets of the services to the registry, in groups of related classes. A
 * class gets in through its name in this list, so a new one needs both its header above and an
 * entry in Register.
 */
#include "game/register.h"

#include "game/services/achievements/custom_google_game_center_controller.h"
#include "game/services/achievements/game_services_controller.h"
#include "game/services/analytics/event_logging_controller.h"
#include "game/services/analytics/event_sources.h"
#include "game/services/analytics/user_earnings_controller.h"
#include "game/services/download/asset_management_controller.h"
#include "game/services/download/download_dialog.h"
#include "game/services/download/load_atlas.h"
#include "game/services/notifications/emojis.h"
#include "game/services/notifications/notification_so.h"
#include "game/services/notifications/notifications_manager.h"
#include "game/services/promotion/cross_promo.h"
#include "game/services/promotion/game_details.h"
#include "game/services/promotion/gplay_app_review.h"
#include "game/services/remote/firebase_custom_controller.h"

namespace game::services {

void Register(Registry& registry) {
  registry.Add<CustomGoogleGameCenterController, GameServicesController, SingleAchievement>();
  registry.Add<EventLoggingController, UserEarningsController>();
  registry.Add<LevelEvents, LogMainMenuScreenButtons, FlurryStart, FacebookController>();
  registry.Add<AssetManagementController, DownloadDialog, DownloadOnMobileDataDialog, LoadAtlas>();
  registry.Add<Emojis, NotificationSO, NotificationsManager>();
  // CrossData is absent although it has a Describe of its own: it is a plain struct that lives
  // inside the list of CrossPromoItem, neither a component nor an asset.
  registry.Add<CrossPromoItem, CrossPromoController, CrossPromoSingleField>();
  registry.Add<GameDetails, GPlayAppReview>();
  registry.Add<FirebaseCustomController>();
}

}  // namespace game::services
