#include "game/puzzles/common/path_moves.h"

#include "game/shell/visual/bezier_curve_transform_animation.h"

namespace game::kit {

float PlayOn(shell::BezierCurveTransformAnimation& path, const Ref<Node>& target) {
  path.target = target;
  path.Play();
  path.Pause();
  return path.ActiveSegment().Duration();
}

core::Way AlongPath(const Ref<shell::BezierCurveTransformAnimation>& path, float seconds) {
  const float start = path->time, length = path->ActiveSegment().Duration();
  // The path stands at its start in the frame in which it is played.
  return core::Way(
      [=](float share, Vec3) { path->Process(start + std::min(share * seconds, length)); },
      core::FirstStep::Waits);
}

}  // namespace game::kit
