/*
 * Runs three small puzzles on the shared press, hold and release calls. In the first, a jar let go
 * near a bowl shows the bowl's sand, a glass dragged past scoops it up, and letting go once the
 * glass is full wins. In the second, dials are turned by their grips and tested on release against
 * a list of angles. In the third, a tapped hourglass runs its own timed turn and then reports to
 * the puzzle, which wins when all of them have finished.
 */
#include "game/level_puzzles/world_n/playroom.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "game/level_puzzles/common/maze_helper.h"

namespace game::world_n {
namespace {

constexpr float kFillReach = 2.0f;   // from the bowl, where the jar is let go
constexpr float kScoopReach = 1.0f;  // from the bowl, where the glass passes
constexpr float kReturnRate = 20;    // of the way home, a second
constexpr float kDegrees = 57.29578f;

}  // namespace

Cell_N_4_MG1::Cell_N_4_MG1()
    : LevelPuzzle(
          {.logs = kLogFinishAndSkip, .winSound = SoundItem::None, .winEndsOwnMinigame = true}) {}

void Cell_N_4_MG1::Describe(Type<Cell_N_4_MG1>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(aquarium), FIELD(glass), FIELD(glassSand), FIELD(mainObj), FIELD(aquariumPos),
              FIELD(glassPos), FIELD(finished))
      .Expects([](const Cell_N_4_MG1& self, Expectations& expect) {
        expect.NameHas(self.aquarium.Get(), "Pickup");
        expect.NameHas(self.glass.Get(), "Pickup");
        if (self.mainObj && self.mainObj->ChildCount() == 0)
          expect.Mistake("the bowl holds its sand");
      });
}

float Cell_N_4_MG1::Reach(const Node& from, const Node& to) const {
  return Distance(node->ToLocal(from.Position()), node->ToLocal(to.Position()));
}

bool Cell_N_4_MG1::GlassIsFull() const {
  const auto sprite = glass->Get<Sprite>();
  // The picture itself is the record of the glass being full: Holding swaps it in, and Released
  // reads it back through this test.
  return sprite && glassSand && sprite->image == glassSand->image;
}

void Cell_N_4_MG1::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (finished || !HitNameHas(hit, "Pickup")) return;
  drag.Grab(hit.GetNode(), position);
}

void Cell_N_4_MG1::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  const Ref<Node> held = drag.Held();
  if (finished || !held) return;
  drag.Follow(position);
  const Ref<Node> sand = mainObj->Child(0);
  // Scooping hides the sand, so the test for active sand lets it happen once for each filling of
  // the bowl.
  if (held == glass && Reach(*glass, *mainObj) <= kScoopReach && sand->IsActive()) {
    sand->SetActive(false);
    if (const auto sprite = glass->Get<Sprite>()) sprite->image = glassSand->image;
  }
}

void Cell_N_4_MG1::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  // This has to come before the drag is cleared, as it asks what is held. The jar's box collider
  // goes off after the pouring, so that the jar is not picked up by it again.
  if (drag.Held() == aquarium && Reach(*aquarium, *mainObj) <= kFillReach) {
    mainObj->Child(0)->SetActive(true);
    if (const auto box = aquarium->Get<BoxCollider>()) box->SetEnabled(false);
  }
  drag = {};
  if (!finished && GlassIsFull()) {
    finished = true;
    Win();
  }
}

// What is not held drifts home.
void Cell_N_4_MG1::OnFrame() {
  // While one piece is held, the other waits where it is too.
  if (drag.Held()) return;
  // At a rate of 20, a frame of 0.02 seconds covers 0.4 of the way that is left; from 0.05 seconds
  // on, the cap of 1 puts the piece right at home instead of past it.
  const float share = std::min(1.0f, kReturnRate * DeltaTime());
  for (const auto& [piece, home] : {std::pair{aquarium, aquariumPos}, std::pair{glass, glassPos}}) {
    const Vec3 at = piece->Position();
    piece->SetPosition(at + (WithZ(Vec2(home->Position()), at.z) - at) * share);
  }
}

void Cell_N_4_MG1::OnDisable() {
  LevelPuzzle::OnDisable();
  drag = {};
}

Cell_N_4_MG2::Cell_N_4_MG2()
    : LevelPuzzle({.id = "Cell_N4_arrows",
                   .logs = kLogFinishAndSkip,
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true,
                   .skipSound = SoundItem::None}) {}

void Cell_N_4_MG2::Describe(Type<Cell_N_4_MG2>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(circles), FIELD(winValue), FIELD(winningThreshold), FIELD(finished))
      .Operations(OPERATION(CheckIfFinished))
      .Expects([](const Cell_N_4_MG2& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::N4MechanismPuzzle});
        if (self.circles.Count() != self.winValue.Count()) expect.Mistake("an angle for each dial");
        for (const Ref<Node>& dial : self.circles) {
          if (dial && dial->ChildCount() == 0) expect.Mistake("a dial holds its grip");
        }
      });
}

void Cell_N_4_MG2::SetUp() {
  // A dial's first child is its grip. Presses are matched against this list, and the grip's parent
  // leads back to the dial.
  for (const Ref<Node>& dial : circles) circlesChild.Add(dial->Child(0));
}

float Cell_N_4_MG2::FingerAngle(Vec3 position) const {
  const Vec3 centre = heldObj->Parent()->Position();
  const Vec3 finger = core::FingerAt(position);
  return std::atan2(finger.y - centre.y, finger.x - centre.x) * kDegrees;
}

void Cell_N_4_MG2::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!hit || finished || circlesChild.IndexOf(hit.GetNode()) < 0) return;
  BlockExit();
  heldObj = hit.GetNode();
  // heldObj has to be set first, since FingerAngle takes its centre from it. A dial at 90 with the
  // finger at 30 gives an offset of 60, so a finger that moves to 50 turns the dial to 110.
  angleOffset = heldObj->Parent()->Angle() - FingerAngle(position);
  PlaySound(SoundItem::N4MechanismPuzzle);
}

// The dial follows the finger about its middle, without jumping at the grip.
void Cell_N_4_MG2::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (!heldObj || finished) return;
  heldObj->Parent()->SetLocalAngle(FingerAngle(position) + angleOffset);
}

void Cell_N_4_MG2::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  heldObj = nullptr;
  if (finished) return;
  CheckIfFinished();
  FreeExitSoon();
}

void Cell_N_4_MG2::CheckIfFinished() {
  for (const Ref<Node>& dial : circles) {
    Log("circles: {} angle: {}", dial->name, NormalizeAngle(dial->LocalAngle()));
  }
  for (int i = 0; i < circles.Count(); ++i) {
    // winValue pairs with circles by index, and the range does not wrap, so the targets must be
    // given in the form that NormalizeAngle returns. With a target of 90 and a threshold of 5, a
    // dial at 94 passes and one at 96 does not.
    const float angle = NormalizeAngle(circles[i]->LocalAngle());
    if (!T_3_MazeHelper::IsWithin(angle, winValue[i] - winningThreshold,
                                  winValue[i] + winningThreshold))
      return;
  }
  finished = true;
  Win();
}

void Cell_N_4_Hourglass::Describe(Type<Cell_N_4_Hourglass>& type) {
  type.Fields(FIELD(top), FIELD(bottom), FIELD(winTopIndex), FIELD(winBottomIndex),
              FIELD(rotationSpeed), FIELD(clicked), FIELD(finished))
      .Operations(OPERATION(Rotate));
}

void Cell_N_4_Hourglass::OnCreate() {
  // Both start at the node's own angle, so OnFrame has nothing to turn until the first tap.
  startRotation = nextRotation = node->LocalAngle();
  if (const Ref<Node> parent = node->Parent()) mg = parent->Get<Cell_N_4_MG3>();
}

void Cell_N_4_Hourglass::OnFrame() {
  TurnTowards(*node, nextRotation, rotationSpeed * 20 * DeltaTime());
}

void Cell_N_4_Hourglass::Rotate() {
  if (finished || clicked) return;
  clicked = true;
  nextRotation = 180;
  Start(ResetRot());
}

// Counted from the tap, the glass turns towards 180 for one second, heads back, swaps its pictures
// at 1.25 seconds and counts as finished at 1.5. The puzzle is asked to check after that, so the
// last glass completes its turn before the win.
Routine Cell_N_4_Hourglass::ResetRot() {
  co_await Seconds(1);
  nextRotation = startRotation;
  co_await Seconds(0.25f);
  ShowRunThrough();
  co_await Seconds(0.25f);
  clicked = false;
  finished = true;
  if (mg) mg->CheckIfFinished();
}

void Cell_N_4_Hourglass::ShowRunThrough() {
  // One picture is shown in each half; an index outside the list leaves that half with none.
  for (int i = 0; i < bottom.Count(); ++i) bottom[i]->SetActive(i == winBottomIndex);
  for (int i = 0; i < top.Count(); ++i) top[i]->SetActive(i == winTopIndex);
}

// An hourglass whose close-up shuts while it turns has turned.
void Cell_N_4_Hourglass::OnDisable() {
  // clicked is set just for the length of a turn, so a glass at rest is left as it is. The puzzle
  // is not told from here; its own OnEnable does the counting.
  if (!clicked) return;
  nextRotation = startRotation;
  node->SetLocalAngle(startRotation);
  ShowRunThrough();
  clicked = false;
  finished = true;
}

Cell_N_4_MG3::Cell_N_4_MG3()
    : LevelPuzzle({.exitDelay = 1.55f,
                   .logs = kLogFinishAndSkip,
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true}) {}

void Cell_N_4_MG3::Describe(Type<Cell_N_4_MG3>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(hourglass), FIELD(finished))
      .Operations(OPERATION(CheckIfFinished))
      .Expects([](const Cell_N_4_MG3& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
        for (const Ref<Cell_N_4_Hourglass>& glass : self.hourglass) {
          if (glass) expect.NameHas(glass->node, "Hourglass");
        }
      });
}

// Hourglasses that ran through while the close-up was shut are counted now.
void Cell_N_4_MG3::OnEnable() {
  LevelPuzzle::OnEnable();
  if (!finished) CheckIfFinished();
}

void Cell_N_4_MG3::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (finished || !hit) return;
  if (HitNameHas(hit, "Hourglass")) {
    BlockExit();
    if (const auto glass = hit.GetNode()->Get<Cell_N_4_Hourglass>()) glass->Rotate();
    PlaySound(SoundItem::C2LockButton);
  }
  FreeExitSoon();
}

void Cell_N_4_MG3::CheckIfFinished() {
  // Without this an empty list would pass the loop below and win.
  if (hourglass.empty()) return;
  for (const Ref<Cell_N_4_Hourglass>& glass : hourglass) {
    if (!glass->finished) return;
  }
  Win();
}

}  // namespace game::world_n
