#pragma once

#include "game/prelude.h"

namespace game::level {

// Marks a sprite in a close-up that keeps its own material, and so does not fade with the rest.
class SkipAddingZoomZoneMaterial : public Component {
 public:
  static void Describe(Type<SkipAddingZoomZoneMaterial>& type);

  Callbacks onOpen;
  Callbacks onClose;
  CallbackList<float> changeAlpha;
};

// The base of things that fade with their close-up in a way of their own.
class CustomZoomZoneFade : public Component {
 public:
  static void Describe(Type<CustomZoomZoneFade>& type);

  void FadeIn() { Start(Fade(0, 1)); }
  void FadeOut() { Start(Fade(1, 0)); }
  virtual void SetAlpha() {}

 protected:
  float alpha = 0;

 private:
  Routine Fade(float from, float to);

  float fadeSpeed = 0.2f;  // seconds
};

}  // namespace game::level
