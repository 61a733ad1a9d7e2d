#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game::shell {

class ScriptableText;

// Covers the screen while a level loads. After a run's first load it decides where the player
// goes: straight into the level on the very first run, and to the main menu ever after.
class LoadingPanel : public Component {
 public:
  static void Describe(Type<LoadingPanel>& type);

  void ShowLoading();
  // From 0 to 1. Only a run's first load shows its progress.
  void SetLoadProgress(float progress);
  void FinishLoading();
  void ClickedContinueBtn();
  void HideLoading();

  static inline Ref<LoadingPanel> instance;

  Callbacks loadingFinishedEvent;  // the main menu opened for a player who never pressed Play

 private:
  void OnCreate() override { instance = this; }
  void OnFrame() override;
  double SecondsToFrameWork() const override;
  void ShowProgress(float progress);
  void ActivateSpinnerAndText(bool activate);
  void ActivateContinueButton();
  void OpenFirstScreen();

  Ref<Node> loadingObject;  // children: the backdrop, the bar with its label, the spinner
  Ref<Node> continueButton;
  Ref<Node> splashImage;
  Ref<Picture> fillImage;
  Ref<Label> loadingText;
  Ref<ScriptableText> loadingTextSC;

  float currentProgress = 0;
  float progressTarget = 0;  // the bar creeps on to here while no report comes
  int previousPercentage = -1;
  bool isFirstLoad = true;
};

}  // namespace game::shell
