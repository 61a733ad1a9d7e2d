#pragma once

#include "engine/core/enums.h"

namespace engine {

// The standard easing curves. A flash goes to the end, back, and to the end again; Step holds the
// start until the very end.
ENUM(Ease, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic,
     EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint,
     EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInCirc,
     EaseOutCirc, EaseInOutCirc, Linear, Spring, EaseInBounce, EaseOutBounce, EaseInOutBounce,
     EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic, EaseOutElastic, EaseInOutElastic,
     EaseInFlash, EaseOutFlash, EaseInOutFlash, Flash, Step);

// Exactly 0 up to t = 0 and exactly 1 from t = 1 on; in between, some curves overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
