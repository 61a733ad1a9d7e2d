#pragma once

#include "engine/core/list.h"
#include "engine/core/maths.h"

namespace engine {

// The line without the points whose removal moves it by no more than `tolerance`. Its ends stay,
// and a line of fewer than three points is kept whole.
List<Vec3> SimplifiedLine(const List<Vec3>& points, float tolerance);

}  // namespace engine
