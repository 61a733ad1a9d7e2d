#pragma once

#include "game/prelude.h"

namespace game::shell {

// A fade that takes a set time. Both directions share one progress, so a fade that is reversed half
// way goes back from where it is.
class TimedFade : public Component {
 public:
  static void Describe(Type<TimedFade>& type);

  void FadeIn();
  void FadeOut();
  void StopFadeCorotuine() { tempCoroutine.Stop(); }
  // Leaves the progress as it is.
  virtual void SetImageAlpha(float alpha) = 0;
  virtual float GetMaxAlpha() const = 0;

  float secondsToFade = 0;
  float maxAlpha = 0;

 private:
  Routine Rise();
  Routine Fall();
  void ShowProgress();

  float lerpValue = 0;  // seconds; it may overshoot either end by a frame
  RoutineHandle tempCoroutine;
};

// Fades the picture on its node. Its `maxAlpha` runs to 255.
class ImageFade : public TimedFade {
 public:
  void SetImageAlpha(float alpha) override;
  float GetMaxAlpha() const override { return maxAlpha / 255; }
};

// Fades the canvas group on its node. Its `maxAlpha` runs to 1.
class CanvasGroupFade : public TimedFade {
 public:
  void SetImageAlpha(float alpha) override;
  float GetMaxAlpha() const override { return maxAlpha; }
};

}  // namespace game::shell
