/*
 * Turns presses and drags on field nodes into steps of BlockRules, and their results into moving
 * nodes. OnStart builds board from the scene; from then on board decides, and Show rewrites the
 * copies in fields and pieces. A drag runs from Pressed through Holding to NextAnchor and MoveTo,
 * a tap from Pressed through Released to Turn. Both shut canClick while the piece travels; EndMove
 * opens it again, and WinCheck either ends the puzzle or refreshes the signs that a piece can
 * turn.
 */
#include "game/puzzles/slide/matrix_slide.h"

#include "engine/graphics/camera.h"
#include "game/puzzles/helpers/sprite_fader.h"
#include "game/puzzles/helpers/transform_helper.h"

namespace game::kit {

void PzMatrixSlide::Index::Describe(Type<Index>& type) { type.Fields(FIELD(row), FIELD(col)); }

PzMatrixSlide::Index PzMatrixSlide::Index::Add(Index other, bool negative) const {
  // For instance {2, 1} with {1, 0} gives {3, 1}, or {1, 1} when negative.
  const int sign = negative ? -1 : 1;
  return {row + sign * other.row, col + sign * other.col};
}

void PzMatrixSlide::Piece::Describe(Type<Piece>& type) {
  type.Fields(FIELD(piece), FIELD(canRotate), FIELD(fieldsOccupied), FIELD(rotateObject),
              FIELD(dirrection), FIELD(haveSpaceToRotate), FIELD(isRotationPossible),
              FIELD(fieldId));
}

void PzMatrixSlide::Field::Describe(Type<Field>& type) {
  type.Fields(FIELD(field), FIELD(inactive), FIELD(dontOccupie), FIELD(pieceId));
}

void PzMatrixSlide::Describe(Type<PzMatrixSlide>& type) {
  type.Base<KitPuzzle>().Fields(
      FIELD(matrixWidth), FIELD(rotationTime), FIELD(movementTime), FIELD(pieces), FIELD(fields),
      FIELD(onFinish), FIELD(onClick), FIELD(onMove), FIELD(canClick), FIELD(pressedFieldId),
      FIELD(selectedObj), FIELD(lastSelectedObj), FIELD(holdingFieldIndex),
      FIELD(pressedFieldIndex), FIELD(newStartIndex));
}

// Each piece is found on its anchor field, as the scene has them when first switched on.
void PzMatrixSlide::OnStart() {
  for (int field = 0; field < fields.Count(); ++field) {
    const Ref<Node>& node = fields[field].field;
    if (!node || node->ChildCount() == 0) continue;
    for (Piece& piece : pieces) {
      // Only the first child of a field is compared; a piece found on no field keeps the fieldId
      // it came with.
      if (piece.piece == node->Child(0)) {
        piece.fieldId = field;
        break;
      }
    }
  }
  List<bool> keepFree;
  for (const Field& field : fields) keepFree.Add(field.dontOccupie);
  List<BlockRules::Piece> runs;
  for (const Piece& piece : pieces) {
    // The cast, and the one back in Show, need both enums to list Up, Down, Left and Right in the
    // same order.
    runs.Add({piece.fieldId, piece.fieldsOccupied, static_cast<BlockRules::Way>(piece.dirrection)});
  }
  board = BlockRules(matrixWidth, std::move(keepFree), std::move(runs));
  Show();
  UpdateIndicators();
}

void PzMatrixSlide::Show() {
  for (int field = 0; field < fields.Count(); ++field)
    fields[field].pieceId = board.Covering(field);
  for (int piece = 0; piece < pieces.Count(); ++piece) {
    pieces[piece].fieldId = board.PieceAt(piece).anchor;
    pieces[piece].dirrection = static_cast<Dirrection>(board.PieceAt(piece).way);
  }
}

void PzMatrixSlide::UpdateIndicators() {
  for (int id = 0; id < pieces.Count(); ++id) {
    Piece& piece = pieces[id];
    if (!piece.canRotate) continue;
    const bool room = board.CanTurn(id);
    // Fades only when the room has changed since the last call, so a sign that already shows does
    // not start again after each move.
    if (room && !piece.haveSpaceToRotate && piece.rotateObject) {
      piece.rotateObject->FadeIn(true);
      if (const auto spin = piece.rotateObject->node->Get<PzTransform>()) {
        piece.rotateObject->node->SetLocalRotation({});
        spin->RotateFullCircle();
      }
    } else if (!room && piece.haveSpaceToRotate && piece.rotateObject) {
      piece.rotateObject->FadeOut(true);
    }
    piece.haveSpaceToRotate = room;
  }
}

int PzMatrixSlide::FieldOf(const Ref<Node>& node) const {
  for (int field = 0; node && field < fields.Count(); ++field) {
    if (fields[field].field == node) return field;
  }
  return -1;
}

void PzMatrixSlide::Forget() {
  pressedFieldId = -1;
  selectedObj = nullptr;
  lastSelectedObj = nullptr;
}

// Every press forgets the one before, even one that touches nothing of the puzzle.
void PzMatrixSlide::Pressed(Vec3, const Hit& hit) {
  Forget();
  if (!hit || !canClick || !TakesInput()) return;
  pressedFieldId = FieldOf(hit.GetNode());
  if (pressedFieldId < 0) return;
  pressedFieldIndex = ToIndex(pressedFieldId);
  onClick.InvokeEvents();
  selectedObj = lastSelectedObj = hit.GetNode();
}

void PzMatrixSlide::Holding(Vec3 position) {
  if (pressedFieldId < 0 || !canClick || !TakesInput()) return;
  const Hit hit = HitAt(Camera::Main()->ScreenToWorld(position));
  const Ref<Node> over = hit ? hit.GetNode() : nullptr;
  if (!over || over == selectedObj || over == lastSelectedObj) return;
  // Noted before the field is tried, so a refused one is not tried again each frame while the
  // finger rests on it.
  lastSelectedObj = over;
  const int field = FieldOf(over);
  const int id = board.Covering(pressedFieldId);
  if (field < 0 || id == BlockRules::kFree) return;
  holdingFieldIndex = ToIndex(field);
  // The step is made from the anchor, whichever field was pressed: 4 wide, a piece on 4 and 5
  // pressed at 5 and dragged to 6 gets anchor 5.
  const int anchor = board.NextAnchor(id, pressedFieldId, field);
  if (anchor < 0) return;
  newStartIndex = ToIndex(anchor);
  board.MoveTo(id, anchor);
  Show();
  const Ref<Node> piece = pieces[id].piece, target = fields[anchor].field;
  piece->SetParent(target);
  BlockInputForMove();
  // With EndMove, which forgets the press before it opens canClick, this limits one press to one
  // step.
  canClick = false;
  selectedObj = nullptr;
  onMove.InvokeEvents();
  MovePiece(piece, target->ToWorld(Vec3(0, 0, piece->LocalPosition().z)), movementTime,
            core::Straight(piece, piece->Position()));
}

void PzMatrixSlide::Released(Vec3 position, bool, const Hit& hit) {
  if (pressedFieldId < 0 || !canClick || !TakesInput()) return;
  // A quick drag of one field may first reach the next field in the frame that lets go.
  if (hit && hit.GetNode() != selectedObj) return Holding(position);
  if (!hit) return;
  // A tap on a free field turns nothing.
  const int id = board.Covering(pressedFieldId);
  if (id == BlockRules::kFree || !pieces[id].canRotate) return;
  // haveSpaceToRotate dates from the last UpdateIndicators, and board.Turn tests the room again
  // itself. On success the press is forgotten only in EndMove.
  if (!pieces[id].haveSpaceToRotate || !board.Turn(id)) return Forget();
  Turn(id);
}

// A turn is a move that stays in place; cut short, it ends turned the whole quarter.
void PzMatrixSlide::Turn(int id) {
  // board has turned already in Released, so the copies are brought up to date before the node
  // starts to turn.
  Show();
  BlockInputForMove();
  canClick = false;
  TurnPiece(pieces[id].piece, 90, rotationTime);
}

void PzMatrixSlide::EndMove() {
  Forget();
  canClick = !IsOver();
}

void PzMatrixSlide::WinCheck() {
  if (IsOver()) return;
  // A move or turn can open or close the room of other pieces too, so all signs are looked at
  // again.
  if (!board.IsSolved()) return UpdateIndicators();
  canClick = false;
  for (Piece& piece : pieces) {
    if (piece.canRotate && piece.rotateObject) piece.rotateObject->FadeOut(true);
  }
  Win(&onFinish);
  Log("END");
}

}  // namespace game::kit
