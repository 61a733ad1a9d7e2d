/*
 * Plays an order of lights and takes the player's repeat of it. The start button launches
 * StartGameLoop, which runs one step per routine and then sets canClick; from there Press gathers
 * the try and has it judged, and Reset_Game clears the table and launches the loop again. The two
 * phases share currentIndex: it is the step being shown first, and the count of presses made
 * afterwards, so it has to be 0 whenever one gives way to the other.
 */
#include "game/level_puzzles/world_n/sequence.h"

#include "engine/animation/animator.h"

namespace game::world_n {
namespace {

// Comes to -0.007, a slight shift to the left of the lit button's centre.
constexpr float kNumberShift = 0.123f - 0.13f;

}  // namespace

Cell_N_3_MG2::Cell_N_3_MG2()
    : LevelPuzzle({.id = "Cell_N3_numbers",
                   .logs = kLogFinishAndSkip,
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true}) {}

void Cell_N_3_MG2::Describe(Type<Cell_N_3_MG2>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(startButton), FIELD(resetButton), FIELD(numbers), FIELD(buttons),
              FIELD(markedButtons), FIELD(pattern), FIELD(playerPattern), FIELD(delay),
              FIELD(currentIndex), FIELD(finished), FIELD(started), FIELD(canClick),
              FIELD(showsPattern), FIELD(finalNumber))
      .Operations(OPERATION(Reset_Game), OPERATION(CheckIfFinished))
      .Expects([](const Cell_N_3_MG2& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::N3DrawerButtons});
        // Press reads entry currentIndex + 1, so entry 0 is passed over: an order of 4 presses
        // uses entries 1 to 4 and needs 5 numbers.
        if (self.numbers.Count() <= self.pattern.Count()) expect.Mistake("a number for each press");
        if (self.markedButtons.Count() != self.buttons.Count())
          expect.Mistake("a light for each button");
      });
}

// A showing that the close-up cut short starts over.
void Cell_N_3_MG2::OnEnable() {
  LevelPuzzle::OnEnable();
  if (started && !finished && !canClick) Reset_Game();
}

void Cell_N_3_MG2::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (finished || !hit) return;
  const Ref<Node> pressed = hit.GetNode();
  if (pressed == startButton && !started) {
    started = true;
    Start(StartGameLoop());
    Click(startButton);
    PlaySound(SoundItem::C2LockButton);
  } else if (pressed == resetButton) {
    Reset_Game();
    Click(resetButton);
  }
  if (canClick && buttons.IndexOf(pressed) >= 0) Press(pressed);
}

void Cell_N_3_MG2::Click(const Ref<Node>& button) const {
  if (const auto animator = button->Get<Animator>()) animator->SetTrigger("Click");
}

Routine Cell_N_3_MG2::StartGameLoop() {
  if (!showsPattern) {
    canClick = true;
    co_return;
  }
  co_await Seconds(delay);
  const Ref<Node> lit = markedButtons[pattern[currentIndex]];
  lit->SetActive(true);
  co_await Seconds(delay);
  lit->SetActive(false);
  // Each step takes two delays, one dark and one lit, so 3 buttons at a delay of 1 take 6 seconds.
  // The next step is a fresh routine that finds its place through currentIndex.
  if (++currentIndex == pattern.Count()) {
    canClick = true;
    currentIndex = 0;
  } else {
    Start(StartGameLoop());
  }
}

void Cell_N_3_MG2::Press(const Ref<Node>& button) {
  const int index = buttons.IndexOf(button);
  // A button counts once in a try and a second press of it is ignored, so an order can be matched
  // only if its buttons all differ.
  if (playerPattern.IndexOf(index) >= 0) return;
  playerPattern.Add(index);
  markedButtons[index]->SetActive(true);
  // Judged before the last press calls Reset_Game, which empties playerPattern and would leave
  // nothing to compare.
  CheckIfFinished();
  const Ref<Node> number = numbers[currentIndex + 1];
  number->SetActive(true);
  Vec3 at = markedButtons[index]->Position();
  at.x += kNumberShift;
  number->SetPosition(WithZ(Vec2(at), number->Position().z));
  if (currentIndex == pattern.Count() - 1) {
    Reset_Game();
  } else {
    ++currentIndex;
    PlaySound(SoundItem::N3DrawerButtons);
  }
}

void Cell_N_3_MG2::Reset_Game() {
  if (!started) return;
  PlaySound(SoundItem::C2LockButton);
  // Ends a showing still under way; otherwise it and the new one would both advance currentIndex.
  StopAllRoutines();
  canClick = false;
  playerPattern.clear();
  currentIndex = 0;
  for (const List<Ref<Node>>* shown : {&markedButtons, &numbers}) {
    for (const Ref<Node>& each : *shown) each->SetActive(false);
  }
  Start(StartGameLoop());
}

void Cell_N_3_MG2::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (started && !finished) CheckIfFinished();
}

void Cell_N_3_MG2::CheckIfFinished() {
  // Whole lists are compared, length and order included: 2, 0 against 2, 0, 1 is no win yet.
  if (finished || playerPattern != pattern) return;
  finished = true;
  if (finalNumber) finalNumber->SetActive(true);
  Win();
}

}  // namespace game::world_n
