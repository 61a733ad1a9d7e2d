#pragma once

#include "game/prelude.h"

namespace game::shell {

// Tells the player, over every screen, that the disk no longer takes their progress: it stays in
// memory and is written as soon as the disk takes it again, but is lost if they quit before.
class SaveNotice : public Component {
 public:
  static void Describe(Type<SaveNotice>& type);

  void Hide();

  Ref<Node> visuals;
  float showSeconds = 8;

 private:
  void OnFrame() override;
  // Only when saving has started or stopped failing since the last frame.
  double SecondsToFrameWork() const override;

  bool wasFailing = false;
};

}  // namespace game::shell
