/*
 * Scrambles an emblem once its pieces are shown, then lets presses on the buttons turn it. Both go
 * through Use_Button and Turn: a scramble's turns land at once and end without a test for a win,
 * while a press makes the pieces slide and TurnEnded tests the emblem afterwards. The use flag
 * keeps turns from overlapping, and shuffling shuts presses out until the scramble is over.
 * Corners and the win are judged in the puzzle's space, but pieces move in their parent's.
 */
#include "game/level_puzzles/world_t/emblem_slide.h"

#include <cmath>

namespace game::world_t {
namespace {

constexpr float kExitSeconds = 0.65f;

}  // namespace

void Cell_T_4_Piece::Describe(Type<Cell_T_4_Piece>& type) {
  type.Fields(FIELD(destination), FIELD(pieceSpeed));
}

void Cell_T_4_Piece::SetDestination(Vec2 to, bool fast) {
  destination = to;
  moving = !fast;
  if (fast) Arrive();
}

void Cell_T_4_Piece::OnFrame() {
  if (!moving) return;
  const Vec2 at = Vec2(node->LocalPosition());
  const Vec2 left = destination - at;
  const float step = pieceSpeed * DeltaTime();
  // Landing exactly on the destination avoids overshooting and a division by a zero length. At
  // speed 10 and a frame of 0.02 seconds the step is 0.2, so a piece 0.15 away arrives now.
  if (Length(left) <= step) return Arrive();
  node->SetLocalPosition(WithZ(at + left / Length(left) * step, node->LocalPosition().z));
}

// A piece on its way as the board shuts lies where it was going.
void Cell_T_4_Piece::OnDisable() {
  if (moving) Arrive();
}

void Cell_T_4_Piece::Arrive() {
  moving = false;
  node->SetLocalPosition(WithZ(destination, node->LocalPosition().z));
}

Cell_T_4_MG::Cell_T_4_MG()
    : LevelPuzzle({.id = "Cell_T4_amblem",
                   .exitDelay = kExitSeconds,
                   .logs = kLogFinishAndSkip,
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true,
                   .skipSound = SoundItem::None}) {}

void Cell_T_4_MG::Describe(Type<Cell_T_4_MG>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(buttons), FIELD(pieces), FIELD(piecePoints), FIELD(deal), FIELD(use),
              FIELD(finished), FIELD(started), FIELD(shuffling))
      .Operations(OPERATION(Shuffle), OPERATION(CheckIfFinished), OPERATION(CheckIfStarted),
                  OPERATION(MarkNextTurn))
      .Expects([](const Cell_T_4_MG&, Expectations& expect) {
        shell::Plays(expect, SoundItem::T4Switch);
      });
}

void Cell_T_4_MG::OnEnable() {
  LevelPuzzle::OnEnable();
  use = true;
}

bool Cell_T_4_MG::CheckIfStarted() const { return core::AllShown(pieces); }

void Cell_T_4_MG::OnFrame() {
  if (started || !CheckIfStarted()) return;
  started = true;
  Shuffle();
}

void Cell_T_4_MG::Shuffle() {
  scramble.clear();
  for (const int button : deal) {
    if (button >= 0 && button < buttons.Count()) scramble.Add(button);
  }
  for (int turn = 0; deal.empty() && turn < kScrambleTurns && !buttons.empty(); ++turn) {
    // The first four turns go to buttons 0 to 3 as far as they exist, the rest to random ones:
    // with three buttons, three turns are fixed and the other seven random.
    scramble.Add(turn < 4 && turn < buttons.Count() ? turn : Random().Below(buttons.Count()));
  }
  BlockExit();
  shuffling = true;
  Start(Shuffle_Corountine());
}

Routine Cell_T_4_MG::Shuffle_Corountine() {
  co_await Seconds(kStartSeconds);
  while (!scramble.empty()) {
    Use_Button(scramble.front(), true);
    // Taken out right after its turn and before the wait, so that FinishScramble makes just the
    // turns still due if the board shuts meanwhile.
    scramble.RemoveAt(0);
    co_await Seconds(kScrambleTurnSeconds);
  }
  FinishScramble();
}

// A scramble cut short by the board shutting is finished at once, so that it never stays half
// done with the board's presses shut out.
void Cell_T_4_MG::FinishScramble() {
  for (const int button : scramble) Use_Button(button, true);
  scramble.clear();
  if (!std::exchange(shuffling, false)) return;
  isAnimationActive = false;
}

void Cell_T_4_MG::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (finished || !started || shuffling) return;
  const int button = core::IndexOfHit(buttons, hit);
  if (button >= 0 && use) Use_Button(button, false);
}

void Cell_T_4_MG::Use_Button(int button, bool fast) {
  PlaySound(SoundItem::T4Switch);
  if (!use) return;
  BlockExit();
  Turn(button, fast);
}

Vec2 Cell_T_4_MG::PlaceOf(const Cell_T_4_Piece& piece) const {
  return Vec2(node->ToLocal(piece.node->Parent()->ToWorld(WithZ(piece.Place(), 0))));
}

List<Vec2> Cell_T_4_MG::Places() const {
  List<Vec2> places;
  for (const Ref<Cell_T_4_Piece>& piece : pieces) places.Add(PlaceOf(*piece));
  return places;
}

// The four pieces at the button's corners, from the top left anticlockwise, each move a corner on,
// to where the next lies in their own parent's space.
void Cell_T_4_MG::Turn(int button, bool fast) {
  use = false;
  const List<int> found =
      EmblemRules::AtCorners(Here(*buttons[button]->node), checkDirections, Places());
  if (found.Count() >= 4) {
    List<Vec2> places;
    for (const Ref<Cell_T_4_Piece>& piece : pieces) places.Add(piece->Place());
    EmblemRules::Turn(found, places);
    for (int k = 0; k < 4; ++k) pieces[found[k]]->SetDestination(places[found[k]], fast);
  }
  turns.Add(button);
  const int last = turns.Count();
  // Four turns of one button in a row bring the pieces back, so they leave the record: 2, 1, 1, 1,
  // 1 becomes 2. Runs therefore stay at three or fewer, which MarkNextTurn counts on.
  if (last >= 4 && turns[last - 2] == button && turns[last - 3] == button &&
      turns[last - 4] == button) {
    for (int k = 0; k < 4; ++k) turns.RemoveAt(turns.Count() - 1);
  }
  FreeExitSoon();
  if (fast) {
    use = true;
    return;
  }
  After(kResetSeconds, &Cell_T_4_MG::TurnEnded);
}

void Cell_T_4_MG::TurnEnded() {
  CheckIfFinished();
  use = true;
}

void Cell_T_4_MG::CheckIfFinished() {
  if (finished) return;
  List<Vec2> points;
  for (const Ref<Node>& point : piecePoints) points.Add(Here(*point));
  // Places gives the destination of a piece still sliding, so the test does not depend on the
  // slide having ended when TurnEnded runs.
  if (!EmblemRules::IsSolved(Places(), points)) return;
  finished = true;
  WinWhenOpen();
}

void Cell_T_4_MG::OnDisable() {
  LevelPuzzle::OnDisable();
  if (shuffling) FinishScramble();
}

void Cell_T_4_MG::MarkNextTurn(int count) {
  if (buttonNames.empty()) {
    for (const Ref<Collider>& button : buttons) buttonNames.Add(button->node->name);
  }
  for (int index = 0; index < buttons.Count(); ++index)
    buttons[index]->node->name = buttonNames[index];
  // The buttons have their own names back by now, so this finds the idle node and not a button
  // that an earlier call marked.
  if (const Ref<Node> idle = node->Find("Next")) idle->name = "Idle";
  // Each run of one button's turns at the top is undone by as many more as make it four.
  int needed = 0;
  for (int end = turns.Count(); end > 0;) {
    int start = end - 1;
    while (start > 0 && turns[start - 1] == turns[end - 1]) --start;
    // With turns 3, 3, 1 the run of 1 needs three more presses and the run of 3 needs two, so
    // needed is 5. With a count of 8 the first three calls name the idle node, and the fourth,
    // with 5 left, names button 1.
    needed += 4 - (end - start);
    end = start;
  }
  const int left = count - marks++;
  if (!turns.empty() && needed >= left) {
    buttons[turns.back()]->node->name = "Next";
  } else if (const Ref<Node> idle = node->Find("Idle")) {
    idle->name = "Next";
  }
}

}  // namespace game::world_t
