/*
 * Runs the peg board by dragging: a press picks up a ball and notes its hole, holding moves it,
 * and the release looks for a free hole a valid jump away. A ball that lands takes the crossed
 * ones out of ballObjects, whose count then decides the win; with no hole found it goes back to
 * its start. Press, hold and release share heldObject, lastPoint and drag, so the later two do
 * nothing to a ball unless a press has picked one up.
 */
#include "game/level_puzzles/world_t/peg_solitaire.h"

#include <limits>

namespace game::world_t {
namespace {

constexpr float kDropReach = 1.0f;  // from a let-go ball to a hole that takes it
constexpr float kSamePlace = 0.00001f;

}  // namespace

void Cell_T_1_BallObject::Describe(Type<Cell_T_1_BallObject>& /*type*/) {}

Cell_T_1_Balls::Cell_T_1_Balls()
    : LevelPuzzle({.id = "Cell_T1_balls",
                   .logs = kLogFinishAndSkip,
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true,
                   .skipSound = SoundItem::None}) {}

void Cell_T_1_Balls::Describe(Type<Cell_T_1_Balls>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(ballObjects), FIELD(ballPositions), FIELD(mainPoint), FIELD(heldObject),
              FIELD(finished), FIELD(started), FIELD(restarting), FIELD(cachedBalls))
      .Operations(OPERATION(Restart), OPERATION(CheckIfFinished), OPERATION(CheckIfStarted))
      .Expects([](const Cell_T_1_Balls&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::T1KulkiMinigra, SoundItem::T1KoniecRuchow});
      });
}

// Kept before any move, since ballObjects shrinks as balls leave the board and a restart needs
// them all, in their first order.
void Cell_T_1_Balls::SetUp() { cachedBalls = ballObjects; }

bool Cell_T_1_Balls::CheckIfStarted() const { return core::AllShown(ballObjects); }

void Cell_T_1_Balls::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  // Latched: the balls are asked only until all of them have been seen shown once.
  if (!started) started = CheckIfStarted();
  if (!started || finished || restarting || !hit) return;
  if (HitName(hit) == kRestartButton) return Restart();
  const int index = core::IndexOfHit(ballObjects, hit);
  if (index < 0) return;
  heldObject = ballObjects[index];
  // Has to be read before the drag moves the ball, because the jump is measured from this point
  // and not from where the ball is let go.
  lastPoint = Here(heldObject->node->Position());
  drag.Grab(heldObject->node, position);
}

void Cell_T_1_Balls::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (finished || restarting || !heldObject) return;
  drag.Follow(position);
}

void Cell_T_1_Balls::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (finished || restarting || !heldObject) return;
  Release_Ball();
}

void Cell_T_1_Balls::Release_Ball() {
  const Ref<Cell_T_1_BallObject> ball = std::exchange(heldObject, nullptr);
  // Read before the drag is reset on the next line, which would lose the starting place.
  const Vec3 start = drag.Home();
  drag = {};
  const Ref<Node> hole = GetClosestFreePoint(*ball->node);
  if (!hole) {
    PlaySound(SoundItem::T1KoniecRuchow);
    Settle(ball->node, start);
    return;
  }
  Settle(ball->node, hole->Position());
  CalculateMove(start, hole->Position(), ball);
  // Comes after CalculateMove, since the crossed balls must have left ballObjects before it is
  // counted.
  CheckIfFinished();
}

Ref<Node> Cell_T_1_Balls::GetClosestFreePoint(const Node& held) const {
  const Vec2 dropped = Here(held.Position());
  float best = std::numeric_limits<float>::infinity();
  Ref<Node> found;
  for (const Ref<Node>& hole : ballPositions) {
    const Vec2 at = Here(hole->Position());
    if (Distance(at, dropped) > kDropReach || Distance(at, lastPoint) < kSamePlace) continue;
    const float distance = Distance(at, dropped);
    // The cheap test on distance comes before the one that walks over all the balls. With valid
    // holes 0.6 and 0.4 away, in that order, the second replaces the first; of two equally near,
    // the first stays.
    if (distance >= best || !IsPointValid(at, held)) continue;
    best = distance;
    found = hole;
    PlaySound(SoundItem::T1KulkiMinigra);
  }
  return found;
}

bool Cell_T_1_Balls::IsPointValid(Vec2 point, const Node& held) const {
  if (!PegBoardRules::IsJumpValid(lastPoint, point)) return false;
  // A hole is taken when another shown ball lies practically on it, which relies on Settle giving
  // balls the x and y of their hole. The held ball is left out, as it lies where it was dropped.
  return !ballObjects.Any([&](const Ref<Cell_T_1_BallObject>& ball) {
    return ball && ball->node != &held && ball->node->IsActiveInHierarchy() &&
           Distance(Here(ball->node->Position()), point) < kSamePlace;
  });
}

// Every other ball that the straight way from one hole to the other passes over leaves the board.
void Cell_T_1_Balls::CalculateMove(Vec3 from, Vec3 to, const Ref<Cell_T_1_BallObject>& ball) {
  List<Ref<Cell_T_1_BallObject>> others;
  List<Shape> shapes;
  for (const Ref<Cell_T_1_BallObject>& other : ballObjects) {
    // The moved ball already stands at the end of the way and would be counted as crossed, so it
    // is treated as having no collider. Hidden balls and those with a disabled collider can't be
    // crossed either.
    const Ref<Collider> collider = other == ball ? nullptr : other->node->Get<Collider>();
    if (!collider || !collider->IsEnabled() || !other->node->IsActiveInHierarchy()) continue;
    others.Add(other);
    shapes.Add(collider->WorldShape());
  }
  // World coordinates here, to match the shapes, although length and angle were judged in the
  // puzzle's own space. The indices point into others, so removing from ballObjects inside the
  // loop doesn't shift them.
  for (const int crossed : PegBoardRules::Crossed(Vec2(from), Vec2(to), shapes)) {
    ballObjects.Remove(others[crossed]);
    others[crossed]->node->SetActive(false);
  }
}

void Cell_T_1_Balls::Settle(const Ref<Node>& ball, Vec3 target) {
  // The ball keeps its own z, so that moving it to a hole doesn't change its depth.
  ball->SetPosition(WithZ(Vec2(target), ball->Position().z));
}

void Cell_T_1_Balls::CheckIfFinished() {
  if (finished || !PegBoardRules::IsSolved(ballObjects.Count())) return;
  finished = true;
  Win();
}

void Cell_T_1_Balls::Restart() {
  if (!started || finished) return;
  restarting = true;
  heldObject = nullptr;
  drag = {};
  ballObjects.clear();
  // Ball i goes to hole i, and the shorter list ends the loop, so neither is read past its end.
  for (int index = 0; index < cachedBalls.Count() && index < ballPositions.Count(); ++index) {
    const Ref<Cell_T_1_BallObject>& ball = cachedBalls[index];
    Settle(ball->node, ballPositions[index]->Position());
    ball->node->SetActive(true);
    ballObjects.Add(ball);
  }
  restarting = false;
  PlaySound(SoundItem::T1KulkiMinigra);
}

void Cell_T_1_Balls::OnDisable() {
  LevelPuzzle::OnDisable();
  // A ball that is held as the board shuts goes back to its hole.
  if (heldObject) Settle(heldObject->node, drag.Home());
  heldObject = nullptr;
  drag = {};
}

}  // namespace game::world_t
