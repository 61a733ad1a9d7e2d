#pragma once

#include "game/shell/dialogs/back_key_dialog.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game::economy {
class PurchasableItem;
class RewardableItem;
}  // namespace game::economy

namespace game::shell {
class ScriptableText;
}

namespace game::level {

// Shown after a level: counts up the reward, offers one video, and grants the reward as it closes.
class LevelDoneDialog : public shell::BackKeyDialog {
 public:
  NESTED_ENUM(LevelDoneState, FirstTime, Skipped, NthTime);

  LevelDoneDialog() : BackKeyDialog(shell::DialogIDs::LevelDone) {}
  static void Describe(Type<LevelDoneDialog>& type);

  void PlayNextButtonClicked();
  void ExtraButtonClicked();
  void FreeHintBtnClicked();
  // For the ads manager, once the video was watched.
  void DoubleReward();
  void FreeHintReward();

  static inline Ref<LevelDoneDialog> instance;
  static inline PerWorld<LevelDoneState> levelDoneState{LevelDoneState::FirstTime};
  // The reward dialog has taken this one's place, so it must move on to the next level.
  static inline PerWorld<bool> finishLevelAfterHintReward{false};

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void BackButton() override { PlayNextButtonClicked(); }

  void ShowTitle();
  void CheckAds();
  void ActivateRewardedVideoButton(bool activate);
  void VideoWatched();
  Ref<economy::RewardableItem> LevelReward() const;
  void CountUp(int startValue, int finishValue);
  Routine CountUpCoroutine(int startValue, int finishValue);
  void GrantReward();

  Ref<Label> titleText;
  Ref<shell::ScriptableText> titleTextSC;  // "[x]" stands for the level's number
  Ref<Button> continueBtn;
  Ref<Button> missOutBtn;
  Ref<Button> doublerewardBtn;
  Ref<Button> freeHintBtn;
  Ref<Node> rewardHolder;
  Ref<Label> rewardText;
  Ref<economy::RewardableItem> rewardItem;
  Ref<economy::RewardableItem> rewardItemSkipped;
  Ref<economy::RewardableItem> rewardItemHint;
  Ref<economy::PurchasableItem> hintItem;

  int reward = 0;              // what is shown and granted, in place of the item's first amount
  bool rewardDoubled = false;  // either video was watched
  RoutineHandle countUpCoroutine;
};

}  // namespace game::level
