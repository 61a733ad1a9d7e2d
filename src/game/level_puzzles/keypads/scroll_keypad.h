#pragma once

#include "game/level_puzzles/keypads/scroll_wheel.h"

namespace game::keypads {

// A row of scroll wheels, which opens as soon as they come to rest on the code.
class ScrollKeypad : public WheelLock {
 public:
  static void Describe(Type<ScrollKeypad>& type);

  void SetStyle(const ScrollStyle& value);

  void Pressed(Vec3 position, const Hit& hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& releasedObject) override;
  void DestroyMe() { node->Destroy(); }

 protected:
  void ReleaseWheel(bool isClick);

 private:
  void OnCreate() override;
  void ClickAt(ScrollStyle::Click moment) const;

  ScrollStyle style;
  Ref<ScrollWheel> tempKeypadNumber;  // the one that is held
};

// Scroll wheels with a button that tries the code and one that turns them back. It is dead until
// the room activates it. A button's first child is the picture of it held down.
class ConfirmKeypad : public ScrollKeypad {
 public:
  ConfirmKeypad() { traits.logs.win = {}; }
  static void Describe(Type<ConfirmKeypad>& type);

  void Pressed(Vec3 position, const Hit& hitObject) override;
  void Released(Vec3 position, bool isClick, const Hit& releasedObject) override;
  void CheckFinish() override;
  void ActivateMG() { mgActive = true; }
  void ResetFields();

 private:
  bool mgActive = false;
  Ref<Node> ok_close_button_animation;  // of the button that was pressed last
};

// Registers each room's keypad and its wheel, under their own two names.
void AddScrollKeypads(Registry& registry);

}  // namespace game::keypads
