/*
 * Registers the fade components' fields and runs the timed alpha ramp, handing each step to
 * subclasses through SetAlpha.
 */
#include "game/level/zoom/zoom_zone_fade.h"

namespace game::level {

void SkipAddingZoomZoneMaterial::Describe(Type<SkipAddingZoomZoneMaterial>& type) {
  type.Fields(FIELD(onOpen), FIELD(onClose), FIELD(changeAlpha));
}

void CustomZoomZoneFade::Describe(Type<CustomZoomZoneFade>& type) {
  type.Fields(FIELD(alpha), FIELD(fadeSpeed)).Operations(OPERATION(FadeIn), OPERATION(FadeOut));
}

Routine CustomZoomZoneFade::Fade(float from, float to) {
  for (float t = 0; t <= fadeSpeed; t += DeltaTime()) {
    alpha = Lerp(from, to, InverseLerp(0, fadeSpeed, t));
    SetAlpha();
    co_await NextFrame();
  }
  // The last step in the loop usually falls short of `to`, so the exact end value is set here.
  alpha = to;
  SetAlpha();
}

}  // namespace game::level
