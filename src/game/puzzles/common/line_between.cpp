/*
 * Places, turns and stretches a line between two points, keeping its depth.
 */
#include "game/puzzles/common/line_between.h"

#include "engine/graphics/sprite.h"

namespace game::kit {

void LayLineBetween(Node& line, Vec2 from, Vec2 to, Vec2 resting, float length, Stretch stretch) {
  const Vec2 way = to - from;
  line.SetLocalPosition(WithZ((from + to) / 2.0f, line.LocalPosition().z));
  line.SetLocalAngle(SignedAngle(resting, way));
  // The resting direction picks the axis that counts as length; a tie goes to x.
  const bool alongX = std::abs(resting.x) >= std::abs(resting.y);
  if (stretch == Stretch::Drawn) {
    if (const auto sprite = line.Get<Sprite>()) {
      Vec2 size = sprite->Size();
      // Dividing by the scale cancels it: a way of 6 at scale 2 needs size 3.
      const Vec3 scale = line.LocalScale();
      (alongX ? size.x : size.y) = Length(way) / (alongX ? scale.x : scale.y);
      sprite->SetSize(size);
    }
    return;
  }
  // A `length` of 4 over a way of 6 gives 1.5; without a length the factor is 1.
  const float factor = length > 0 ? Length(way) / length : 1;
  Vec3 scale = line.LocalScale();
  if (stretch == Stretch::All) {
    scale = Vec3(factor);
  } else if (alongX) {
    scale.x = factor;
  } else {
    scale.y = factor;
  }
  line.SetLocalScale(scale);
}

}  // namespace game::kit
