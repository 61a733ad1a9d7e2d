#pragma once

#include "game/shell/screens/notification_rewards.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game::economy {
class UserInventory;
}

namespace game::shell {

// The interface that lies over a level. It offers help in the room, and a skip in a minigame.
class GameplayScreen : public NotificationRewardScreen {
 public:
  static void Describe(Type<GameplayScreen>& type);

  void MiniGameOpen(bool isKeypadHint);
  void MiniGameClose();
  void RefreshButtons();
  void SkipMiniGameButtonCliced();
  // The paid skip is on offer: a minigame is open and the player has a skip to spend.
  bool IsPaidSkipShown() const;
  void MissingHintsButtonClicked();
  void EnableHelpButton(float delay);
  void SetZoomZoneExitButtonInteractableState(bool interactable);
  void SetZoomZoneExitButton_2InteractableState(bool interactable);

  // Lets ShowLevelInfo show the banner with the level's name once more.
  void SetUp();
  void ShowLevelInfo();
  void TryToShowSkipTutButton();

  void ActivateSpecialOfferButton(bool active);
  void SpecialOfferButtonClicked();

  static inline Ref<GameplayScreen> instance;
  // These carry an open minigame across a time in which the overlay is hidden.
  static inline PerWorld<bool> skipOnEnable{false};
  static inline PerWorld<bool> isKeypadNext{false};

  Ref<Node> helpButton;
  Ref<Node> skipTutButton;

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  Ref<Node> FittingSkipButton() const;
  void HideSkipButtons();
  Routine ShowBanner();

  Ref<Node> skipMiniGameButton;
  Ref<Node> skipMiniGameVideoButton;
  Ref<Node> skipMiniGameMissingButton;
  Ref<Node> skipMiniGameTutorialButton;
  Ref<Node> skipMiniGameButtonPro;
  Ref<Button> exitZoomZoneButton;
  Ref<Button> exitZoomZoneButton_2;
  Ref<economy::UserInventory> inventoryObject;
  Ref<Node> levelInfoObj;
  Ref<Label> levelInfoLabel;
  Ref<Node> specialOfferButton;

  bool callOnceLevelInfo = true;
  bool mgOpen = false;
  bool skipTaken = false;  // a skipped puzzle stays open for a moment
};

}  // namespace game::shell
