#pragma once

#include "engine/host/calendar.h"
#include "game/economy/items/special_offer_item.h"

namespace game::economy {

// Decides when the three offers run: the timed standard pack for a player who is out of hints and
// coins, and two packs for a video, meant for players who have never watched one.
class SpecialOfferController : public Component {
 public:
  NESTED_ENUM(SpecialOfferOrigin, LevelDone, Shop, MainMenu, GamePlay, Default);
  NESTED_ENUM(SpecialOfferType, StarterPack, StandardPack, NonWatchers, BckupOffer);

  static void Describe(Type<SpecialOfferController>& type);

  // Takes up a pack that was running when the game last ended.
  void SetUpSpecialOffer();

  void ZeroCoinsHints() { ActivateStandardPack(); }
  void Cancelled_In_app_Offer() { ActivateBckupOffer(); }
  void ActivateSpecialOffer(SpecialOfferType type);
  void ActivateStandardPack();
  void ActivateNonWatchers();
  void ActivateBckupOffer();
  void DeactivateSpecialOffer(const Ref<PurchasableItem>& item);
  void DeactivateNonWatchers() { s_offer_rv_non_watchers->active = false; }
  void DeactivateBckupOffer() { bckup_rv_offer->active = false; }

  // The time left, as "HH:MM:SS".
  std::string GetDurationOfSpecialOffer(SpecialOfferType type) const;

  bool ShouldShowSpecialOfferDialog() const;
  // A yes also activates that offer.
  bool ShouldShowSpecialOfferRewardedVideoDialogNonWatchers();
  bool ShouldShowSpecialOfferRewardedVideoDialogBackupOffer() const;
  // Whether any of the three will be offered at this level's end.
  bool ShouldShowSpecialOfferDialogOnLevelDone() const;

  // Each activation of the standard pack is pushed at the player once.
  static bool HasUnseenActivation();
  static void CountDialogShown();

  static inline Ref<SpecialOfferController> instance;
  static constexpr std::string_view kStandardPackId = "special_offer_zelvor";

  // Set by whoever opens an offer, so that closing it leads back there.
  SpecialOfferOrigin specialOfferOrigin = SpecialOfferOrigin::Default;
  Ref<SpecialOfferItem> standard_pack;
  Ref<SpecialOfferItem> s_offer_rv_non_watchers;
  Ref<SpecialOfferItem> bckup_rv_offer;

 private:
  void OnCreate() override { instance = this; }
  void OnFrame() override;
  double SecondsToFrameWork() const override;

  std::optional<std::string> StandardPackRefusal() const;
  bool IsNonWatchersOfferDue() const;

  Instant timeOfTerminationSpecialOffer;
  bool allowUpdate = false;
};

}  // namespace game::economy
