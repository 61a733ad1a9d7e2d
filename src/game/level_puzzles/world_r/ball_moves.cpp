/*
 * Matches key presses against a set route and moves a ball with each match. The controller's press
 * handler finds the key that was hit, lights it and compares its ID with the next entry of the
 * order, then either steps the ball or sends it home and restarts the count. One direction number
 * is shared by all of this: it is a key's ID, an entry of the order and an index into the step
 * table. Closing mid-animation is settled by OnDisable in each part, which stops its tween or
 * timer and restores its resting look.
 */
#include "game/level_puzzles/world_r/ball_moves.h"

#include "engine/graphics/sprite.h"

namespace game::world_r {
namespace {

// The warning shows at full strength at once, holds, and is gone.
constexpr float kWarningSeconds = 0.2f;
constexpr float kWarningEdgeSeconds = 0.002f;

// By direction: none, up, down, left, right.
constexpr float kPitch = R_4_Ball::kPitch;
// Indexed by direction, so the rows must keep the order of the key IDs; Move checks the range
// before it reads one.
constexpr Vec3 kSteps[] = {
    {0, 0, 0}, {0, kPitch, 0}, {0, -kPitch, 0}, {-kPitch, 0, 0}, {kPitch, 0, 0}};

}  // namespace

void R_4_Ball::Describe(Type<R_4_Ball>& type) {
  type.Fields(FIELD(startPosition)).Operations(OPERATION(Move));
}

void R_4_Ball::OnCreate() { target = node->LocalPosition(); }

Vec3 R_4_Ball::Home() const {
  // With no start node or no parent, home is the end of the last step, so a wrong key leaves the
  // ball there.
  if (!startPosition || !node->Parent()) return target;
  const Vec3 home = node->Parent()->ToLocal(startPosition->Position());
  return {home.x, home.y, node->LocalPosition().z};
}

// A step goes on from where the last one ends, so that quick presses keep the ball on the grid.
void R_4_Ball::Move(int direction) {
  if (direction == 0) {
    // The running step is stopped first, or it would go on writing positions after the jump home.
    step.Kill();
    target = Home();
    node->SetLocalPosition(target);
    return;
  }
  if (direction < 0 || direction > 4) return;
  step.Kill();
  // Two quick presses of 4 from x = 0 make the target 1.5 and then 3, wherever the ball is drawn
  // when the second one comes.
  target += kSteps[direction];
  step = TweenLocalMove(node, target, kStepSeconds);
}

void R_4_Ball::OnDisable() {
  step.Kill();
  node->SetLocalPosition(target);
}

void R_4_Taster::Describe(Type<R_4_Taster>& type) {
  type.Fields(FIELD(ID), FIELD(spriteRenderer)).Operations(OPERATION(Press));
}

void R_4_Taster::OnCreate() {
  if (!spriteRenderer) spriteRenderer = node->Get<Sprite>();
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

void R_4_Taster::Press() {
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
  // A second press drops the pending Unlight, so the picture stays lit for the full time after the
  // latest press.
  Cancel(&R_4_Taster::Unlight);
  After(kLitSeconds, &R_4_Taster::Unlight);
}

void R_4_Taster::Unlight() {
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

void R_4_Taster::OnDisable() {
  Cancel(&R_4_Taster::Unlight);
  Unlight();
}

R_4_MG_Ball_Controller::R_4_MG_Ball_Controller()
    : LevelPuzzle({.id = "Cell_R4_compas",
                   .winSound = SoundItem::None,
                   .skipSound = SoundItem::None,
                   .closeSound = SoundItem::P2PoprawnaKombinacja}) {}

void R_4_MG_Ball_Controller::Describe(Type<R_4_MG_Ball_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(ball), FIELD(wrongMoveIndicator), FIELD(currentTaster), FIELD(order),
              FIELD(moveCount), FIELD(canClick))
      .Operations(OPERATION(PlayWrongMoveAnimation))
      .Expects([](const R_4_MG_Ball_Controller&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::R4_arrow, SoundItem::R4_correct});
      });
}

// A wrong key is not the first move of a new try.
void R_4_MG_Ball_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick) return;
  currentTaster = hit ? hit.GetNode()->Get<R_4_Taster>() : nullptr;
  if (!currentTaster) return;
  currentTaster->Press();
  // The count is tested first, so that the order is not read past its end. With a route starting
  // 4, 2, a second 4 in a row fails and resets the count, and the route must begin with yet
  // another 4.
  const bool right = moveCount < order.Count() && currentTaster->ID == order[moveCount];
  ++moveCount;
  if (right) {
    if (ball) ball->Move(currentTaster->ID);
    PlaySound(SoundItem::R4_arrow);
  } else {
    PlayWrongMoveAnimation();
    if (ball) ball->Move(0);
    moveCount = 0;
    PlaySound(SoundItem::R4_correct);
  }
  if (moveCount == order.Count()) Win();
}

void R_4_MG_Ball_Controller::PlayWrongMoveAnimation() {
  if (!wrongMoveIndicator) return;
  warning.Kill();
  Color& color = wrongMoveIndicator->color;
  // Up to full alpha in 0.002 s, then a tween to the alpha it already has, which serves as a hold
  // of 0.2 s, then down to 0 in 0.002 s.
  warning = TweenSequence(
      {TweenColor(*wrongMoveIndicator, color, color.WithAlpha(1), kWarningEdgeSeconds),
       TweenColor(*wrongMoveIndicator, color, color.WithAlpha(1), kWarningSeconds),
       TweenColor(*wrongMoveIndicator, color, color.WithAlpha(0), kWarningEdgeSeconds)});
}

void R_4_MG_Ball_Controller::OnDisable() {
  LevelPuzzle::OnDisable();
  warning.Kill();
  if (wrongMoveIndicator) wrongMoveIndicator->color.a = 0;
}

}  // namespace game::world_r
