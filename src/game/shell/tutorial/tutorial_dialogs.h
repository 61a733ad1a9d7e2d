#pragma once

#include "game/shell/dialogs/back_key_dialog.h"

namespace engine {
class Label;
}

namespace game::economy {
class RewardableItem;
}

namespace game::services {
class GameDetails;
}

namespace game::shell {

// Explains one step of the tutorial. The back key does what the shown step's button does.
class TutorialDialog : public BackKeyDialog {
 public:
  TutorialDialog() : BackKeyDialog(DialogIDs::TutorialDialog) {}
  static void Describe(Type<TutorialDialog>& type);

  void TutButtonClicked(int step);
  void Tut2StepClicked();

 private:
  void BackButton() override;
};

// Asks whether to switch the tutorial off.
class DisableTutorialDialog : public Component {
 public:
  static void Describe(Type<DisableTutorialDialog>& type);

  void DisableTutorialButton();
  void ClickNoButton();

 private:
  void OnEnable() override;
};

// Ends the tutorial with a gift, and leads on to the next level.
class TutorialCompleteDialog : public BackKeyDialog {
 public:
  TutorialCompleteDialog() : BackKeyDialog(DialogIDs::TutorialCompleteDialog) {}
  static void Describe(Type<TutorialCompleteDialog>& type);

  void ContinueButtonClicked();
  void SetUpIcon();
  void RefreshCanvas();

 private:
  void OnEnable() override;
  void BackButton() override { ContinueButtonClicked(); }
  void AskForReviewOnce();

  Ref<economy::RewardableItem> tutorialReward;
  Ref<services::GameDetails> gameDetails;
  Ref<Label> rewardText;
  List<Ref<Node>> rewardIcons;  // coins, hints, skips; their parent has a layout
  Ref<Node> moneyEffectIco, hintEffectIco, skipEffectIco;
};

}  // namespace game::shell
