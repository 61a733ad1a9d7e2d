#pragma once

#include "game/prelude.h"

namespace game::economy {

class UserInventory;

// Offers a hint and a level skip, each as the one of three buttons that fits the moment.
class HelpDialog : public Component {
 public:
  NESTED_ENUM(ButtonState, Active, Missing, Tutorial);

  static void Describe(Type<HelpDialog>& type);

  void RefreshHelpDialog();
  void SetHintButton(ButtonState state);
  void SetSkipButton(ButtonState state);

  static inline Ref<HelpDialog> instance;

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void ShowOneOfThree(int firstSlot, const List<ButtonState>& slotStates, ButtonState state);

  // Hint: active, tutorial, missing. Then skip: active, missing, tutorial.
  List<Ref<Node>> helpButtons;
  Ref<Node> hintButtonPro;
  Ref<Node> skipButtonPro;
  Ref<UserInventory> inventory;
  Ref<Node> helpButton;  // the overlay's, hidden while this is open
};

// Fades the help button in and out.
class HelpButtonAnim : public Component {
 public:
  static void Describe(Type<HelpButtonAnim>& type);

  void ShowButton() { Start(Fade(0, 1, 0.5f)); }
  void HideButton() { Start(Fade(1, 0, 0.1f)); }
  void SetAlpha();

 private:
  void OnStart() override;
  Routine Fade(float from, float to, float seconds);

  float alpha = 1;
};

}  // namespace game::economy
