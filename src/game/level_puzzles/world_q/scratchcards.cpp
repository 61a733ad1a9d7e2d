/*
 * Runs a puzzle of number strips whose shown numbers must meet one sum after another.
 * ScratchcardSums decides which numbers show and which sum is due; the controller copies its
 * results into the public fields, the labels and the strips' places. A tap goes from Pressed to
 * the strip's MovePlace and back to the controller's Slide, and Pressed then compares the new
 * total with the target. SetUp must have filled sums and starts before that. A met sum stops taps
 * until the strips start back.
 */
#include "game/level_puzzles/world_q/scratchcards.h"

#include "engine/ui/label.h"

namespace game::world_q {
namespace {

constexpr float kReturnSeconds = 0.5f;  // from a sum met to the strips' return

}  // namespace

ScratchcardSums::ScratchcardSums(std::array<List<int>, kStrips> strips,
                                 std::array<int, kPhases> targets)
    : strips(std::move(strips)), targets(targets) {
  for (int strip = 0; strip < kStrips; ++strip) ResetStrip(strip);
}

// Counts down through the list. With three numbers, shown goes from 2 to 1 to 0, and the third tap
// wraps to 2 and returns true. A strip of one number wraps on each tap.
bool ScratchcardSums::Tap(int strip) {
  if (shown[strip] > 0) {
    --shown[strip];
    return false;
  }
  ResetStrip(strip);
  return true;
}

void ScratchcardSums::ResetStrip(int strip) {
  // The floor keeps an empty list from giving -1. Shown still needs at least one number in the
  // strip.
  shown[strip] = std::max(0, strips[strip].Count() - 1);
}

int ScratchcardSums::Value() const {
  // With 3, 4, 5 and 2 showing, the phases give 3 * 4 + 5 - 2 = 15, then 3 + 4 + 5 + 2 = 14, then
  // 3 - 4 + 5 + 2 = 6.
  const int c0 = Shown(0), c1 = Shown(1), c2 = Shown(2), c3 = Shown(3);
  switch (phase) {
    case 0:
      return c0 * c1 + c2 - c3;
    case 1:
      return c0 + c1 + c2 + c3;
    default:
      return c0 - c1 + c2 + c3;
  }
}

bool ScratchcardSums::NextPhase() {
  // In the last phase it returns before touching anything, so the strips stay where they are.
  if (phase + 1 >= kPhases) return false;
  ++phase;
  for (int strip = 0; strip < kStrips; ++strip) ResetStrip(strip);
  return true;
}

void Q_1_MG_Scratchcard::Describe(Type<Q_1_MG_Scratchcard>& type) {
  type.Fields(FIELD(numbers), FIELD(startPosition), FIELD(currentNumber), FIELD(currentIndex))
      .Operations(OPERATION(MovePlace), OPERATION(ResetValues), OPERATION(ResetPosition),
                  OPERATION(ResetCard))
      .Expects([](const Q_1_MG_Scratchcard& self, Expectations& expect) {
        if (self.numbers.Count() == 0) expect.Mistake("a strip with no numbers");
      });
}

void Q_1_MG_Scratchcard::OnCreate() {
  // Without a controller above it, the strip's operations that move it do nothing.
  controller = node->GetAbove<Q_1_MG_Scratchcard_Controller>();
  ResetValues();
}

// Sets the strip's own copy of its state to the last number, or to 0 when it has none. The sums
// keep their own index, which Return resets alongside this.
void Q_1_MG_Scratchcard::ResetValues() {
  currentIndex = std::max(0, numbers.Count() - 1);
  currentNumber = numbers.Count() > 0 ? numbers[currentIndex] : 0;
}

void Q_1_MG_Scratchcard::MovePlace() {
  if (controller) controller->Slide(*this);
}

void Q_1_MG_Scratchcard::ResetPosition() {
  if (controller) controller->Return(*this, false);
}

// Unlike ResetPosition, it waits kReturnSeconds before the strip moves, so the met sum stays in
// view for a moment.
void Q_1_MG_Scratchcard::ResetCard() {
  if (controller) controller->Return(*this, true);
}

Q_1_MG_Scratchcard_Controller::Q_1_MG_Scratchcard_Controller()
    : LevelPuzzle({.id = "Cell_Q1_numbers",
                   .winSound = SoundItem::None,
                   .skipSound = SoundItem::None,
                   .closeSound = SoundItem::Q1RozwiazanieZagadki}) {}

void Q_1_MG_Scratchcard_Controller::Describe(Type<Q_1_MG_Scratchcard_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(scratchcards), FIELD(solutionObjects), FIELD(symbolObjects),
              FIELD(currentNumberText), FIELD(solutions), FIELD(currentSolution),
              FIELD(currentSolutionCounter), FIELD(currentPhase), FIELD(canClick))
      .Operations(OPERATION(LoadPhase), OPERATION(CalculateEquation),
                  OPERATION(UpdateCurrentNumberText), OPERATION(CalculateAndUpdateUI),
                  OPERATION(UpdatePhaseUI))
      .Expects([](const Q_1_MG_Scratchcard_Controller& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::Q1PrzesuwanieZdrapek, SoundItem::Q1PoprawnaOdpowiedz});
        if (self.scratchcards.Count() != ScratchcardSums::kStrips) expect.Mistake("four strips");
        if (self.solutions.Count() != ScratchcardSums::kPhases) expect.Mistake("three sums");
      });
}

void Q_1_MG_Scratchcard_Controller::SetUp() {
  std::array<List<int>, ScratchcardSums::kStrips> strips;
  std::array<int, ScratchcardSums::kPhases> targets{};
  for (int index = 0; index < ScratchcardSums::kStrips && index < scratchcards.Count(); ++index) {
    strips[index] = scratchcards[index]->numbers;
    Ref<Node> start = scratchcards[index]->startPosition;
    // The marker's local position is used as it is, so the marker should lie in the same parent
    // space as the strip.
    starts.Add(start ? start->LocalPosition() : scratchcards[index]->node->LocalPosition());
  }
  for (int phase = 0; phase < ScratchcardSums::kPhases && phase < solutions.Count(); ++phase) {
    targets[phase] = solutions[phase];
  }
  sums.emplace(std::move(strips), targets);
  LoadPhase(0);
  CalculateEquation();
  UpdateCurrentNumberText();
  UpdatePhaseUI();
}

void Q_1_MG_Scratchcard_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  // A scene with fewer than four strips leaves starts short, and taps are then ignored.
  if (!canClick || !sums || starts.Count() != ScratchcardSums::kStrips) return;
  const int index = core::IndexOfHit(scratchcards, hit);
  if (index < 0) return;
  scratchcards[index]->MovePlace();
  // MovePlace has already brought currentSolutionCounter up to date by way of Slide, so this
  // compares the total after the tap.
  if (currentSolutionCounter != currentSolution) return;
  // Must come after the slide, because a slide that wraps turns canClick on again.
  canClick = false;
  if (currentPhase + 1 >= ScratchcardSums::kPhases) {
    Win();
    return;
  }
  // This resets the strips in the sums and sets the new target at once. The nodes, the total and
  // the symbols keep showing the old phase until the delayed returns run, and those also let taps
  // in again.
  LoadPhase(currentPhase + 1);
  for (const Ref<Q_1_MG_Scratchcard>& strip : scratchcards) strip->ResetCard();
}

void Q_1_MG_Scratchcard_Controller::LoadPhase(int phase) {
  if (!sums) return;
  // The work is done in the condition. It moves forward only: an earlier phase leaves things as
  // they are, and one past the end stops at the last.
  while (sums->Phase() < phase && sums->NextPhase()) {
  }
  currentPhase = sums->Phase();
  currentSolution = sums->Target();
  if (currentPhase > 0) PlaySound(SoundItem::Q1PoprawnaOdpowiedz);
}

void Q_1_MG_Scratchcard_Controller::CalculateEquation() {
  if (sums) currentSolutionCounter = sums->Value();
}

void Q_1_MG_Scratchcard_Controller::UpdateCurrentNumberText() {
  if (currentNumberText) currentNumberText->SetText(fmt::format("{}", currentSolutionCounter));
}

void Q_1_MG_Scratchcard_Controller::CalculateAndUpdateUI() {
  CalculateEquation();
  UpdateCurrentNumberText();
}

void Q_1_MG_Scratchcard_Controller::UpdatePhaseUI() {
  SwitchUI(solutionObjects, currentPhase);
  SwitchUI(symbolObjects, currentPhase);
}

void Q_1_MG_Scratchcard_Controller::SwitchUI(const List<Ref<Node>>& objects, int phase) {
  for (int index = 0; index < objects.Count(); ++index) {
    if (objects[index]) objects[index]->SetActive(index == phase);
  }
}

int Q_1_MG_Scratchcard_Controller::IndexOf(const Q_1_MG_Scratchcard& strip) const {
  for (int index = 0; index < scratchcards.Count(); ++index) {
    // Compares addresses, so two strips with the same numbers are still told apart.
    if (scratchcards[index].Get() == &strip) return index;
  }
  return -1;
}

// The strip's place follows from the number that it shows, never from where a slide still on its
// way has left it, so that quick taps cannot push a strip off its marks.
void Q_1_MG_Scratchcard_Controller::ShowStrip(int index, bool glide) {
  Q_1_MG_Scratchcard& strip = *scratchcards[index];
  // With five numbers and two taps, Steps is 2, currentIndex is 5 - 1 - 2 = 2, and the strip lies
  // 2 * 0.96 = 1.92 to the right of its start.
  strip.currentIndex = strip.numbers.Count() - 1 - sums->Steps(index);
  strip.currentNumber = sums->Shown(index);
  Vec3 local = starts[index];
  local.x += Q_1_MG_Scratchcard::kSpacing * static_cast<float>(sums->Steps(index));
  const Ref<Node> parent = strip.node->Parent();
  // The start is in the parent's space but the glide takes a world position, so it is converted
  // here. Without a parent the two are the same.
  const Vec3 target = parent ? parent->ToWorld(local) : local;
  if (glide) {
    MovePiece(strip.node, target, Q_1_MG_Scratchcard::kSlideSeconds,
              core::Straight(strip.node, strip.node->Position()));
  } else {
    strip.node->SetLocalPosition(local);
  }
}

void Q_1_MG_Scratchcard_Controller::Slide(Q_1_MG_Scratchcard& strip) {
  const int index = IndexOf(strip);
  // A strip beyond the fourth may be in the list, yet it has neither a start nor an entry in the
  // sums, so it must stop here.
  if (index < 0 || !sums || index >= starts.Count()) return;
  const bool wrapped = sums->Tap(index);
  ShowStrip(index, true);
  CalculateAndUpdateUI();
  if (wrapped) {
    UpdatePhaseUI();
    canClick = true;
  }
  PlaySound(SoundItem::Q1PrzesuwanieZdrapek);
}

void Q_1_MG_Scratchcard_Controller::Return(Q_1_MG_Scratchcard& strip, bool later) {
  const int index = IndexOf(strip);
  if (index < 0 || !sums || index >= starts.Count()) return;
  sums->ResetStrip(index);
  strip.ResetValues();
  // Runs at once or after the delay. It holds the index and reads the sums when it runs, so the
  // strip goes to the number it has then.
  const auto back = [this, index] {
    ShowStrip(index, true);
    CalculateAndUpdateUI();
    UpdatePhaseUI();
    canClick = true;
  };
  if (later) {
    After(kReturnSeconds, back);
  } else {
    back();
  }
}

}  // namespace game::world_q
