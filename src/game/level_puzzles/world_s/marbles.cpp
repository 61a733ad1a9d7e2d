/*
 * Runs a board where a held finger drives one marble at a time and a tap sends the plate to its
 * other end. Input only sets a velocity or a target index; OnFrame moves the plate, and a
 * repeating check, not the player's release, decides the win. That check takes the marbles'
 * current shapes and leaves the verdict to MarblePenRules. Speeds and the target area are
 * multiplied by BoardScale, so the board plays alike at any size. The check runs from OnEnable
 * until the board is disabled, won or skipped.
 */
#include "game/level_puzzles/world_s/marbles.h"

#include "engine/core/strings.h"
#include "engine/physics/body.h"

namespace game::world_s {
namespace {

constexpr float kInitDelay = 0.25f;
constexpr float kFirstCheck = 5;
constexpr float kCheckInterval = 2;
constexpr float kPlateSpeed = 5;          // world units a second
constexpr Vec2 kTargetArea{3.5f, 7.15f};  // about castPos
constexpr float kNoDirection = 1e-10f;

}  // namespace

void Cell_S_Marble::OnContactEnter(const Contact& contact) {
  if (!contact.own || !contact.other) return;
  // The plate is recognised by its node's name alone: without "Mobile" in it, marbles would pass
  // through the plate after their first touch.
  if (!contact.other->node->Get<BoxCollider>() || Contains(contact.other->node->name, "Mobile")) {
    return;
  }
  contact.own->Ignore(*contact.other);
}

Cell_S_Marbles::Cell_S_Marbles()
    : LevelPuzzle({.id = "Cell_S3_balls",
                   .logs = kLogFinishAndSkip,
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true,
                   .skipSound = SoundItem::None}) {}

void Cell_S_Marbles::Describe(Type<Cell_S_Marbles>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(marbleSpeed), FIELD(marbles), FIELD(mobile), FIELD(castPos),
              FIELD(mobileLimits), FIELD(mobileIndex), FIELD(finished))
      .Operations(OPERATION(CheckIfFinished), OPERATION(CheckMarbles))
      .Expects([](const Cell_S_Marbles&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::S3BallMove});
      });
}

void Cell_S_Marbles::OnEnable() {
  LevelPuzzle::OnEnable();
  // The checks come 5, 7, 9 seconds and so on after enabling, and start over each time the board
  // is enabled again. After a win they return at once because `finished` is set.
  Every(kFirstCheck, kCheckInterval, &Cell_S_Marbles::CheckIfFinished);
}

void Cell_S_Marbles::OnDisable() {
  LevelPuzzle::OnDisable();
  Cancel(&Cell_S_Marbles::CheckIfFinished);
  heldRb = nullptr;
}

// A delayed call, not a routine: one that the shutting close-up ended would leave every marble
// hidden for good.
void Cell_S_Marbles::SetUp() { After(kInitDelay, &Cell_S_Marbles::Init); }

void Cell_S_Marbles::Init() {
  for (const Ref<Node>& marble : marbles) {
    marble->SetActive(true);
    if (const Ref<Body> body = marble->Get<Body>()) body->SetFrozen(false);
  }
}

// Without castPos the board counts as full size. At a scale of 0.5 the plate moves 2.5 world units
// a second instead of 5, and the target area shrinks by the same half.
float Cell_S_Marbles::BoardScale() const { return castPos ? castPos->LossyScale().x : 1.0f; }

void Cell_S_Marbles::OnFrame() {
  if (!mobile || !mobileLimits.HasIndex(mobileIndex) || !mobileLimits[mobileIndex]) return;
  const Vec3 at = mobile->Position();
  const Vec3 target = mobileLimits[mobileIndex]->Position();
  const Vec3 way = target - at;
  const float step = kPlateSpeed * BoardScale() * DeltaTime();
  const float length = Length(way);
  if (length < kNoDirection) return;
  // The last step goes exactly to the target, so the plate never overshoots and trembles. At full
  // size a frame of 0.02 seconds allows 0.1 units; with 0.05 left, the plate is put on its end.
  mobile->SetPosition(length <= step ? target : at + way * (step / length));
}

void Cell_S_Marbles::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (finished || !hit) return;
  const Ref<Node> pressed = hit.GetNode();
  if (pressed == mobile) {
    // Only the goal changes here, so a tap while the plate is still sliding turns it back from
    // where it is.
    mobileIndex = mobileIndex == 0 ? 1 : 0;
    PlaySound(SoundItem::C2LockButton);
  } else if (Contains(pressed->name, "Ball")) {
    heldRb = pressed->Get<Body>();
    startMousePos = position;
    PlaySound(SoundItem::S3BallMove);
  }
}

void Cell_S_Marbles::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (!heldRb || finished) return;
  // The direction runs from where the press began to where the finger is now, not from the marble.
  // How far the finger has moved does not matter: a way of (3, 4) becomes (0.6, 0.8), which at
  // speed 6 and full size is a velocity of (3.6, 4.8).
  const Vec3 way = core::FingerAt(position) - core::FingerAt(startMousePos);
  const Vec2 flat(way.x, way.y);
  const float length = Length(flat);
  // A finger that has not moved yet points nowhere, and the marble stands still.
  const Vec2 direction = length < kNoDirection ? Vec2(0, 0) : flat / length;
  heldRb->velocity = direction * (marbleSpeed * BoardScale());
}

void Cell_S_Marbles::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  // Letting go sets no velocity, so the marble rolls on with what it has, left to the physics.
  heldRb = nullptr;
}

Shape Cell_S_Marbles::Pen() const {
  // castPos must be set; both callers test it before they ask for the pen.
  const Vec3 centre = castPos->Position();
  return Shape(Convex::Box(Rect::Around(Vec2(centre.x, centre.y), kTargetArea * BoardScale())));
}

// Marbles still hidden, before the board lets them go, lie nowhere.
List<MarblePenRules::Marble> Cell_S_Marbles::MarblesOnBoard() const {
  using Colour = MarblePenRules::Colour;
  List<MarblePenRules::Marble> onBoard;
  for (const Ref<Node>& marble : marbles) {
    const Ref<Collider> collider = marble ? marble->Get<Collider>() : nullptr;
    if (!collider || !collider->IsEnabled() || !marble->IsActiveInHierarchy()) continue;
    // Colour is read from the node's name, with "Green" tested first. Other names still go on the
    // list but neither count nor spoil the pen.
    const Colour colour = Contains(marble->name, "Green")   ? Colour::Green
                          : Contains(marble->name, "Beige") ? Colour::Beige
                                                            : Colour::Other;
    onBoard.Add({.shape = collider->WorldShape(), .colour = colour});
  }
  return onBoard;
}

int Cell_S_Marbles::CheckMarbles() const {
  return castPos ? MarblePenRules::GreensIn(Pen(), MarblesOnBoard()) : 0;
}

void Cell_S_Marbles::CheckIfFinished() {
  if (finished || !castPos || !MarblePenRules::IsSolved(Pen(), MarblesOnBoard())) return;
  finished = true;
  Cancel(&Cell_S_Marbles::CheckIfFinished);
  Win();
}

// The win comes from the timed check, so a finger may still be holding a marble at that moment.
void Cell_S_Marbles::OnWon() { heldRb = nullptr; }

// A skip does not set `finished` here, so the check is cancelled to keep it from calling Win
// afterwards.
void Cell_S_Marbles::OnSkipped() { Cancel(&Cell_S_Marbles::CheckIfFinished); }

}  // namespace game::world_s
