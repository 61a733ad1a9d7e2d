#pragma once

#include "game/economy/items/purchasable_item.h"

namespace game::economy {

// Keeps the hours without a banner that the player earns by watching a video.
class RemoveBannerForXController : public Component {
 public:
  static void Describe(Type<RemoveBannerForXController>& type);

  void RemoveBanner() { StartTimeLimit(); }
  // A new window replaces what is left of a running one.
  void StartTimeLimit();
  bool IsRemoveBannerActive() const { return !isTimeLimitOver(); }
  bool isTimeLimitOver() const;
  std::int64_t GetEndTime() const;  // epoch seconds

  bool IsOfferEnabled() const { return !removeAdsForXItem || removeAdsForXItem->enabled; }
  bool IsVideoAvailable() const;
  bool ShouldShowOffer() const;
  void ActivateRemoveBannerForXOffer();

  static inline Ref<RemoveBannerForXController> instance;

  Ref<PurchasableItem> removeAdsForXItem;

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace game::economy
