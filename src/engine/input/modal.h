#pragma once

#include "engine/prelude.h"

namespace engine {

// While it runs, only the interface gets touches, and only this gets the back key: the game
// beneath sees neither. Give it a picture or a Blocker that covers the screen.
class Modal : public Component {
 public:
  static void Describe(Type<Modal>& type) { type.Fields(FIELD(onBack)); }

  Callbacks onBack;

 private:
  void OnEnable() override {
    open.Add(this);
    World::Current().input.SetCovered(true);
  }

  void OnDisable() override {
    open.Remove(this);
    World::Current().input.SetCovered(!open.empty());
  }

  void OnFrame() override {
    if (open.back() == this && CurrentInput().Front().BackWentUp()) onBack();
  }

  static inline PerWorld<List<Ref<Modal>>> open;
};

}  // namespace engine
