#pragma once

#include "game/economy/items/rewardable_item.h"
#include "game/economy/navigation.h"

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine

namespace game::economy {

// The picture of one field's prize.
class SpinTheWheelReward : public Component {
 public:
  static void Describe(Type<SpinTheWheelReward>& type);

  void SetReward(const Ref<RewardableItem>& item);
  void SetRewardType(int index);
  void SetAmountText(int amount);

 private:
  List<Ref<Node>> rewards;  // icons, by Currency
  Ref<Label> amountText;
};

// The prize wheel. Stopping it draws a field by the prizes' weights and brakes so as to rest there;
// the prize is that of the field which is then really under the pin.
class SpinTheWheelDialog : public BackKeyDialog {
 public:
  // The places in `controlButtons`.
  NESTED_ENUM(Control, AboutToStart, Stop, SpinForVideo, SpinAgainForVideo, Turning);

  static void Describe(Type<SpinTheWheelDialog>& type);

  static bool IsVideoReady();

  void StartSpinning();
  void StopSpinning();
  void SpinAgain();
  void VideoWatchedForSpinAgain();
  void BackButton() override;
  void CloseButton();
  void EnableButton(Control control);
  float GetCurrentSpeed() const;

  static inline Ref<SpinTheWheelDialog> instance;
  static inline PerWorld<bool> autoStartWheelOnEnable;
  static inline PerWorld<bool> videoReadyForSpin;

  bool dialogActive = false;

 private:
  enum class Motion { Still, AboutToStart, Spinning, Decelerating };

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void CheckForVideo();
  void LateEnableStop() { EnableButton(Control::Stop); }
  void AutoStop() { StopSpinning(); }
  void SetupTargetReward();
  int FieldUnderPin() const;
  void StopTheWheelCompletely();
  void SettleInterruptedSpin();

  List<Ref<RewardableItem>> rewardableItems;  // by field
  List<Ref<SpinTheWheelReward>> spinTheWheelRewards;
  Ref<Button> exitBtn;
  List<Ref<Node>> controlButtons;
  Ref<Animator> wheelAnimator;  // its speed is the wheel's
  Ref<Node> wheelPivot;
  bool isPinInTheBottom = false;

  bool hasAutoStop = false;
  float minAutoStopTime = 8;  // seconds
  float maxAutoStopTime = 10;
  float maxSpeed = 10;
  float wheelAcceleration = 200;  // speed per second
  float wheelDeceleration = 200;
  // Tuned to a clip whose angle falls by 360 degrees in 16.5 s: run-outs of 5 to 12 fields.
  List<float> referentDeccelerations{4.81f, 4.01f, 3.444f, 3.013f, 2.68f, 2.414f, 2.1926f, 2.012f};

  Motion motion = Motion::Still;
  int targetField = 0;
};

}  // namespace game::economy
