/*
 * Declares the dialog that gives a pack for a watched video, together with the static type that
 * tells its offers apart. Open is the way in, since it sets that type before the dialog appears.
 */
#pragma once

#include "game/economy/items/special_offer_item.h"
#include "game/economy/navigation.h"

namespace engine {
class Label;
}

namespace game::economy {

// Offers a pack in return for watching a video.
class SpecialOfferRewardedVideoDialog : public BackKeyDialog {
 public:
  // Both backup types show the same pack and differ only in where cancelling leads.
  NESTED_ENUM(SpecialOfferRewardedVideoType, Non_watchers, Backup_offer_Level_Done,
              Backup_offer_GamePlay);

  static void Describe(Type<SpecialOfferRewardedVideoDialog>& type);

  // Opens the dialog with this offer.
  static void Open(SpecialOfferRewardedVideoType type);

  void WatchButtonClicked();
  void CancelButtonClicked();
  void BackButton() override { CancelButtonClicked(); }
  // Does nothing, but Describe registers it by name, so it can't be removed here alone.
  void LocalizedDescriptionText() {}
  void LocalizedDescriptionTextMultipleRewards() {}

  static inline PerWorld<SpecialOfferRewardedVideoType> rewardedVideoType;

 private:
  void OnEnable() override;
  void OnDisable() override;

  static Ref<SpecialOfferItem> CurrentOffer();
  void ShowRewards(const List<RewardableItem::OneReward>& rewards);

  Ref<Label> rewardText;
  Ref<Node> coinsRewardHolder, hintsRewardHolder, skipsRewardHolder;
  Ref<Node> coinsRewardHolder_2, hintsRewardHolder_2, skipsRewardHolder_2;
};

}  // namespace game::economy
