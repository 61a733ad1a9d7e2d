/*
 * Keeps the ball board's state in a plain rules object and makes the scene follow it. Pressed
 * sorts a tap into ball or slot, the selection is remembered between taps, and AddBallToSlot has
 * the rules move the ball before ShowBoard copies the result into the nodes. The next tap reads
 * mySlot and myBall as ShowBoard left them, so it must run after a change of the rules. The light
 * switch shares no state with the board.
 */
#include "game/level_puzzles/world_q/ball_slots.h"

namespace game::world_q {
namespace {

// In front of the slot or ball that it lies on, so that a tap finds it first.
constexpr Vec3 kOnTop(0, 0, -0.01f);

}  // namespace

BallSlots::BallSlots(List<BallType> wanted, List<BallType> balls)
    : wanted(std::move(wanted)), balls(std::move(balls)) {
  // Reset counts the member list. The parameter of the same name has been moved from by now, so
  // its count is of no use here.
  Reset();
}

// The rules store places by ball alone, so a slot's ball has to be searched for. Place keeps two
// balls out of one slot, so the first match is the one. Don't ask with kTray: that would give the
// first ball in the tray.
int BallSlots::BallIn(int slot) const {
  for (int ball = 0; ball < slotOf.Count(); ++ball) {
    if (slotOf[ball] == slot) return ball;
  }
  return kTray;
}

bool BallSlots::IsCorrect(int slot) const {
  const int ball = BallIn(slot);
  // The test for kTray must come first, since -1 is no index into balls.
  return ball != kTray && balls[ball] == wanted[slot];
}

// Only slots are looked at, so spare balls left in the tray don't hold up the win.
bool BallSlots::IsSolved() const {
  for (int slot = 0; slot < wanted.Count(); ++slot) {
    if (!IsCorrect(slot)) return false;
  }
  return true;
}

bool BallSlots::Place(int ball, int slot) {
  if (ball < 0 || ball >= balls.Count() || slot < 0 || slot >= wanted.Count()) return false;
  // Both places are read before either is written, or the trade would lose one. With ball 0 in
  // slot 2 and ball 1 in slot 3, Place(0, 3) finds from = 2 and other = 1, then writes slot 2 for
  // ball 1 and slot 3 for ball 0.
  const int from = slotOf[ball];
  const int other = BallIn(slot);
  if (other == ball) return false;
  if (other != kTray) {
    if (from == kTray) return false;  // a tray ball needs an empty slot
    slotOf[other] = from;
  }
  slotOf[ball] = slot;
  return true;
}

void BallSlots::Reset() {
  slotOf.clear();
  for (int ball = 0; ball < balls.Count(); ++ball) slotOf.Add(kTray);
}

void Q_4_MG_Ball::Describe(Type<Q_4_MG_Ball>& type) {
  type.Fields(FIELD(ballType), FIELD(mySlot), FIELD(myMenuSlot))
      .Operations(OPERATION(ResetPosition));
}

void Q_4_MG_Ball::OnStart() {
  // A tray place set beforehand is kept. Otherwise the parent must be taken before the ball is
  // moved under a slot, or that slot would count as its tray.
  if (!myMenuSlot) myMenuSlot = node->Parent();
}

// Touches the ball alone and not the rules. ShowBoard calls it for balls that the rules already
// have in the tray; called by itself, it lasts until the next ShowBoard.
void Q_4_MG_Ball::ResetPosition() {
  mySlot = nullptr;
  if (!myMenuSlot) return;
  node->SetParent(myMenuSlot);
  node->SetLocalPosition(Vec3(0, 0, 0));
}

void Q_4_MG_Slot::Describe(Type<Q_4_MG_Slot>& type) {
  type.Fields(FIELD(ballType), FIELD(correct), FIELD(myBall)).Operations(OPERATION(ResetSlot));
}

// Clears the slot's own fields and leaves the rules as they are, so the next ShowBoard writes both
// again.
void Q_4_MG_Slot::ResetSlot() {
  correct = false;
  myBall = nullptr;
}

Q_4_MG_BallPuzzle_Controller::Q_4_MG_BallPuzzle_Controller()
    : LevelPuzzle({.id = "Cell_Q4_balls",
                   .winSound = SoundItem::None,
                   .skipSound = SoundItem::None,
                   .closeSound = SoundItem::E3Correct}) {}

void Q_4_MG_BallPuzzle_Controller::Describe(Type<Q_4_MG_BallPuzzle_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(slots), FIELD(balls), FIELD(selectionObject), FIELD(currentBall),
              FIELD(currentSlot), FIELD(selectedBall), FIELD(canClick))
      .Operations(OPERATION(ResetGame), OPERATION(DeselectBall), OPERATION(PuzzleComplete))
      .Expects([](const Q_4_MG_BallPuzzle_Controller& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::Q4BallSwitch});
        if (self.slots.Count() == 0) expect.Mistake("a slot for the balls");
      });
}

// The order of the two lists becomes the numbering of slots and balls in the rules. Reordering
// either list afterwards would pair nodes with the wrong entries.
void Q_4_MG_BallPuzzle_Controller::SetUp() {
  List<BallType> wanted, colours;
  for (const Ref<Q_4_MG_Slot>& slot : slots) wanted.Add(slot->ballType);
  for (const Ref<Q_4_MG_Ball>& ball : balls) colours.Add(ball->ballType);
  rules.emplace(std::move(wanted), std::move(colours));
  if (selectionObject) selectionObject->SetActive(false);
}

void Q_4_MG_BallPuzzle_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick || !hit || !rules) return;
  const Ref<Node> touched = hit.GetNode();
  if (touched->Get<Q_4_MG_Reset>()) ResetGame();

  const int ball = core::IndexOfHit(balls, hit);
  const int slot = core::IndexOfHit(slots, hit);
  currentBall = ball >= 0 ? balls[ball] : nullptr;
  currentSlot = slot >= 0 ? slots[slot] : nullptr;
  if (currentBall) {
    // A trade needs both balls on the board. If either is in the tray, the tap just moves the
    // selection to the tapped ball.
    const bool swap =
        selectedBall && selectedBall != currentBall && selectedBall->mySlot && currentBall->mySlot;
    if (swap) AddBallToSlot(currentBall->mySlot);
    // Asked again because AddBallToSlot ends in DeselectBall, which clears currentBall. After a
    // trade nothing is selected, rather than the ball just traded.
    if (currentBall) SelectBall(currentBall);
  }
  if (currentSlot && selectedBall && !currentSlot->myBall) AddBallToSlot(currentSlot);
}

void Q_4_MG_BallPuzzle_Controller::SelectBall(const Ref<Q_4_MG_Ball>& ball) {
  selectedBall = ball;
  if (selectionObject) {
    selectionObject->SetParent(ball->node);
    selectionObject->SetLocalPosition(kOnTop);
    selectionObject->SetActive(true);
  }
  PlaySound(SoundItem::C2LockButton);
}

void Q_4_MG_BallPuzzle_Controller::DeselectBall() {
  currentBall = nullptr;
  currentSlot = nullptr;
  selectedBall = nullptr;
  if (selectionObject) selectionObject->SetActive(false);
}

// The slot may refer to a ball's mySlot or to currentSlot, which ShowBoard and DeselectBall
// overwrite. It must therefore be used before those two calls.
void Q_4_MG_BallPuzzle_Controller::AddBallToSlot(const Ref<Q_4_MG_Slot>& slot) {
  PlaySound(SoundItem::Q4BallSwitch);
  rules->Place(balls.IndexOf(selectedBall), slots.IndexOf(slot));
  ShowBoard();
  DeselectBall();
  if (PuzzleComplete()) Win();
}

void Q_4_MG_BallPuzzle_Controller::ResetGame() {
  PlaySound(SoundItem::C2LockButton);
  if (rules) rules->Reset();
  ShowBoard();
  DeselectBall();
}

void Q_4_MG_BallPuzzle_Controller::ShowBoard() {
  for (int index = 0; index < balls.Count(); ++index) {
    const Ref<Q_4_MG_Ball>& ball = balls[index];
    const int slot = rules->SlotOf(index);
    if (slot == BallSlots::kTray) {
      ball->ResetPosition();
      continue;
    }
    ball->mySlot = slots[slot];
    ball->node->SetParent(slots[slot]->node);
    ball->node->SetLocalPosition(kOnTop);
  }
  for (int index = 0; index < slots.Count(); ++index) {
    const int ball = rules->BallIn(index);
    slots[index]->myBall = ball == BallSlots::kTray ? nullptr : balls[ball];
    slots[index]->correct = rules->IsCorrect(index);
  }
}

void Q_4_LightSwitch::Describe(Type<Q_4_LightSwitch>& type) {
  type.Base<level::InteractableObject>()
      .Fields(FIELD(switchOn), FIELD(switchOff), FIELD(lightsOff))
      .Expects([](const Q_4_LightSwitch&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::Q4LightSwitch, SoundItem::Q4LampWork});
      });
}

void Q_4_LightSwitch::MouseDown(Vec3) {
  // Each node is flipped by itself, so switchOn and switchOff show opposite states only if they
  // start that way.
  for (const Ref<Node>& shown : {switchOn, switchOff, lightsOff}) {
    if (shown) shown->SetActive(!shown->IsActive());
  }
  PlaySound(SoundItem::Q4LightSwitch);
  const auto sounds = shell::SoundManager::instance;
  if (!sounds) return;
  // The hum follows lightsOff as it stands after the flip: shown means dark and silent. With no
  // such node set, each press starts the hum.
  if (lightsOff && lightsOff->IsActive()) {
    sounds->StopSound(SoundItem::Q4LampWork);
  } else {
    sounds->PlaySound(SoundItem::Q4LampWork, true, kHumVolume);
  }
}

// The hum loops, and must not outlast the room.
void Q_4_LightSwitch::OnDisable() {
  if (const auto sounds = shell::SoundManager::instance) sounds->StopSound(SoundItem::Q4LampWork);
}

}  // namespace game::world_q
