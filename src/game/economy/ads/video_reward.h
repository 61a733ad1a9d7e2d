#pragma once

#include "game/economy/ads/ad_placement_settings.h"
#include "game/economy/items/purchasable_item.h"

namespace game::economy {

// Counts and reports a rewarded video that was watched to its end, and pays what it was watched
// for. `item` is none for a doubled level reward or a spin of the wheel.
void PayVideoReward(AdPlacementSettings::Location location, const Ref<PurchasableItem>& item);

// How many the player has ever watched.
int VideosWatched();

}  // namespace game::economy
