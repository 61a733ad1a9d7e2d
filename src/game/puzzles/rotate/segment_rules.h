#pragma once

#include <string>

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// The arithmetic of parts that turn by a fixed step, a whole turn divided into segments.
namespace segments {

// In whole degrees, rounded down: 7 segments give 51.
int Step(int rotationSegments);
// The degrees of one frame of a turn at `speed`, at least one in any frame in which time passed.
int FrameStep(float deltaTime, float angle, float speed);
// The number in a part's reaction id, "part" and this: the first parts get a leading 0, up to
// the ninth part when `upToTenth` is false and up to the tenth (so "010") when it is true.
std::string PartNumber(int index, bool upToTenth);
// Each angle, rounded to whole degrees and then wrapped, equals its part's.
bool AllAt(const List<float>& angles, const List<int>& correct);

}  // namespace segments
}  // namespace game::kit
