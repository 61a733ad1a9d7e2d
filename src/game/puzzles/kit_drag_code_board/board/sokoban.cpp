/*
 * Lets a dolly walk between fields and push boxes until the board is solved. OnStart turns the
 * field list into `rules`, which then decides what each tap does, while the code here moves the
 * nodes to match. A tap runs from Pressed through OnFieldClick to Push or Walk; these reparent
 * nodes first, then hand RunMove a coroutine and a closure that sets the exact end state. Moves,
 * `dollyIndex` and `rules` share indices into `field`, so that list must keep its order after
 * OnStart.
 */
#include "game/puzzles/kit_drag_code_board/board/sokoban.h"

#include "engine/graphics/sprite.h"

namespace game::kit_drag_code_board {

void PzSokoban::Field::Describe(engine::Type<Field>& type) {
  type.Fields(FIELD(field), FIELD(type), FIELD(isFinish), FIELD(row), FIELD(col), FIELD(listIndex),
              FIELD(nodeIndex));
}

void PzSokoban::Describe(engine::Type<PzSokoban>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(row), FIELD(col), FIELD(dolly), FIELD(resetButton), FIELD(dollyMovementTime),
              FIELD(dollyRotationTime), FIELD(field), FIELD(onClick), FIELD(onFollowPath),
              FIELD(onMoveBox), FIELD(onFinish), FIELD(onReset), FIELD(dollyIndex))
      .Operations(OPERATION(ResetScene));
}

// Fields lie row by row: with `col` at 5, index 7 becomes row 1, column 2. A `col` of 0 gives 0, 0
// instead of a division by zero.
void PzSokoban::DefineMatrix() {
  for (int i = 0; i < field.Count(); ++i) {
    field[i].row = col ? i / col : 0;
    field[i].col = col ? i % col : 0;
  }
}

void PzSokoban::OnStart() {
  DefineMatrix();
  List<BoxPushing::Field> fields;
  List<int> boxes;
  for (int i = 0, nodes = 0; i < field.Count(); ++i) {
    Field& place = field[i];
    place.listIndex = i;
    if (!place.field) place.type = Type::Blocked;
    const bool blocked = place.type == Type::Blocked;
    // Open places are numbered without gaps, so open, blocked, open gives 0, -1, 1.
    place.nodeIndex = blocked ? -1 : nodes++;
    fields.Add({blocked, place.isFinish, place.field ? place.field->LocalPosition() : Vec3()});
    const Ref<Node> child = blocked ? nullptr : place.Child();
    if (child && child == dolly && dollyIndex == -1) dollyIndex = i;
    // Any other child of an open field counts as a box. `box` and `boxParent` grow together, and
    // ResetScene pairs them by position.
    if (child && child != dolly) {
      box.Add(child);
      boxParent.Add(place.field);
      boxes.Add(i);
    }
  }
  rules.emplace(row, col, fields, dollyIndex, boxes);
  dollyStartParent = dolly->Parent();
  dollyStartRot = dolly->Rotation();
  WinCheck();
}

// A null object gives -1; without that test it would match a place that has no node.
int PzSokoban::GetIndex(const Ref<Node>& object) const {
  for (int i = 0; object && i < field.Count(); ++i) {
    if (field[i].field == object) return i;
  }
  return -1;
}

void PzSokoban::Pressed(Vec3, const Hit& hit) {
  if (!TakesInput() || !rules) return;
  if (resetButton && hit.GetNode() == resetButton) {
    onClick.InvokeEvents();
    return ResetScene();
  }
  const int index = GetIndex(hit.GetNode());
  if (index == -1 || index == rules->Dolly()) return;
  onClick.InvokeEvents();
  OnFieldClick(index);
}

void PzSokoban::OnFieldClick(int index) {
  const BoxPushing::Move move = rules->Tap(index);
  if (move.kind == BoxPushing::Move::Kind::Push) return Push(move);
  if (move.kind == BoxPushing::Move::Kind::Walk) Walk(move);
}

void PzSokoban::Push(const BoxPushing::Move& push) {
  // The box is fetched before the dolly enters its field, as both would be children of it
  // afterwards.
  const Ref<Node> pushed = field[push.box].Child();
  dollyIndex = push.box;
  dolly->SetParent(field[push.box].field);
  pushed->SetParent(field[push.beyond].field);
  // The dolly travels to x and y of 0 in its new field, so its negated local position is the
  // direction. It is read before the motion changes it.
  const Quat facing = Facing(-dolly->LocalPosition());
  RunMove(MoveBox(pushed), [this, pushed, facing] {
    pushed->SetLocalPosition({0, 0, pushed->LocalPosition().z});
    dolly->SetLocalPosition({0, 0, dolly->LocalPosition().z});
    dolly->SetRotation(facing);
  });
}

void PzSokoban::Walk(const BoxPushing::Move& walk) {
  const Ref<Node> from = field[dollyIndex].field, to = field[walk.route.back()].field;
  // Only the last leg sets the final facing: from field 5, route {6, 11} uses 6 to 11, but route
  // {6} uses 5 to 6. `from` must be read before `dollyIndex` changes.
  const Vec3 lastLeg =
      to->Position() -
      (walk.route.Count() > 1 ? field[walk.route[walk.route.Count() - 2]].field : from)->Position();
  dollyIndex = walk.route.back();
  const Vec3 start = dolly->Position();
  dolly->SetParent(to);
  // Already a child of the goal, the dolly is put back where it stood, since FollowPath moves it
  // in world positions.
  dolly->SetPosition(start);
  const Quat facing = Facing(lastLeg);
  RunMove(FollowPath(walk.route), [this, facing] {
    dolly->SetLocalPosition({0, 0, dolly->LocalPosition().z});
    dolly->SetRotation(facing);
  });
}

// Zero rotation faces down the y axis: travel of (0, -1) needs no turn, (0, 1) half a turn.
Quat PzSokoban::Facing(Vec3 travel) const { return TurnZ(SignedAngle(Vec2(0, -1), Vec2(travel))); }

Routine PzSokoban::FollowPath(List<int> route) {
  onFollowPath.InvokeEvents();
  for (const int next : route) {
    const Vec3 start = dolly->Position();
    const Vec3 end = field[next].field->Position();
    const Quat startRotation = dolly->Rotation(), turned = Facing(end - start);
    // Each leg has its own clock, clamped to end exactly on the field: at 0.1 s a frame and a
    // movement time of 0.25, the shares are 0.4, 0.8 and 1. A turn slower than the leg is cut
    // short, and the next leg turns on from there.
    for (float elapsed = 0; elapsed < dollyMovementTime;) {
      elapsed += DeltaTime();
      dolly->SetPosition(
          Lerp(start, WithZ(Vec2(end), start.z), Clamp01(elapsed / dollyMovementTime)));
      dolly->SetRotation(Lerp(startRotation, turned, Clamp01(elapsed / dollyRotationTime)));
      co_await NextFrame();
    }
  }
}

Routine PzSokoban::MoveBox(Ref<Node> pushed) {
  onMoveBox.InvokeEvents();
  // The mark is cleared before the box leaves; the WinCheck after the move sets it again if the
  // box lands on a finish field.
  Mark(pushed, Color(1, 1, 1, 0));
  const Vec3 boxStart = pushed->LocalPosition(), dollyStart = dolly->LocalPosition();
  const Quat startRotation = dolly->Rotation(), turned = Facing(-dollyStart);
  for (float elapsed = 0; elapsed < dollyMovementTime;) {
    elapsed += DeltaTime();
    const float t = Clamp01(elapsed / dollyMovementTime);
    pushed->SetLocalPosition(Lerp(boxStart, {0, 0, boxStart.z}, t));
    dolly->SetLocalPosition(Lerp(dollyStart, {0, 0, dollyStart.z}, t));
    dolly->SetRotation(Lerp(startRotation, turned, Clamp01(elapsed / dollyRotationTime)));
    co_await NextFrame();
  }
}

void PzSokoban::Mark(const Ref<Node>& box, Color color) {
  if (!box || !box->ChildCount()) return;
  if (const auto sprite = box->Child(0)->Get<Sprite>()) sprite->color = color;
}

// Sets marks but clears none, which is left to MoveBox and ResetScene.
void PzSokoban::WinCheck() {
  if (!rules) return;
  for (int i = 0; i < field.Count(); ++i) {
    if (field[i].isFinish && rules->HasBox(i)) Mark(field[i].Child(), Color(1, 1, 1, 1));
  }
  if (rules->Won()) Win(&onFinish);
}

void PzSokoban::ResetScene() {
  if (!rules) return;
  rules->Reset();
  dollyIndex = rules->Dolly();
  dolly->SetParent(dollyStartParent);
  dolly->SetLocalPosition({0, 0, dolly->LocalPosition().z});
  dolly->SetRotation(dollyStartRot);
  // Marks are cleared for all boxes first, so that the WinCheck below lights just those that start
  // on a finish field.
  for (int i = 0; i < box.Count(); ++i) {
    box[i]->SetParent(boxParent[i]);
    box[i]->SetLocalPosition({0, 0, box[i]->LocalPosition().z});
    Mark(box[i], Color(0, 0, 0, 0));
  }
  WinCheck();
}

}  // namespace game::kit_drag_code_board
