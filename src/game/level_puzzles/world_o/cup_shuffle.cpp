/*
 * Shuffles cups and lets the player lift one. The lever starts Shuffle, which shuts the cups,
 * swaps pairs one after another and then gives the turn back; a lifted cup either wins or brings
 * ResetGame after a short wait. The flag canClick closes the table during a shuffle and after a
 * choice, so each way out of those states has to settle it, including a skip and a close-up that
 * shuts halfway.
 */
#include "game/level_puzzles/world_o/cup_shuffle.h"

#include "engine/graphics/sprite.h"

namespace game::world_o {
namespace {

constexpr float kFirstSwapSeconds = 0.5f;
constexpr float kWrongCupSeconds = 0.5f;

// The tweens' own easing: quickly away, and slowly in.
core::Way EaseOut(Ref<Node> cup, Vec3 start) {
  return [cup, start](float share, Vec3 target) {
    // Half the time gives 1 - 0.5 * 0.5 = 0.75 of the way.
    cup->SetPosition(Lerp(start, target, 1 - (1 - share) * (1 - share)));
  };
}

}  // namespace

// Needs at least two cups: with one, the second draw could never differ from the first and the
// loop would not end.
std::pair<int, int> DrawCupPair(int cups, const std::function<int(int)>& draw) {
  const int first = draw(cups);
  int second = draw(cups);
  while (second == first) second = draw(cups);
  return {first, second};
}

void O_1_ZZ_Cup::Describe(Type<O_1_ZZ_Cup>& type) {
  type.Fields(FIELD(buttonCup), FIELD(closed))
      .Operations(OPERATION(Close), OPERATION(Open))
      .Expects([](const O_1_ZZ_Cup&, Expectations& expect) { expect.Children(1); });
}

void O_1_ZZ_Cup::OnCreate() {
  spriteRenderer = node->Get<Sprite>();
  openChild = node->Child(0);
  Show();
}

void O_1_ZZ_Cup::Close() {
  closed = true;
  Show();
}

void O_1_ZZ_Cup::Open() {
  closed = false;
  Show();
}

void O_1_ZZ_Cup::Show() {
  // The cup's own picture and its child are switched in opposition, so the two are not seen
  // together.
  if (spriteRenderer) spriteRenderer->SetEnabled(closed);
  openChild->SetActive(!closed);
}

O_1_ZZ_CupController::O_1_ZZ_CupController()
    : LevelPuzzle({.id = "Cell_O1_heads", .winSound = SoundItem::O1Winning}) {}

void O_1_ZZ_CupController::Describe(Type<O_1_ZZ_CupController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(cups), FIELD(shuffleCount), FIELD(cupMoveDelay), FIELD(canClick))
      .Operations(OPERATION(ResetGame))
      .Expects([](const O_1_ZZ_CupController& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::O1MovingCups});
        if (self.cups.Count() < 2) expect.Mistake("at least two cups");
      });
}

void O_1_ZZ_CupController::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick || !hit) return;
  if (hit.GetNode()->Get<O_1_ZZ_Button>()) {
    PlaySound(SoundItem::C2LockButton);
    shuffleRoutine = Start(Shuffle());
    return;
  }
  const int index = core::IndexOfHit(cups, hit);
  // A lifted cup can't be chosen, so after a reset the lever has to be pulled before another
  // guess.
  if (index < 0 || !cups[index]->closed) return;
  currentCup = cups[index];
  // Closed at once, so that no second cup can be lifted while a wrong one waits for its reset.
  canClick = false;
  currentCup->Open();
  if (currentCup->buttonCup) {
    Win();
  } else {
    After(kWrongCupSeconds, &O_1_ZZ_CupController::ResetGame);
  }
  PlaySound(SoundItem::C2LockButton);
}

Routine O_1_ZZ_CupController::Shuffle() {
  shuffling = true;
  canClick = false;
  for (const Ref<O_1_ZZ_Cup>& cup : cups) cup->Close();
  co_await Seconds(kFirstSwapSeconds);
  for (int swap = 0; swap < shuffleCount; ++swap) {
    PlaySound(SoundItem::O1MovingCups);
    const auto [a, b] = DrawCupPair(cups.Count(), [](int n) { return Random().Below(n); });
    const Ref<Node> first = cups[a]->node, second = cups[b]->node;
    const Vec3 from = first->Position(), to = second->Position();
    // Only x is exchanged; each cup keeps its own height and depth. The list keeps its order and
    // buttonCup moves along with its cup.
    MovePiece(first, Vec3(to.x, from.y, from.z), cupMoveDelay, EaseOut(first, from));
    MovePiece(second, Vec3(from.x, to.y, to.z), cupMoveDelay, EaseOut(second, to));
    // As long as the move itself, since the next swap reads the cups' positions as its starting
    // points. With the defaults a shuffle lasts 0.5 + 5 * 0.3 = 2 seconds.
    co_await Seconds(cupMoveDelay);
  }
  shuffling = false;
  canClick = true;
}

// A shuffle that the close-up cut short would leave the cups shut and the table deaf; the player
// finds them lifted instead, where the swaps left them, and pulls the lever again.
void O_1_ZZ_CupController::OnDisable() {
  LevelPuzzle::OnDisable();
  if (std::exchange(shuffling, false) && !IsOver()) ResetGame();
}

void O_1_ZZ_CupController::ResetGame() {
  LiftEveryCup();
  canClick = true;
}

void O_1_ZZ_CupController::LiftEveryCup() {
  for (const Ref<O_1_ZZ_Cup>& cup : cups) cup->Open();
}

void O_1_ZZ_CupController::OnSkipped() {
  canClick = false;
  // A shuffle left running would set canClick again at its end, and so would a ResetGame still
  // waiting after a wrong cup; both are called off so that the table stays closed.
  shuffleRoutine.Stop();
  shuffling = false;
  Cancel(&O_1_ZZ_CupController::ResetGame);
  LiftEveryCup();
}

}  // namespace game::world_o
