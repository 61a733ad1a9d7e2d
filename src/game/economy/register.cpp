/*
 * Adds the economy's types to the registry, from ads, items and offers through the shop and the
 * wallet to the wheel and the hints. Types that share a header go into one Add call.
 */
#include "game/register.h"
#include "game/economy/hints/help_dialog.h"
#include "game/economy/hints/hint_controller.h"
#include "game/economy/hints/hint_hand_controller.h"
#include "game/economy/hints/hint_manager.h"
#include "game/economy/hints/renewable_help.h"
#include "game/economy/hints/room_hints.h"

#include "game/economy/ads/ad_formats.h"
#include "game/economy/ads/ad_placement_settings.h"
#include "game/economy/ads/ad_unit_id.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/ads/in_game/in_game_ads_manager.h"
#include "game/economy/ads/in_game/in_game_ads_placement.h"
#include "game/economy/ads/remove_banner_for_x_controller.h"
#include "game/economy/ads/remove_banner_offer_dialog.h"
#include "game/economy/items/special_offer_item.h"
#include "game/economy/offers/special_offer_controller.h"
#include "game/economy/offers/special_offer_dialog.h"
#include "game/economy/offers/special_offer_rewarded_video_dialog.h"
#include "game/economy/offers/special_offer_timer.h"
#include "game/economy/shop/shop_cards.h"
#include "game/economy/shop/shop_dialog.h"
#include "game/economy/shop/shop_reward_dialog.h"
#include "game/economy/shop/track_inventory_balance.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/economy/wheel/dailyor_spin_reward_dialog.h"
#include "game/economy/wheel/main_spin_button.h"
#include "game/economy/wheel/spin_the_wheel_controller.h"
#include "game/economy/wheel/spin_the_wheel_dialog.h"

namespace game::economy {

void Register([[maybe_unused]] Registry& registry) {
  // One line for each file.
  registry.Add<CustomAdMobAppOpenInstance>();
  registry.Add<AdPlacementSettings>();
  registry.Add<AdUnitId>();
  registry.Add<AdsManager>();
  registry.Add<InGameAdsManager, InGameAdsSettings>();
  registry.Add<InGameAdsPlacement>();
  registry.Add<RemoveBannerForXController>();
  registry.Add<RemoveBannerOfferDialog, RemoveBannerOfferButton>();
  registry.Add<PurchasableItem, RewardableItem, SpecialOfferItem>();
  registry.Add<SpecialOfferController>();
  // The two work as a pair: both read the offer's origin, and for the main menu the dialog hides
  // its dim panel while OfferBackdrop shows the backdrop.
  registry.Add<SpecialOfferDialog, OfferBackdrop>();
  registry.Add<SpecialOfferRewardedVideoDialog>();
  // Declares no Describe of its own, as it has no fields and finds its label and parent through
  // its node.
  registry.Add<SpecialOfferTimer>();
  // Only the concrete cards are added. ShopCard has a pure virtual CardClicked and HelpShopCard a
  // protected constructor, so neither can be created by itself. Their fields come in through Base
  // in the Describe methods.
  registry.Add<HintsShopCard, SkipsShopCard, CoinsShopCar_ver2>();
  // The two tab components each hold a reference to the ShopDialog, which they call directly.
  registry.Add<ShopDialog, ShopTabsShow, ShopTabsAnimator>();
  // ShopRewardDialog describes only its dim panel itself and takes the rest from RewardDisplay
  // through Base.
  registry.Add<ShopRewardDialog, PurchaseFailedDialog>();
  // One class serves every currency on show, since its itemType field picks the balance it
  // follows.
  registry.Add<TrackInventoryBalance>();
  registry.Add<EconomyManager, UserInventory>();
  registry.Add<DailyorSpinRewardDialog>();
  registry.Add<MainSpinButton>();
  registry.Add<SpinTheWheelController>();
  registry.Add<SpinTheWheelDialog, SpinTheWheelReward>();
  registry.Add<HelpDialog, HelpButtonAnim>();
  registry.Add<HintController>();
  registry.Add<HintHandController>();
  registry.Add<HintManager>();
  registry.Add<RenewableHintsSkipsController, TimedHelpButton>();
  registry.Add<HintOnDoor, PzBoxHintSystem>();
}

}  // namespace game::economy
