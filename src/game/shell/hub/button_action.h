#pragma once

#include "game/prelude.h"
#include "game/shell/hub/dialog_ids.h"

namespace game::shell {

// Gives a button its sound, and the dialogs that it closes and then opens.
class ButtonAction : public Component {
 public:
  NESTED_ENUM(ButtonType, Regular, Positive, Negative, Locked, Arrow, NoSound, Help_Menu, ShopClick,
              Gameplay_Click);

  static void Describe(Type<ButtonAction>& type);

  void ButtonClicked();
  void PlayButtonSound() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  List<DialogIDs> openDialogs;
  List<DialogIDs> closeDialogs;
  bool opensShop = false;
  int shopOpenedFrom = 0;  // as UIManager::ShopIsOpening takes it
  ButtonType buttonType = ButtonType::Regular;
};

}  // namespace game::shell
