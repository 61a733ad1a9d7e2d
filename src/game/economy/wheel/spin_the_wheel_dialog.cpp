/*
 * Runs a spin of the wheel from opening the dialog to paying the prize. `motion` steers it:
 * StartSpinning lets OnFrame raise the animator's speed, StopSpinning draws a field and picks the
 * braking, and StopTheWheelCompletely pays once the speed reaches zero. A free spin starts through
 * a static flag that OnEnable consumes, a further one through a watched video. Closing the dialog
 * in mid-spin pays the drawn prize instead, so `motion` must be Still before a finished spin
 * closes it.
 */
#include "game/economy/wheel/spin_the_wheel_dialog.h"

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/economy/wheel/dailyor_spin_reward_dialog.h"
#include "game/economy/wheel/spin_the_wheel_controller.h"
#include "game/economy/wheel/wheel_rules.h"
#include "game/services/analytics/event_logging_controller.h"
#include "game/shell/constants.h"

namespace game::economy {
namespace {

constexpr float kAutoStartDelay = 0.5f;    // seconds
constexpr float kStopControlDelay = 1.7f;  // seconds

void ReportPrizesAs(const char* source) {
  if (const auto& logger = services::EventLoggingController::instance) {
    logger->daily_reward_free_or_video = source;
  }
}

}  // namespace

void SpinTheWheelReward::Describe(Type<SpinTheWheelReward>& type) {
  type.Fields(FIELD(rewards), FIELD(amountText))
      .Operations(OPERATION(SetReward), OPERATION(SetRewardType), OPERATION(SetAmountText));
}

void SpinTheWheelReward::SetReward(const Ref<RewardableItem>& item) {
  // Only the first entry of the item's rewards is pictured, so that list must not be empty.
  SetRewardType(static_cast<int>(item->rewards.front().itemType));
  SetAmountText(item->rewards.front().amount);
}

void SpinTheWheelReward::SetRewardType(int index) {
  for (int i = 0; i < rewards.Count(); ++i) rewards[i]->SetActive(i == index);
}

void SpinTheWheelReward::SetAmountText(int amount) {
  amountText->SetText(fmt::format("X{}", amount));
}

void SpinTheWheelDialog::Describe(Type<SpinTheWheelDialog>& type) {
  type.Fields(FIELD(rewardableItems), FIELD(spinTheWheelRewards), FIELD(exitBtn),
              FIELD(controlButtons), FIELD(wheelAnimator), FIELD(wheelPivot), FIELD(hasAutoStop),
              FIELD(minAutoStopTime), FIELD(maxAutoStopTime), FIELD(maxSpeed),
              FIELD(wheelAcceleration), FIELD(wheelDeceleration), FIELD(referentDeccelerations),
              FIELD(isPinInTheBottom))
      .Operations(OPERATION(StartSpinning), OPERATION(StopSpinning), OPERATION(SpinAgain),
                  OPERATION(CloseButton), OPERATION(EnableButton));
}

bool SpinTheWheelDialog::IsVideoReady() {
  const auto& ads = AdsManager::instance;
  return ads && ads->IsRewardedVideoReady(AdsManager::Location::SpinAgain);
}

void SpinTheWheelDialog::OnStart() {
  wheelAnimator->speed = 0;
  for (int i = 0; i < spinTheWheelRewards.Count(); ++i) {
    spinTheWheelRewards[i]->SetReward(rewardableItems[i]);
  }
}

void SpinTheWheelDialog::OnEnable() {
  exitBtn->onClick.Add(this, &SpinTheWheelDialog::BackButton);
  BackKeyDialog::OnEnable();
  dialogActive = true;
  // Reads and clears the flag in one step, so reopening the dialog does not start another free
  // spin.
  if (std::exchange(*autoStartWheelOnEnable, false)) {
    motion = Motion::AboutToStart;
    EnableButton(Control::AboutToStart);
    After(kAutoStartDelay, &SpinTheWheelDialog::StartSpinning);
    ReportPrizesAs("free");
  } else if (videoReadyForSpin) {
    EnableButton(Control::SpinForVideo);
  }
  AdsManager::OnceStarted(*this, &SpinTheWheelDialog::CheckForVideo);
}

void SpinTheWheelDialog::OnDisable() {
  exitBtn->onClick.RemoveAll(this);
  BackKeyDialog::OnDisable();
  dialogActive = false;
  if (motion != Motion::Still) SettleInterruptedSpin();
}

// The spin is paid for, so quitting before the wheel rests still wins its prize.
void SpinTheWheelDialog::SettleInterruptedSpin() {
  CancelAll();
  // A braking wheel already has its field drawn; in the other states the draw is made here. That
  // includes the half second before an automatic start, when the free spin is already spent.
  if (motion != Motion::Decelerating) SetupTargetReward();
  motion = Motion::Still;
  wheelAnimator->speed = 0;
  EconomyManager::instance->RewardItem(rewardableItems[targetField]);
}

void SpinTheWheelDialog::CheckForVideo() {
  if (!IsVideoReady()) return;
  videoReadyForSpin = true;
  // A video that becomes ready during a spin is noted, but the button in use for the spin stays.
  if (motion == Motion::Still) EnableButton(Control::SpinForVideo);
}

void SpinTheWheelDialog::EnableButton(Control control) {
  for (int i = 0; i < controlButtons.Count(); ++i) {
    controlButtons[i]->SetActive(i == static_cast<int>(control));
  }
}

void SpinTheWheelDialog::StartSpinning() {
  if (motion == Motion::Spinning || motion == Motion::Decelerating) return;
  motion = Motion::Spinning;
  EnableButton(Control::Turning);
  After(kStopControlDelay, &SpinTheWheelDialog::LateEnableStop);
  if (hasAutoStop) {
    After(Random().Float(minAutoStopTime, maxAutoStopTime), &SpinTheWheelDialog::AutoStop);
  }
}

void SpinTheWheelDialog::StopSpinning() {
  if (motion != Motion::Spinning) return;
  SetupTargetReward();
  motion = Motion::Decelerating;
  EnableButton(Control::Turning);
  // Without this, a stop in the first 1.7 seconds would be followed by the Stop button coming back
  // during braking.
  Cancel(&SpinTheWheelDialog::LateEnableStop);
  Cancel(&SpinTheWheelDialog::AutoStop);
}

void SpinTheWheelDialog::SetupTargetReward() {
  List<float> weights;
  for (const Ref<RewardableItem>& item : rewardableItems) weights.Add(item->probability);
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
  targetField = GetTargetRewardIndex(weights, Random().Float(0, total));
  // The table assumes braking from speed 10 and fields of 45 degrees: at 4.81 the clip runs on for
  // 10 * 10 / (2 * 4.81), about 10.4 seconds, and at 360 degrees in 16.5 seconds that is about 227
  // degrees, or five fields. A change of maxSpeed calls for new table values.
  wheelDeceleration = GetAdjustedDeceleration(
      referentDeccelerations[DecelerationStep(FieldUnderPin(), targetField)],
      wheelPivot->LocalAngle());
}

int SpinTheWheelDialog::FieldUnderPin() const {
  return GetRewardField(wheelPivot->LocalAngle(), isPinInTheBottom);
}

float SpinTheWheelDialog::GetCurrentSpeed() const { return wheelAnimator->speed; }

void SpinTheWheelDialog::OnFrame() {
  float& speed = wheelAnimator->speed;
  if (motion == Motion::Spinning) {
    // The step that passes maxSpeed is cut back only on the next frame: from 9, a frame of 0.02
    // seconds gives 13, and the one after it 10.
    speed = speed < maxSpeed ? speed + wheelAcceleration * DeltaTime() : maxSpeed;
  } else if (motion == Motion::Decelerating) {
    speed -= wheelDeceleration * DeltaTime();
    if (speed <= 0) StopTheWheelCompletely();
  }
}

void SpinTheWheelDialog::StopTheWheelCompletely() {
  SpinTheWheelController::instance->CheckSpinState();
  // Must be Still before CloseDialog below, or OnDisable would take the spin for an interrupted
  // one and pay a second prize.
  motion = Motion::Still;
  wheelAnimator->speed = 0;

  const Ref<RewardableItem> prize = rewardableItems[FieldUnderPin()];
  EconomyManager::instance->RewardItem(prize);
  shell::Constants::purchasableItemStatic = nullptr;
  shell::Constants::rewardableItemStatic = prize;

  // Asked twice, as each question counts towards the placement's level rule.
  Log("StopTheWheelCompletely: {}", BoolText(IsVideoReady()));
  if (IsVideoReady()) {
    EnableButton(Control::SpinAgainForVideo);
  } else {
    CloseDialog(DialogIDs::SpinTheWheelDialog);
  }
  ShowDialog(DialogIDs::SpinCollectRewardDialog);
}

void SpinTheWheelDialog::SpinAgain() {
  if (motion != Motion::Still) return;
  AdsManager::instance->PlayVideoForItem(nullptr, AdsManager::Location::SpinAgain);
}

void SpinTheWheelDialog::VideoWatchedForSpinAgain() {
  StartSpinning();
  ReportPrizesAs("rewarded_video");
}

void SpinTheWheelDialog::BackButton() {
  if (!DailyorSpinRewardDialog::isEnabled) CloseButton();
}

void SpinTheWheelDialog::CloseButton() {
  // While the wheel spins, closing only stops it, and the dialog stays until the wheel rests.
  // Before an automatic start or during braking StopSpinning returns at once, so the request has
  // no effect.
  if (motion != Motion::Still) return StopSpinning();
  CloseDialog(DialogIDs::SpinTheWheelDialog);
  ShowDialog(DialogIDs::MainMenu);
}

}  // namespace game::economy
