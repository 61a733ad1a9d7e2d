#pragma once

#include "game/prelude.h"

namespace game::economy {

// The main menu's wheel button: a badge while a spin is free, a countdown while there is none.
class MainSpinButton : public Component {
 public:
  static void Describe(Type<MainSpinButton>& type);

  void WheelStateChanged();
  void WheelTimeChanged();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Node> timeObject;  // has the countdown's label
  Ref<Node> timeObject2;
  Ref<Node> freeNotif;
};

}  // namespace game::economy
