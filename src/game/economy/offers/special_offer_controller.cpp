/*
 * Switches three offers on and off and answers whether their dialogs are due, with dates and
 * counters stored so that they outlast a session. The standard pack is timed: activating it must
 * pass a row of refusals, then stores its start and the end of its cool-off, and a frame step ends
 * it when its time is over. The two video packs have no timer here. SetUpSpecialOffer must run
 * before the frame step does anything. Dialogs for the standard pack become due by comparing two
 * stored counts, activations and dialogs shown.
 */
#include "game/economy/offers/special_offer_controller.h"

#include "game/economy/ads/ads_manager.h"
#include "game/economy/ads/video_reward.h"
#include "game/economy/storage/stored_values.h"
#include "game/level/progress/level_order.h"
#include "game/shell/constants.h"
#include "game/shell/screens/gameplay_screen.h"

namespace game::economy {
namespace {

using level::LevelOrder;

// These names link one session to the next; changing one would lose what players have stored under
// it.
constexpr char kActivationTimeKey[] = "activationTimeSpecialOffer";
constexpr char kCoolOffEndKey[] = "SpecialOfferCoolOffTime";
constexpr char kActivationsKey[] = "totalSpecialOffersActivated";
constexpr char kDialogsShownKey[] = "totalSpecialOfferDialogsShown";
// The key's presence is what counts, not its value.
constexpr char kEndedKey[] = "DeactivateSpecialOffer";
constexpr char kNonWatchersActivationKey[] = "timeOfActivationSO_rv_non_w";
constexpr char kReportedVideosKey[] = "rewarded_videos_watched";  // the event logger's count

void Trace(std::string_view text) { Log("<color=cyan>SPECIAL OFFER{}</color>", text); }

// Hands the answer back so that a caller can log and return it in one statement.
bool TraceAnswer(std::string_view question, bool answer) {
  Trace(fmt::format(" SHOULD SHOW SPECIAL OFFER {} RETURN : {}", question, BoolText(answer)));
  return answer;
}

// The index counts from 0 and `activateOnLevel` from 1, so index 4 satisfies an offer set for
// level 5. Callers must first make sure that LevelOrder exists.
bool HasReachedLevelOf(const SpecialOfferItem& offer) {
  return LevelOrder::instance->GetCurrentLevelIndex() + 1 >= offer.activateOnLevel;
}

void ShowOverlayButton(bool show) {
  if (const auto& overlay = shell::GameplayScreen::instance) {
    overlay->ActivateSpecialOfferButton(show);
  }
}

}  // namespace

void SpecialOfferController::Describe(Type<SpecialOfferController>& type) {
  type.Fields(FIELD(specialOfferOrigin), FIELD(standard_pack), FIELD(s_offer_rv_non_watchers),
              FIELD(bckup_rv_offer))
      .Operations(OPERATION(ActivateSpecialOffer), OPERATION(Cancelled_In_app_Offer),
                  OPERATION(DeactivateNonWatchers), OPERATION(DeactivateBckupOffer));
}

void SpecialOfferController::SetUpSpecialOffer() {
  const std::optional<Instant> activation = ReadDate(kActivationTimeKey);
  const bool hasEnded = Stored().Has(kEndedKey);
  Trace(fmt::format(" START: {} Deactivate Status: {}", BoolText(activation.has_value()),
                    BoolText(hasEnded)));
  // Replaces whatever flag the asset came with. A pack of 3600 seconds begun 600 seconds ago
  // resumes with 3000 left; one that ended early stays ended.
  standard_pack->active =
      activation && !hasEnded && SecondsSince(*activation) < standard_pack->duration;
  if (standard_pack->active) {
    timeOfTerminationSpecialOffer = *activation + FromSeconds(standard_pack->duration);
  }
  // The video packs do not carry over: both start inactive in each session.
  DeactivateNonWatchers();
  DeactivateBckupOffer();
  // Until now the active flag and the end time were not restored, so a frame step could have ended
  // the pack wrongly.
  allowUpdate = true;
}

void SpecialOfferController::OnFrame() {
  if (!allowUpdate || !standard_pack->active || Now() <= timeOfTerminationSpecialOffer) return;
  Trace(fmt::format(
      " DEACTIVATE SPECIAL OFFER STANDARD PACK UPDATE NOW : {} timeOfTerminationSpecialOffer {}",
      EpochSeconds(Now()), EpochSeconds(timeOfTerminationSpecialOffer)));
  DeactivateSpecialOffer(standard_pack);
}

double SpecialOfferController::SecondsToFrameWork() const {
  if (!allowUpdate || !standard_pack->active) return kNever;
  // Asks for a frame when the pack ends instead of on every frame until then.
  return std::chrono::duration<double>(timeOfTerminationSpecialOffer - Now()).count();
}

void SpecialOfferController::ActivateSpecialOffer(SpecialOfferType type) {
  switch (type) {
    case SpecialOfferType::StandardPack:
      return ActivateStandardPack();
    case SpecialOfferType::NonWatchers:
      return ActivateNonWatchers();
    case SpecialOfferType::BckupOffer:
      return ActivateBckupOffer();
    // This type has no item in the controller, so activating it does nothing.
    case SpecialOfferType::StarterPack:
      return;
  }
}

// Gives the first reason against activating, as text for the trace, or none if the pack may start.
std::optional<std::string> SpecialOfferController::StandardPackRefusal() const {
  if (standard_pack->active) return "1 ALREADY ACTIVE-----------";
  const std::optional<Instant> coolOffEnd = ReadDate(kCoolOffEndKey);
  if (coolOffEnd && Now() < *coolOffEnd) return "2 NOT COOLED OFF-----------";
  // The count covers all sessions. A limit of 0, the field's default, refuses even the first
  // activation.
  if (Stored().GetInt(kActivationsKey) >= standard_pack->maxActivationCount) {
    return "3 ALREADY SHOWN MAX TIMES-----------";
  }
  // Without a level sequencer there is no level to compare, and this condition is passed over.
  if (LevelOrder::instance && !HasReachedLevelOf(*standard_pack)) {
    return fmt::format("4 LEVEL NOT REACHED-----------{}", standard_pack->activateOnLevel);
  }
  return std::nullopt;
}

void SpecialOfferController::ActivateStandardPack() {
  if (const auto refusal = StandardPackRefusal()) {
    return Trace("----------- ACTIVATE STANDARD PACK RETURN " + *refusal);
  }
  const Instant now = Now();
  // The cool-off is given in hours and runs from the pack's planned end, not its start: a 2-hour
  // pack with 24 hours of cool-off can return 26 hours after activation. Ending the pack early
  // does not move that date.
  const Ticks coolOff = FromSeconds(standard_pack->offerNorAvailableForXHours * 3600);
  timeOfTerminationSpecialOffer = now + FromSeconds(standard_pack->duration);
  WriteDate(kActivationTimeKey, now);
  WriteDate(kCoolOffEndKey, timeOfTerminationSpecialOffer + coolOff);
  // Puts the activations ahead of the dialogs shown, which makes HasUnseenActivation true.
  Stored().SetInt(kActivationsKey, Stored().GetInt(kActivationsKey) + 1);
  // A mark left by the previous run would make SetUpSpecialOffer treat this one as ended after a
  // restart.
  Stored().Delete(kEndedKey);
  standard_pack->active = true;
  ShowOverlayButton(true);
  Trace(" ACTIVATED -----------activated time-----------" + Stored().GetString(kActivationTimeKey));
}

void SpecialOfferController::ActivateNonWatchers() {
  Trace("----------- ACTIVATE NON WATCHERS-----------");
  // The stored date is never deleted here, so this pack activates once and not again in later
  // sessions.
  if (s_offer_rv_non_watchers->active || Stored().Has(kNonWatchersActivationKey)) return;
  WriteDate(kNonWatchersActivationKey, Now());
  s_offer_rv_non_watchers->active = true;
}

void SpecialOfferController::ActivateBckupOffer() {
  // Does nothing once the event logger's count has left zero.
  if (Stored().GetInt(kReportedVideosKey) == 0) bckup_rv_offer->active = true;
}

void SpecialOfferController::DeactivateSpecialOffer(const Ref<PurchasableItem>& item) {
  Trace(" DEACTIVATE SPECIAL OFFER : " + item->remoteConfigId);
  // Other items pass through without effect, since the end mark and the overlay button belong to
  // the standard pack.
  if (item->remoteConfigId != kStandardPackId) return;
  Stored().SetString(kEndedKey, "asa");
  standard_pack->active = false;
  ShowOverlayButton(false);
}

std::string SpecialOfferController::GetDurationOfSpecialOffer(SpecialOfferType type) const {
  // 3725 seconds left give "01:02:05". Hours are not wrapped into days, so 90000 seconds give
  // "25:00:00".
  const int left = TruncateToInt(ToSeconds(timeOfTerminationSpecialOffer - Now()));
  if (type != SpecialOfferType::StandardPack || left <= 0) return "00:00:00";
  return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

bool SpecialOfferController::HasUnseenActivation() {
  // With 2 activations and 1 dialog shown, one is still unseen.
  return Stored().GetInt(kDialogsShownKey) < Stored().GetInt(kActivationsKey);
}

// Has to be called once per dialog shown; without it the same activation stays unseen and its
// dialog stays due.
void SpecialOfferController::CountDialogShown() {
  Stored().SetInt(kDialogsShownKey, Stored().GetInt(kDialogsShownKey) + 1);
}

bool SpecialOfferController::IsNonWatchersOfferDue() const {
  const auto& ads = AdsManager::instance;
  // The test for LevelOrder must come first, because HasReachedLevelOf dereferences it; likewise
  // `ads` is tested before it is asked for a video.
  return LevelOrder::instance && HasReachedLevelOf(*s_offer_rv_non_watchers) &&
         VideosWatched() == 0 && ads &&
         ads->IsRewardedVideoReady(AdsManager::Location::NonWatchers) &&
         !Stored().Has(kNonWatchersActivationKey);
}

bool SpecialOfferController::ShouldShowSpecialOfferDialog() const {
  // An unseen activation alone is not enough: if the pack has run out meanwhile, the answer is no.
  if (HasUnseenActivation()) return TraceAnswer("DIALOG", standard_pack->active);
  Trace(" SHOULD SHOW SPECIAL OFFER DIALOG RETURN : FALSE");
  return false;
}

bool SpecialOfferController::ShouldShowSpecialOfferRewardedVideoDialogNonWatchers() {
  // Must be taken before activating, which stores the date that makes the offer no longer due. The
  // answer is therefore yes at most once.
  const bool isDue = IsNonWatchersOfferDue();
  if (isDue) ActivateNonWatchers();
  return TraceAnswer("NON WATCHERS DIALOG", isDue);
}

bool SpecialOfferController::ShouldShowSpecialOfferRewardedVideoDialogBackupOffer() const {
  return shell::Constants::show_backup_dialog_only_on_level_done && bckup_rv_offer->active;
}

// Looks without activating, so asking does not use up the non-watchers offer. That offer is
// considered first, then an unseen standard pack, then the backup pack if the constant allows it.
bool SpecialOfferController::ShouldShowSpecialOfferDialogOnLevelDone() const {
  if (IsNonWatchersOfferDue()) return true;
  if (HasUnseenActivation()) return standard_pack->active;
  if (shell::Constants::show_backup_dialog_only_on_level_done) return bckup_rv_offer->active;
  Trace(" SHOULD SHOW SPECIAL OFFER DIALOG ON LEVEL DONE -> FALSE");
  return false;
}

}  // namespace game::economy
