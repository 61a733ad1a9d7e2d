/*
 * Turns a drag on a disc into an arcing throw and stacks the discs that hit the pole. The
 * controller remembers the pressed disc and where the finger went down, and on release passes the
 * drag to the disc's Throw. The flight ends in one of two ways: the pole's contact handler hides
 * the disc and drops a picture of it down the pole, or the jump finishes and the disc slides back
 * to its start. Each picture that comes to rest triggers the check for the win, which goes up to
 * the controller. Two small clock components at the end run on their own, frame by frame.
 */
#include "game/level_puzzles/world_o/disc_throw.h"

#include "engine/animation/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"

namespace game::world_o {
namespace {

// The jump and the shrinking share this length, so they end together.
constexpr float kFlightSeconds = 1;
constexpr float kBlindSeconds = 0.5f;  // the first half of a flight meets no pole
constexpr float kFlyingRadius = 0.5f;
constexpr float kFlyingScale = 0.6f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kDropFrom = 3;  // where a landed disc's picture starts down the pole
constexpr float kFirstOnPole = 1;
constexpr float kStackStep = 0.3f;
constexpr float kPlaceSeconds = 0.4f;
constexpr float kExitSeconds = 1;

}  // namespace

void O_3_MG_Disc::Describe(Type<O_3_MG_Disc>& type) {
  type.Fields(FIELD(ID), FIELD(startPosition), FIELD(animationObject))
      .Operations(OPERATION(Throw), OPERATION(ResetDisc), OPERATION(ResetDiscSmoothly),
                  OPERATION(ResetOther), OPERATION(EnableCollider), OPERATION(Select),
                  OPERATION(Deselect))
      .Expects([](const O_3_MG_Disc&, Expectations& expect) {
        expect.Children(1);
        shell::Plays(expect, {SoundItem::O3ThrowingDisc, SoundItem::O3MissingTargetMinigame});
      });
}

void O_3_MG_Disc::OnCreate() {
  selectedObject = node->Child(0);
  myBody = node->Get<Body>();
  collider = node->Get<CircleCollider>();
  spriteRenderer = node->Get<Sprite>();
  startRadius = collider->Radius();
}

void O_3_MG_Disc::Select() { selectedObject->SetActive(true); }
void O_3_MG_Disc::Deselect() { selectedObject->SetActive(false); }

void O_3_MG_Disc::Throw(float directionX, float directionY, float forceX, float forceY,
                        float generalForce) {
  // A drag shorter than about 0.00001 units has no direction, so the disc stays where it is.
  if (directionX * directionX + directionY * directionY < 1e-10f) return;
  // Finished tweens are dropped here, which keeps the list from growing with each throw.
  flight.RemoveIf([](const Tween& move) { return !move.IsRunning(); });
  spriteRenderer->SetEnabled(false);
  if (animationObject) animationObject->SetActive(true);
  const Vec3 at = node->Position();
  // The drag is scaled per axis and added to the disc's place: from (0, -4), a drag of (2, 3) with
  // factors (1, 1) lands at (2, -1).
  const Vec2 landing(at.x + directionX * forceX, at.y + directionY * forceY);
  flight.Add(TweenBodyJump(myBody, landing, generalForce, kFlightSeconds).OnDone(this, [this] {
    ResetDiscSmoothly();
  }));
  collider->SetEnabled(false);
  // A timer left from an earlier throw would switch the collider on too early in this flight, so
  // it goes before the new one is set.
  Cancel(&O_3_MG_Disc::EnableCollider);
  After(kBlindSeconds, &O_3_MG_Disc::EnableCollider);
  collider->SetRadius(kFlyingRadius);
  flight.Add(TweenScale(node, Vec3(kFlyingScale), kFlightSeconds));
  PlaySound(SoundItem::O3ThrowingDisc);
}

// A disc that landed is hidden, and its flight's end finds nothing to do.
void O_3_MG_Disc::ResetDiscSmoothly() {
  if (!node->IsActive()) return;
  const Vec3 rest = startPosition->Position();
  flight.Add(TweenBodyMove(myBody, Vec2(rest.x, rest.y), kSettleSeconds));
  ResetOther();
  PlaySound(SoundItem::O3MissingTargetMinigame);
}

// The part common to both ways back: normal size, the collider radius read in OnCreate, and the
// resting sprite in place of the flying picture.
void O_3_MG_Disc::ResetOther() {
  flight.Add(TweenScale(node, Vec3(1), kSettleSeconds));
  collider->SetRadius(startRadius);
  spriteRenderer->SetEnabled(true);
  if (animationObject) animationObject->SetActive(false);
}

void O_3_MG_Disc::EnableCollider() { collider->SetEnabled(true); }

// Puts the disc back at once, whatever it was doing. The tweens and the collider timer are stopped
// first, since a jump still running would carry the disc off again.
void O_3_MG_Disc::ResetDisc() {
  for (const Tween& move : flight) move.Kill();
  flight.clear();
  Cancel(&O_3_MG_Disc::EnableCollider);
  collider->SetEnabled(true);
  node->SetPosition(startPosition->Position());
  // The body is given the node's new place, so that the two agree.
  if (myBody) myBody->MoveTo(Vec2(node->Position()));
  ResetOther();
  // Full size at once, where ResetOther only eases towards it.
  node->SetLocalScale(Vec3(1));
  // The pole hides a disc that lands on it, so a reset has to show it again.
  node->SetActive(true);
}

void O_3_MG_Pole::Describe(Type<O_3_MG_Pole>& type) {
  type.Fields(FIELD(discObjects))
      .Operations(OPERATION(PlaceDisc), OPERATION(CheckGameCompleted), OPERATION(GameCompleted),
                  OPERATION(ResetPole))
      .Expects([](const O_3_MG_Pole&, Expectations& expect) {
        shell::Plays(expect, SoundItem::O3SuccessfulThrow);
      });
}

void O_3_MG_Pole::OnStart() { controller = node->GetAbove<O_3_MG_Controller>(); }

// Ignores a contact with something other than a disc, a disc whose ID has no picture, and a disc
// already on the pole, which would otherwise be counted twice.
void O_3_MG_Pole::OnContactEnter(const Contact& contact) {
  const Ref<O_3_MG_Disc> disc = contact.other ? contact.other->node->Get<O_3_MG_Disc>() : nullptr;
  if (!disc || !discObjects.HasIndex(disc->ID) || discs.Contains(disc)) return;
  discs.Add(disc);
  const Ref<Node> picture = discObjects[disc->ID];
  picture->SetActive(true);
  // Only x is kept from the picture's old place, so one left low by an earlier round starts from
  // the top again.
  picture->SetLocalPosition(Vec3(picture->LocalPosition().x, kDropFrom, 0));
  // The first picture rests at 1 and each later one 0.3 above the picture below: 1, 1.3, 1.6 when
  // the lower ones have settled.
  if (discs.Count() == 1 || !lastDisc) {
    PlaceDisc(picture, kFirstOnPole);
  } else {
    PlaceDisc(picture, lastDisc->LocalPosition().y + kStackStep);
    const Ref<Renderer> below = lastDisc->Get<Renderer>(), above = picture->Get<Renderer>();
    // One order higher than the picture it lies on, so 4 below gives 5 above.
    if (below && above) above->order = below->order + 1;
  }
  disc->node->SetActive(false);
  lastDisc = picture;
  PlaySound(SoundItem::O3SuccessfulThrow);
}

// In the pole's own space, where its pictures hang.
void O_3_MG_Pole::PlaceDisc(Ref<Node> picture, float y) {
  const Vec3 at = picture->LocalPosition();
  drops.Add(TweenLocalMove(picture, Vec3(at.x, y, at.z), kPlaceSeconds).OnDone(this, [this] {
    CheckGameCompleted();
  }));
}

void O_3_MG_Pole::CheckGameCompleted() {
  if (GameCompleted() && controller) controller->Finish();
}

// With three pictures, landings 0, 1, 2 win, while 0, 2, 1 fail at place 1. A full pole in the
// wrong order stays so until ResetPole empties it.
bool O_3_MG_Pole::GameCompleted() const {
  if (discs.Count() != discObjects.Count()) return false;
  for (int place = 0; place < discs.Count(); ++place) {
    if (discs[place]->ID != place) return false;
  }
  return true;
}

// Stops the slides, then hides the pictures. Their heights need no reset, as a landing sets them
// anew, and clearing lastDisc sends the next picture to the lowest place.
void O_3_MG_Pole::ResetPole() {
  for (const Tween& drop : drops) drop.Kill();
  drops.clear();
  for (const Ref<Node>& picture : discObjects) picture->SetActive(false);
  discs.clear();
  lastDisc = nullptr;
}

O_3_MG_Controller::O_3_MG_Controller()
    : LevelPuzzle(
          {.id = "Cell_N1_mouse", .winSound = SoundItem::None, .skipSound = SoundItem::None}) {}

void O_3_MG_Controller::Describe(Type<O_3_MG_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(discs), FIELD(throwForce), FIELD(generalThrowForce), FIELD(canClick))
      .Operations(OPERATION(ResetGame), OPERATION(Finish))
      .Expects([](const O_3_MG_Controller&, Expectations& expect) {
        shell::Plays(expect, SoundItem::C2LockButton);
      });
}

void O_3_MG_Controller::SetUp() { pole = node->GetBelow<O_3_MG_Pole>(); }

void O_3_MG_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick || !hit) return;
  // Tested before the discs, so the reset button never starts a drag.
  if (hit.GetNode()->Get<O_3_MG_ResetButton>()) return ResetGame();
  const int index = core::IndexOfHit(discs, hit);
  if (index < 0) return;
  currentDisc = discs[index];
  // The exit stays blocked while a disc is held; Released sets the timer that gives it back.
  BlockExit();
  startPosition = core::FingerAt(position);
}

void O_3_MG_Controller::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  // Taken and cleared in one step, so a release without a new press on a disc throws nothing.
  const Ref<O_3_MG_Disc> disc = std::exchange(currentDisc, nullptr);
  if (!disc) return;
  endPosition = core::FingerAt(position);
  disc->Throw(endPosition.x - startPosition.x, endPosition.y - startPosition.y, throwForce.x,
              throwForce.y, generalThrowForce);
  Cancel(&LevelPuzzle::EnableExitZZ);
  After(kExitSeconds, &LevelPuzzle::EnableExitZZ);
}

void O_3_MG_Controller::ResetGame() {
  PlaySound(SoundItem::C2LockButton);
  for (const Ref<O_3_MG_Disc>& disc : discs) disc->ResetDisc();
  if (pole) pole->ResetPole();
}

void O_3_MG_Controller::Finish() { Win(); }

void O_3_ClockTimeLooper::Describe(Type<O_3_ClockTimeLooper>& type) {
  type.Fields(FIELD(timeObjects), FIELD(time), FIELD(counter), FIELD(currentTime));
}

// Hides only the current picture before showing the next, so just the one at currentTime should be
// visible at the start. The index wraps: with four pictures, 3 goes on to 0. A long frame still
// moves the clock by one picture, because the counter restarts from `time`.
void O_3_ClockTimeLooper::OnFrame() {
  counter -= DeltaTime();
  if (counter > 0 || timeObjects.empty()) return;
  counter = time;
  timeObjects[currentTime]->SetActive(false);
  currentTime = (currentTime + 1) % timeObjects.Count();
  timeObjects[currentTime]->SetActive(true);
}

void O_3_ClockNumber::Describe(Type<O_3_ClockNumber>& type) {
  type.Fields(FIELD(targetTimeObject));
}

void O_3_ClockNumber::OnCreate() { spriteRenderer = node->Get<Sprite>(); }

// Copies the picture's state each frame, so the looper needs no knowledge of the numbers.
void O_3_ClockNumber::OnFrame() {
  if (spriteRenderer && targetTimeObject) {
    spriteRenderer->SetEnabled(targetTimeObject->IsActive());
  }
}

}  // namespace game::world_o
