/*
 * Plays a box-pushing board by moving nodes as a BoxPushing rules object decides. OnStart turns
 * the fields and their children into the rules; after that Pressed passes on a tapped field, and
 * the answer of rules->Tap is shown by Push or Walk, which both drive the dolly through Travel.
 * Nodes are hung under their new fields before the animation starts, so the tree is ahead of what
 * is seen on the way. ResetScene takes rules and nodes back to the start together.
 */
#include "game/puzzles/board/sokoban.h"

#include "engine/graphics/sprite.h"

namespace game::kit {

void PzSokoban::Field::Describe(engine::Type<Field>& type) {
  type.Fields(FIELD(field), FIELD(type), FIELD(isFinish), FIELD(row), FIELD(col), FIELD(listIndex),
              FIELD(nodeIndex));
}

void PzSokoban::Describe(engine::Type<PzSokoban>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(row), FIELD(col), FIELD(dolly), FIELD(resetButton), FIELD(dollyMovementTime),
              FIELD(dollyRotationTime), FIELD(field), FIELD(onClick), FIELD(onFollowPath),
              FIELD(onMoveBox), FIELD(onFinish), FIELD(onReset), FIELD(dollyIndex))
      .Operations(OPERATION(ResetScene))
      .Expects([](const PzSokoban& self, Expectations& expect) {
        expect.AtLeast("row", self.row, 1);
        expect.AtLeast("col", self.col, 1);
        // The rules take the fields row by row.
        if (self.field.Count() != self.row * self.col) {
          expect.Refuse(fmt::format("needs a field for each of its {} rows of {}, and has {}",
                                    self.row, self.col, self.field.Count()));
        }
      });
}

void PzSokoban::DefineMatrix() {
  for (int i = 0; i < field.Count(); ++i) {
    // With 3 columns, index 7 is row 2, column 1; a col of 0 gives 0 instead of a division by
    // zero.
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
    // Only open fields are numbered: open, blocked, open gives 0, -1, 1.
    place.nodeIndex = blocked ? -1 : nodes++;
    fields.Add({blocked, place.isFinish, place.field ? place.field->LocalPosition() : Vec3()});
    const Ref<Node> child = blocked ? nullptr : place.Child();
    if (child && child == dolly && dollyIndex == -1) dollyIndex = i;
    // A child other than the dolly counts as a box. box and boxParent grow together, since
    // ResetScene pairs them by index.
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
  // The box must be looked up before the dolly is hung under the same field, which would then hold
  // both.
  const Ref<Node> pushed = field[push.box].Child();
  dollyIndex = push.box;
  dolly->SetParent(field[push.box].field);
  pushed->SetParent(field[push.beyond].field);
  onMoveBox.InvokeEvents();
  Mark(pushed, Color(1, 1, 1, 0));
  BlockInputForMove();
  const Vec3 boxTarget = pushed->Parent()->ToWorld({0, 0, pushed->LocalPosition().z});
  MovePiece(pushed, boxTarget, dollyMovementTime, core::Straight(pushed, pushed->Position()));
  // The dolly's position is read after SetParent, so both stops are in the space of the field
  // being entered, as Travel expects.
  Travel({dolly->LocalPosition(), {0, 0, dolly->LocalPosition().z}});
}

// The route must not be empty: its last entry becomes the dolly's parent, and the stops are
// expressed in that field's space, at the dolly's own z.
void PzSokoban::Walk(const BoxPushing::Move& walk) {
  const Ref<Node> to = field[walk.route.back()].field;
  dollyIndex = walk.route.back();
  dolly->SetParent(to);
  List<Vec3> stops{dolly->LocalPosition()};
  for (const int next : walk.route) {
    stops.Add(WithZ(Vec2(to->ToLocal(field[next].field->Position())), dolly->LocalPosition().z));
  }
  onFollowPath.InvokeEvents();
  BlockInputForMove();
  Travel(stops);
}

// Leg by leg through `stops`, in the space of the field where the way ends, each leg taking
// dollyMovementTime and beginning with a turn of dollyRotationTime towards it.
void PzSokoban::Travel(List<Vec3> stops) {
  const int legs = stops.Count() - 1;
  const Quat start = dolly->Rotation();
  const Quat last = Facing(stops[legs] - stops[legs - 1]);
  const Ref<Node> cart = dolly;
  const float legTime = dollyMovementTime, turnTime = dollyRotationTime;
  const auto way = [=, this](float share, Vec3) {
    const float along = share * legs;
    // With 3 legs, share 0.5 gives along 1.5, the middle of leg 1; at share 1 along is 3, and the
    // cap keeps the dolly at the end of leg 2.
    const int leg = std::min(static_cast<int>(along), legs - 1);
    cart->SetLocalPosition(Lerp(stops[leg], stops[leg + 1], along - leg));
    const Quat from = leg == 0 ? start : Facing(stops[leg] - stops[leg - 1]);
    // The turn runs on time, not distance: with a leg of 0.4 s and a turn of 0.1 s it is done
    // after a quarter of the leg. The floor avoids dividing by a turn time of 0.
    const float turned = Clamp01((along - leg) * legTime / std::max(turnTime, 1e-6f));
    cart->SetRotation(Lerp(from, Facing(stops[leg + 1] - stops[leg]), turned));
  };
  // The last facing is set once more at the end, since a turn longer than its leg would stop
  // short.
  MovePiece(dolly, dolly->Parent()->ToWorld(stops[legs]), legs * legTime, way,
            [cart, last] { cart->SetRotation(last); });
}

// Measured from straight down, so travel down the board gives no turn; z plays no part.
Quat PzSokoban::Facing(Vec3 travel) const { return TurnZ(SignedAngle(Vec2(0, -1), Vec2(travel))); }

void PzSokoban::Mark(const Ref<Node>& box, Color color) {
  if (!box || !box->ChildCount()) return;
  if (const auto sprite = box->Child(0)->Get<Sprite>()) sprite->color = color;
}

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
  for (int i = 0; i < box.Count(); ++i) {
    box[i]->SetParent(boxParent[i]);
    box[i]->SetLocalPosition({0, 0, box[i]->LocalPosition().z});
    // Clears each mark, so that WinCheck below lights only the boxes that start on a finish field.
    Mark(box[i], Color(0, 0, 0, 0));
  }
  WinCheck();
}

}  // namespace game::kit
