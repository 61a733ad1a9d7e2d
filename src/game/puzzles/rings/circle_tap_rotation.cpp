/*
 * Turns a tapped circle and its neighbours, and decides when all stand right. OnStart copies the
 * angles and links into `turns`, which from then on holds the true angles; the nodes and
 * `currentAngle` catch up as each turn ends. A tap sets `turning` and clears `canRotate`, EndMove
 * drops the first, and WinCheck gives back the second unless the puzzle is solved.
 */
#include "game/puzzles/rings/circle_tap_rotation.h"

#include <cmath>

namespace game::kit {

void PzCircleTapRotationWN::Neighbour::Describe(Type<Neighbour>& type) {
  type.Fields(FIELD(neighbourRotation), FIELD(neighbour));
}

void PzCircleTapRotationWN::CircleAngle::Describe(Type<CircleAngle>& type) {
  type.Fields(FIELD(circle), FIELD(tapRotation), FIELD(correctAngle), FIELD(currentAngle),
              FIELD(degreePerSec), FIELD(neighbour), FIELD(onCorrect), FIELD(onWrong),
              FIELD(originalAngle));
}

void PzCircleTapRotationWN::Describe(Type<PzCircleTapRotationWN>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(isUsingSelfController), FIELD(circle), FIELD(onCompleted), FIELD(onClick),
              FIELD(onRotate))
      .Operations(OPERATION(RotateCircle));
}

int PzCircleTapRotationWN::IndexOf(const Ref<Node>& object) const {
  for (int index = 0; object && index < circle.Count(); ++index) {
    if (circle[index].circle == object) return index;
  }
  return -1;
}

void PzCircleTapRotationWN::OnStart() {
  List<CircleTurnRules::Circle> circles;
  for (CircleAngle& each : circle) {
    // The remainder keeps its sign, so a step of -450 becomes -90, while 720 becomes 0 and turns
    // nothing.
    each.tapRotation = std::fmod(each.tapRotation, 360.0f);
    each.originalAngle = each.currentAngle;
    if (each.circle) each.circle->SetLocalAngle(each.currentAngle);
    circles.Add({each.currentAngle, each.correctAngle, each.tapRotation, {}});
  }
  for (int index = 0; index < circle.Count(); ++index) {
    for (const Neighbour& link : circle[index].neighbour) {
      // A link to a node that is not in `circle` is dropped, so the rules hold only indices that
      // exist.
      if (const int other = IndexOf(link.neighbour); other >= 0) {
        circles[index].neighbours.Add({other, link.neighbourRotation});
      }
    }
  }
  turns = CircleTurnRules(std::move(circles));
}

void PzCircleTapRotationWN::Pressed(Vec3, const Hit& hit) {
  if (isUsingSelfController && hit) RotateCircle(hit.GetNode());
}

// The rules turn at once, and each circle follows at its own speed, so that the turns of one tap
// may end apart. Each says how it stands when its own turn ends.
void PzCircleTapRotationWN::RotateCircle(Ref<Node> circleToRotate) {
  if (!canRotate || !canPlay || turning) return;
  const int tapped = IndexOf(circleToRotate);
  if (tapped < 0) return;
  canRotate = false;
  turning = true;
  parentCircleId = tapped;
  onClick.InvokeEvents();
  onRotate.InvokeEvents();
  List<int> instant;
  for (const CircleTurnRules::TurnOf& turn : turns.Tap(tapped)) {
    CircleAngle& turned = circle[turn.circle];
    const Ref<Node> object = turned.circle;
    const float seconds = std::abs(turn.degrees / turned.degreePerSec);
    // Written as a negation to catch NaN as well: 0 degrees at speed 0 divides to NaN, and that
    // turn then ends at once.
    if (!object || !(seconds > 0)) {
      instant.Add(turn.circle);
      continue;
    }
    // The rotations are interpolated, so a turn of more than a half goes the shorter way round.
    const Quat from = object->LocalRotation(), to = from * TurnZ(turn.degrees);
    const float end = turns.Angle(turn.circle);
    const int index = turn.circle;
    BlockInputForMove();
    MovePiece(
        object, object->Position(), seconds,
        [=](float share, Vec3) { object->SetLocalRotation(Lerp(from, to, share)); },
        [this, object, end, index] {
          // The angle from the rules replaces the interpolated one, so that rounding does not
          // build up in the node over many taps.
          object->SetLocalAngle(end);
          Turned(index);
        });
  }
  // These end after the loop, so their events are raised only when the other turns have been
  // started.
  for (const int index : instant) {
    if (circle[index].circle) circle[index].circle->SetLocalAngle(turns.Angle(index));
    Turned(index);
  }
  // If every turn was instant, no move is left whose end could close the tap, so it is closed
  // here. EndMove goes first, since WinCheck gives up while `turning` is set.
  if (IsMoving()) return;
  EndMove();
  WinCheck();
}

// A circle takes its new angle once it has come there.
void PzCircleTapRotationWN::Turned(int index) {
  // A circle at 270 with a step of 90 comes to 0, not 360, and so matches a correct angle of 0.
  circle[index].currentAngle = turns.Angle(index);
  (turns.IsRight(index) ? circle[index].onCorrect : circle[index].onWrong).InvokeEvents();
}

void PzCircleTapRotationWN::EndMove() { turning = false; }

void PzCircleTapRotationWN::WinCheck() {
  // After a win `canRotate` stays false, which keeps RotateCircle closed.
  if (turning || canRotate) return;
  if (!turns.IsSolved()) {
    canRotate = true;
    return;
  }
  Win(&onCompleted);
}

}  // namespace game::kit
