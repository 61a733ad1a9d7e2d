/*
 * Runs two drag puzzles in which the press, hold and release calls share the index of the held
 * item and leave the moving to a DragSession. In the first, a release compares the node under the
 * finger with the object's open spots, counts a match, and then springs the object back either
 * way. In the second, a press starts a short timer: if it runs out, the piece is dragged and its
 * place judged on release, and if the release comes first, the piece is turned and its angle
 * judged. Both finish through Win with their own events.
 */
#include "game/puzzles/drag/drag_to_spot.h"

#include "engine/graphics/sprite.h"

namespace game::kit {

using level::PzEventController;

void PzDragOnDropSpot::DraggableObject::Describe(Type<DraggableObject>& type) {
  type.Fields(FIELD(dropSpot), FIELD(onDrop), FIELD(isCompleted));
}

// The spot is marked before its events go out, so whatever they set off already finds it filled.
void PzDragOnDropSpot::DraggableObject::OnDrop() {
  isCompleted = true;
  PzEventController::Instance()->InvokeEvents(onDrop);
}

void PzDragOnDropSpot::Drag::Describe(Type<Drag>& type) {
  type.Fields(FIELD(objToDrag), FIELD(dropSpot), FIELD(onDrag), FIELD(onRelease), FIELD(onComplete),
              FIELD(dropAmount));
}

// The events go out on the drop that fills the last spot: with three spots, the first two drops
// only raise dropAmount to 1 and 2, and the third makes it 3.
void PzDragOnDropSpot::Drag::OnDrop() {
  if (++dropAmount == dropSpot.Count()) onComplete.InvokeEvents();
}

void PzDragOnDropSpot::Describe(Type<PzDragOnDropSpot>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(addLayerOrderOnDrag), FIELD(draggableObject),
                                FIELD(onComplete), FIELD(canClick), FIELD(isDragging));
}

void PzDragOnDropSpot::OnStart() {
  for (Drag& each : draggableObject) {
    // Kept in the parent's space, so SpringBack still fits if the parent has moved since.
    if (each.objToDrag) each.startLocalPos = each.objToDrag->LocalPosition();
  }
}

void PzDragOnDropSpot::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver() || !hit) return;
  // Closed before the search and opened again on a miss. After a hit it stays closed until
  // Released or OnDisable, so a second press cannot change dragId in the middle of a drag.
  canClick = false;
  dragId = core::IndexOfHit(draggableObject, hit, [](const Drag& each) { return each.objToDrag; });
  if (dragId < 0) {
    canClick = true;
    return;
  }
  draggableObject[dragId].onDrag.InvokeEvents();
  drag.Grab(hit.GetNode(), core::FingerAt(position),
            {.keepGrabOffset = false, .sortingOrder = addLayerOrderOnDrag});
  isDragging = true;
}

void PzDragOnDropSpot::Holding(Vec3 position) {
  if (isDragging) drag.Follow(core::FingerAt(position));
}

void PzDragOnDropSpot::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  if (!isDragging) return;
  isDragging = false;
  Drag& dragged = draggableObject[dragId];
  dragged.onRelease.InvokeEvents();
  drag.LetGo();
  for (DraggableObject& spot : dragged.dropSpot) {
    // A filled spot is passed over, so each one adds to dropAmount once at most. A release over
    // nothing, or over a spot of another object, matches none and only springs the object back.
    if (spot.isCompleted || !hit || spot.dropSpot != hit.GetNode()) continue;
    spot.OnDrop();
    dragged.OnDrop();
    break;
  }
  SpringBack();
  // An object with an empty spot list counts as done from the start, as 0 equals 0. After a win
  // canClick stays false.
  if (draggableObject.All([](const Drag& each) { return each.IsCompleted(); })) {
    Win(&onComplete);
  } else {
    canClick = true;
  }
}

// The index test covers dragId at -1, which is its value until a press and after a press that hit
// no object.
void PzDragOnDropSpot::SpringBack() {
  if (draggableObject.HasIndex(dragId) && draggableObject[dragId].objToDrag) {
    draggableObject[dragId].objToDrag->SetLocalPosition(draggableObject[dragId].startLocalPos);
  }
}

// An object held when the close-up shuts goes back, and the next press is taken.
void PzDragOnDropSpot::OnDisable() {
  KitPuzzle::OnDisable();
  // Reads and clears the flag in one step, so a release that still arrives after the close-up has
  // shut returns early and fills no spot.
  if (!std::exchange(isDragging, false)) return;
  drag.LetGo();
  SpringBack();
  canClick = !IsOver();
}

void PzDragPuzzleOffset::Pieces::Describe(Type<Pieces>& type) {
  type.Fields(FIELD(puzzlePiece), FIELD(spriteRenderer), FIELD(inCorrectArea),
              FIELD(isCorrectRotation), FIELD(minXYArea), FIELD(maxXYArea), FIELD(correctRotation),
              FIELD(hasAlternativeCorrectRotation), FIELD(alternativeCorrectRotation));
}

// Compares by the shortest way round: 359.5 against a right angle of 0 differs by half a degree
// and passes. A difference of exactly 1 fails.
bool PzDragPuzzleOffset::Pieces::HasRightAngle(float at, bool alternativeToo) const {
  if (std::abs(DeltaAngle(at, correctRotation)) < 1) return true;
  return alternativeToo && hasAlternativeCorrectRotation &&
         std::abs(DeltaAngle(at, alternativeCorrectRotation)) < 1;
}

// The bounds are strict, so a piece exactly on an edge is outside: with x from 0 to 2, 1.9 counts
// and 2 does not.
bool PzDragPuzzleOffset::Pieces::InArea(Vec3 local) const {
  return minXYArea.x < local.x && local.x < maxXYArea.x && minXYArea.y < local.y &&
         local.y < maxXYArea.y;
}

void PzDragPuzzleOffset::Describe(Type<PzDragPuzzleOffset>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(pieces), FIELD(holdingLayerOrder), FIELD(releasedLayerOrder),
                                FIELD(isHolding), FIELD(rotationAngle), FIELD(pieceClicked),
                                FIELD(pieceDropped), FIELD(completed), FIELD(rotationClick),
                                FIELD(clickedIndex), FIELD(camZ), FIELD(angle));
}

// The alternative angle counts from the start too, as it does after a turn.
void PzDragPuzzleOffset::OnStart() {
  CheckWin();
  for (Pieces& piece : pieces) {
    if (!piece.puzzlePiece) continue;
    // Both flags are taken from where the scene lays the piece, so one that already lies right
    // need not be touched to count.
    piece.isCorrectRotation = piece.HasRightAngle(piece.puzzlePiece->LocalAngle(), true);
    piece.inCorrectArea = piece.InArea(piece.puzzlePiece->LocalPosition());
  }
}

void PzDragPuzzleOffset::SetOrder(Pieces& piece, int order) const {
  if (piece.spriteRenderer) piece.spriteRenderer->order = order;
}

void PzDragPuzzleOffset::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || IsOver() || !hit) return;
  clickedIndex =
      core::IndexOfHit(pieces, hit, [](const Pieces& piece) { return piece.puzzlePiece; });
  if (clickedIndex < 0) return;
  SetOrder(pieces[clickedIndex], holdingLayerOrder);
  pieceClicked.InvokeEvents();
  colClickPoint = core::FingerAt(position);
  // Drops a timer left from an earlier press, so that only the newest press can start a drag.
  Cancel(&PzDragPuzzleOffset::StartHolding);
  After(kHoldSeconds, &PzDragPuzzleOffset::StartHolding);
}

// Runs once the finger has been down for kHoldSeconds. The index is tested again because a release
// in the meantime sets it to -1.
void PzDragPuzzleOffset::StartHolding() {
  if (!pieces.HasIndex(clickedIndex) || !IsRunning()) return;
  isHolding = true;
  // Grabs at the point of the press, not where the finger is now, so the offset kept is the one
  // between the piece and the first touch.
  drag.Grab(pieces[clickedIndex].puzzlePiece, colClickPoint,
            {.keepGrabOffset = true,
             .hideCollider = false,
             .order = core::DragSession::Order::Absolute,
             .sortingOrder = holdingLayerOrder});
}

void PzDragPuzzleOffset::Holding(Vec3 position) {
  if (isHolding && canPlay) drag.Follow(core::FingerAt(position));
}

void PzDragPuzzleOffset::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  if (!canPlay || !pieces.HasIndex(clickedIndex)) return;
  Pieces& piece = pieces[clickedIndex];
  // isHolding tells a drag from a tap. A drag can change only the area flag and a tap only the
  // angle flag, so each branch judges just its own.
  if (isHolding) {
    isHolding = false;
    drag.LetGo(releasedLayerOrder);
    pieceDropped.InvokeEvents();
    piece.inCorrectArea = piece.InArea(piece.puzzlePiece->LocalPosition());
  } else {
    Cancel(&PzDragPuzzleOffset::StartHolding);
    rotationClick.InvokeEvents();
    // With the default 90, a piece at 270 whose right angle is 0 goes to 360, which HasRightAngle
    // takes as 0, so the tap sets it right.
    piece.puzzlePiece->SetLocalAngle(piece.puzzlePiece->LocalAngle() + rotationAngle);
    piece.isCorrectRotation = piece.HasRightAngle(piece.puzzlePiece->LocalAngle(), true);
  }
  SetOrder(piece, releasedLayerOrder);
  clickedIndex = -1;
  CheckWin();
}

// Relies on the flags stored in the pieces and measures nothing itself, so they must be brought up
// to date first. An empty list never wins.
void PzDragPuzzleOffset::CheckWin() {
  if (pieces.empty() || !pieces.All([](const Pieces& piece) {
        return piece.inCorrectArea && piece.isCorrectRotation;
      })) {
    return;
  }
  canPlay = false;
  Win(&completed);
}

// A piece held when the close-up shuts stays where it was dropped, and is judged there.
void PzDragPuzzleOffset::OnDisable() {
  KitPuzzle::OnDisable();
  // Comes before the test of isHolding, because a press still waiting on its timer has not set
  // that flag and would otherwise turn into a drag after the close-up has shut.
  Cancel(&PzDragPuzzleOffset::StartHolding);
  if (!std::exchange(isHolding, false) || !pieces.HasIndex(clickedIndex)) return;
  drag.LetGo(releasedLayerOrder);
  Pieces& piece = pieces[clickedIndex];
  piece.inCorrectArea = piece.InArea(piece.puzzlePiece->LocalPosition());
  clickedIndex = -1;
}

}  // namespace game::kit
