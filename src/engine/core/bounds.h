#pragma once

#include <algorithm>

#include "engine/core/maths.h"

namespace engine {

// The smallest rectangle around two.
inline Rect Joined(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

}  // namespace engine
