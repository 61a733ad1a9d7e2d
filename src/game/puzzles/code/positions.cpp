/*
 * Runs two minigames in which taps move objects between fixed places. In the first, side buttons
 * slide one object along a list of positions and a submit button judges where it stands. In the
 * second, each tapped object climbs by segments or drops back. Both settle the new index first and
 * then start the movement towards it, so the index is ahead of what is seen while the piece
 * travels.
 */
#include "game/puzzles/code/positions.h"

#include "game/level/minigames/minigame_controller.h"

namespace game::kit {

void PzMoveSubmit::Describe(Type<PzMoveSubmit>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(leftButton), FIELD(rightButton), FIELD(submitButton),
                                FIELD(moveObject), FIELD(positions), FIELD(correctPositionIndex),
                                FIELD(currentPosition), FIELD(moveTime), FIELD(canClick),
                                FIELD(correctSubmit), FIELD(incorectSubmit), FIELD(leftButtonClick),
                                FIELD(rightButtonClick));
}

void PzMoveSubmit::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canClick || !TakesInput() || !hit) return;
  canClick = false;
  Log("Clicked!jej");
  const Ref<Node> tapped = hit.GetNode();
  // Built afresh from the fields at each tap, so currentPosition is the one index that lasts and
  // must be written back after a step.
  TrackRules slide{
      .places = positions.Count(), .current = currentPosition, .correct = correctPositionIndex};
  for (const auto& [button, direction, events] : {std::tuple{rightButton, 1, &rightButtonClick},
                                                  std::tuple{leftButton, -1, &leftButtonClick}}) {
    if (tapped != button) continue;
    events->InvokeEvents();
    const int start = currentPosition;
    // At an end the button's events have played but nothing moves: with three positions and the
    // object at 2, a step right would be 3 and is refused. Leaving the loop leads to the line that
    // opens taps again.
    if (!slide.Step(direction)) break;
    currentPosition = slide.current;
    return MoveObjectToPosition(start, currentPosition);
  }
  if (tapped == submitButton) {
    if (slide.IsRight()) {
      canPlay = false;
      return Win(&correctSubmit);
    }
    // A wrong submit plays its events and leaves the object in place, so the player can go on from
    // there.
    incorectSubmit.InvokeEvents();
  }
  canClick = true;
}

void PzMoveSubmit::MoveObjectToPosition(int start, int end) {
  // Without a parent the positions cannot be turned into world ones, so no move starts and taps
  // come back at once.
  if (!moveObject || !moveObject->Parent()) return void(canClick = true);
  BlockInputForMove();
  const Ref<Node> parent = moveObject->Parent();
  // The positions are local to the parent, while the move runs in world space. It sets out from
  // the stored start position, not from wherever the object happens to be.
  MovePiece(moveObject, parent->ToWorld(positions[end]), moveTime,
            core::Straight(moveObject, parent->ToWorld(positions[start])));
}

void PzTapPosition::TapObject::Describe(Type<TapObject>& type) {
  type.Fields(FIELD(coll), FIELD(obj), FIELD(startPos), FIELD(endPos), FIELD(finalSegment),
              FIELD(segments), FIELD(animationDuration), FIELD(currSegment), FIELD(moveSeg));
}

void PzTapPosition::Describe(Type<PzTapPosition>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(finished), FIELD(tapObjects), FIELD(onTap))
      .Operations(OPERATION(OnTap));
}

void PzTapPosition::OnStart() {
  rules = ClimbRules();
  for (const TapObject& each : tapObjects) {
    // At least one segment, because MoveObj divides the height by this number.
    rules.climbers.Add({.segments = std::max(each.segments, 1),
                        .finalSegment = each.finalSegment,
                        .currSegment = each.currSegment});
  }
}

void PzTapPosition::Pressed(Vec3 position, const Hit& hit) {
  // Tested ahead of the base class, so a finished puzzle does not pass the tap on to it either.
  if (finished) return;
  KitPuzzle::Pressed(position, hit);
  if (!hit || IsOver()) return;
  for (const TapObject& each : tapObjects) {
    // The search goes on after a match, so objects that share the tapped node all move.
    if (each.coll && each.coll->node == hit.GetNode()) OnTap(each.obj);
  }
}

// Also offered as an operation, and a call by that way skips the tests in Pressed. The onTap
// events play even if no entry holds the object.
void PzTapPosition::OnTap(Ref<Node> obj) {
  for (int index = 0; index < tapObjects.Count(); ++index) {
    if (tapObjects[index].obj == obj) MoveObj(index);
  }
  onTap.InvokeEvents();
}

// The way is worked out from the segment, so that a tap during a move ends on a segment too.
void PzTapPosition::MoveObj(int index) {
  TapObject& each = tapObjects[index];
  if (!each.obj || !each.obj->Parent()) return;
  const bool dropped = rules.Tap(index);
  each.currSegment = rules.climbers[index].currSegment;
  // The height is split evenly: from 0 to 6 in three segments the rise is 2, so segment 2 lies 4
  // above the start. A drop has a height of 0 and leads to startPos itself.
  const float rise = std::abs(each.startPos.y - each.endPos.y) / rules.climbers[index].segments;
  const Vec3 target = each.startPos + Vec3(0, dropped ? 0 : rise * each.currSegment, 0);
  const Ref<Node> piece = each.obj;
  const Ref<Node> parent = piece->Parent();
  // The move sets out from where the piece is now, so a tap in mid-climb carries on without a
  // jump.
  MovePiece(piece, parent->ToWorld(target), each.animationDuration,
            core::Straight(piece, piece->Position()), [this, piece, index, dropped] {
              if (!dropped) Log("{} {}", piece->name, tapObjects[index].currSegment);
            });
}

// After a drop as after a climb.
void PzTapPosition::WinCheck() {
  // The rules were turned at the tap, so this judges the segments the pieces are bound for.
  if (finished || !rules.IsSolved()) return;
  // Set before the win is announced, so that a later check or tap already finds the puzzle
  // finished.
  finished = true;
  Log("PZ: Completed tap minigame.");
  Win();
}

}  // namespace game::kit
