#pragma once

#include "engine/host/device.h"
#include "game/prelude.h"
#include "game/shell/hub/dialog_ids.h"

namespace engine {
class Animator;
}

namespace game::shell {

// The dialog hub. Nothing opens or closes a dialog but by raising one of its two events; it keeps
// track of what is open, runs the first-run intro and keeps the interface clear of notches.
class UIManager : public Component {
 public:
  using DialogEvent = Signal<DialogIDs>;

  static void Describe(Type<UIManager>& type);

  // Closes one dialog and then shows another.
  void SwitchDialog(DialogIDs from, DialogIDs to);

  bool IsOpen(DialogIDs id) const { return openedDialogs.Contains(id); }
  bool IsGameplayOnlyActive() const { return IsOnlyOpen(DialogIDs::GamePlayMenu); }
  bool IsMainMenuOnlyActive() const { return IsOnlyOpen(DialogIDs::MainMenu); }
  bool IsTutorialDialogActive() const { return IsOpen(DialogIDs::TutorialDialog); }
  bool isFirstTimeUser() const { return firstTimeUser; }

  void BlockGameplay(DialogIDs id);
  void UnblockGameplay(DialogIDs id);
  void UnblockGameplay();

  // `from` says where closing the shop leads: 0 the main menu, 1 the gameplay overlay, 2 the dialog
  // that was opened last.
  void ShopIsOpening(int from);
  void CloseShop();

  bool IsIntroActive() const;
  void CloseIntro();
  void CloseIntroObject();
  void ToggleSkipIntroButton();

  // Messages from the platform.
  void IntroSettings(std::string_view message);
  void SetTestNotification(std::string_view message);
  void SetTestButton(std::string_view message);

  void FixNotches();

  static inline Ref<UIManager> instance;

  DialogEvent showDialog;
  DialogEvent closeDialog;
  List<DialogIDs> openedDialogs;  // in the order first shown
  DialogIDs lastOpenedDialog{};
  DialogIDs lastClosedDialog{};
  bool firstTimeUser = false;  // this is the installation's first run
  Ref<Node> mainPanelAssetBar;

 private:
  void OnCreate() override;
  void OnFrame() override;
  double SecondsToFrameWork() const override { return kNever; }
  void DialogShown(DialogIDs id);
  void DialogClosed(DialogIDs id);
  bool IsOnlyOpen(DialogIDs id) const;
  void TryToShowIntro();

  Ref<Node> gameplayBlocker;
  List<DialogIDs> blockGameplayDialogs;
  int shopOpenedFrom = 0;
  DialogIDs tempLastDialog = DialogIDs::MainMenu;

  Ref<Node> introObject;
  Ref<Animator> mainIntroAnimator;
  Ref<Animator> skipIntroAnimator;
  bool skipIntro = false;
  bool skipIntroShown = false;

  Ref<Node> middlePanel;
  Ref<Node> introPanel;
  Orientation lastOrientation = Orientation::LandscapeLeft;
  IVec2 lastResolution;
  Rect lastSafeArea;
};

}  // namespace game::shell
