#pragma once

#include "engine/ui/look.h"

namespace engine {

// Fades or switches off everything on and below its node at once.
class CanvasGroup : public Component, public LookChanger {
 public:
  static void Describe(Type<CanvasGroup>& type);

  // Whether every group on and above a node is interactable.
  static bool AllowsUseOf(const Node& node);

  void ChangeLook(Look& look) const override;

  float alpha = 1;
  bool interactable = true;   // otherwise buttons, sliders and scroll bars ignore the pointer
  bool blocksPointer = true;  // otherwise the pointer goes through to what lies behind
};

// Confines what is on and below its node to its box, both for the eye and for the pointer.
class Clip : public Component, public LookChanger {
 public:
  void ChangeLook(Look& look) const override;
};

}  // namespace engine
