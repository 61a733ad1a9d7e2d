/*
 * Slides knobs along their tracks and judges them when the finger lifts. A press on a knob records
 * where the knob and the finger stood, each hold places the knob afresh from those two records,
 * and the release drops the knob and checks them all. The held knob doubles as the sign that a
 * drag is going on.
 */
#include "game/level_puzzles/world_n/sliders.h"

#include "game/level_puzzles/common/maze_helper.h"

namespace game::world_n {

Cell_N_3_MG1::Cell_N_3_MG1()
    : LevelPuzzle({.id = "Cell_N3_sliders",
                   .logs = kLogFinishAndSkip,
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true}) {}

void Cell_N_3_MG1::Describe(Type<Cell_N_3_MG1>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(sliders), FIELD(winPosX), FIELD(winThreshold), FIELD(maxDistance),
              FIELD(finished))
      .Operations(OPERATION(CheckIfFinished))
      .Expects([](const Cell_N_3_MG1& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
        // The two lists are read by the same index when the knobs are judged.
        if (self.sliders.Count() != self.winPosX.Count()) expect.Mistake("a place for each knob");
      });
}

void Cell_N_3_MG1::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (finished || !hit || sliders.IndexOf(hit.GetNode()) < 0) return;
  heldObj = hit.GetNode();
  pickupPosition = heldObj->LocalPosition();
  startMousePos = position;
}

void Cell_N_3_MG1::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (finished || !heldObj) return;
  const Ref<Node> track = heldObj->Parent();
  // Both finger points are taken into the track's space before they are subtracted, so the
  // difference is in the units of the knob's own place.
  const float moved =
      track->ToLocal(core::FingerAt(position)).x - track->ToLocal(core::FingerAt(startMousePos)).x;
  Vec3 at = pickupPosition;
  // Counted from the pickup and not from the last frame, so a finger that overshoots the end must
  // come back as far before the knob moves. With ends of -2 and 2, a knob picked up at 1.5 and
  // moved by 1 stops at 2.
  at.x = std::clamp(pickupPosition.x + moved, maxDistance.x, maxDistance.y);
  heldObj->SetLocalPosition(at);
}

// Every release is judged, also one that held no knob.
void Cell_N_3_MG1::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (heldObj) PlaySound(SoundItem::C2LockButton);
  heldObj = nullptr;
  if (!finished) CheckIfFinished();
}

void Cell_N_3_MG1::CheckIfFinished() {
  for (int i = 0; i < sliders.Count(); ++i) {
    const float x = sliders[i]->LocalPosition().x;
    // One knob out of its range ends the check. A place of 1 with a threshold of 0.2 gives a range
    // from 0.8 to 1.2.
    if (!T_3_MazeHelper::IsWithin(x, winPosX[i] - winThreshold, winPosX[i] + winThreshold)) return;
  }
  Win();
}

}  // namespace game::world_n
