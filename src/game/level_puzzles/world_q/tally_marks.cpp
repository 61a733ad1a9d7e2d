/*
 * Moves tally marks between two drawers and keeps the result in two forms. TallyDrawers has each
 * mark's value and side by index, while the drawers hold the marks, their places and the sums on
 * show. InitTallyMarks fills both from one list and Pressed changes both on each move; a change to
 * one alone would set the shown sums apart from those that decide the win.
 */
#include "game/level_puzzles/world_q/tally_marks.h"

#include "engine/ui/label.h"

namespace game::world_q {

TallyDrawers::TallyDrawers(List<int> values, int startingOnTop) : values(std::move(values)) {
  // The parameter hides the member and has been moved from, so the loop has to read this->values.
  for (int mark = 0; mark < this->values.Count(); ++mark) {
    const bool top = mark < startingOnTop;
    onTop.Add(top);
    (top ? topSum : bottomSum) += this->values[mark];
  }
}

// What one side loses the other gains, so the total never changes. Moving a 5 off the top turns 30
// and 20 into 25 and 25.
void TallyDrawers::Move(int mark) {
  const int value = values[mark];
  if (onTop[mark]) {
    topSum -= value;
    bottomSum += value;
  } else {
    bottomSum -= value;
    topSum += value;
  }
  onTop[mark] = !onTop[mark];
}

void Q_2_MG_TallyMark::Describe(Type<Q_2_MG_TallyMark>& type) { type.Fields(FIELD(value)); }

void Q_2_MG_Drawer::Describe(Type<Q_2_MG_Drawer>& type) {
  type.Fields(FIELD(tallyMarks), FIELD(sum), FIELD(sumText))
      .Operations(OPERATION(UpdateSumText))
      .Expects([](const Q_2_MG_Drawer&, Expectations& expect) { expect.Children(1); });
}

void Q_2_MG_Drawer::AddTallyMark(const Ref<Q_2_MG_TallyMark>& mark) {
  tallyMarks.Add(mark);
  AddToSlot(mark);
  sum += mark->value;
  UpdateSumText();
}

void Q_2_MG_Drawer::AddToSlot(const Ref<Q_2_MG_TallyMark>& mark) {
  const Ref<Node> slots = node->Child(0);
  if (!slots) return;
  // Fills from the last place towards the first, taking the first empty one it meets. If none is
  // empty the mark keeps its parent, though AddTallyMark still counts it.
  for (int index = slots->ChildCount() - 1; index >= 0; --index) {
    const Ref<Node> slot = slots->Child(index);
    if (slot->ChildCount() > 0) continue;
    mark->node->SetParent(slot);
    mark->node->SetLocalPosition(Vec3(0, 0, 0));
    return;
  }
}

// Leaves the mark's node where it is; the other drawer's AddTallyMark is what moves it.
void Q_2_MG_Drawer::RemoveTallyMark(const Ref<Q_2_MG_TallyMark>& mark) {
  tallyMarks.Remove(mark);
  sum -= mark->value;
  UpdateSumText();
}

void Q_2_MG_Drawer::UpdateSumText() {
  if (sumText) sumText->SetText(fmt::format("{}", sum));
}

Q_2_MG_TallyMark_Controller::Q_2_MG_TallyMark_Controller()
    : LevelPuzzle(
          {.id = "Cell_Q2_lines", .winSound = SoundItem::None, .skipSound = SoundItem::None}) {}

void Q_2_MG_TallyMark_Controller::Describe(Type<Q_2_MG_TallyMark_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(tallyMarks), FIELD(topDrawer), FIELD(bottomDrawer), FIELD(canClick))
      .Operations(OPERATION(InitTallyMarks))
      .Expects([](const Q_2_MG_TallyMark_Controller& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
        if (!self.topDrawer || !self.bottomDrawer) expect.Mistake("a top and a bottom drawer");
        if (self.tallyMarks.Count() < kStartingOnTop) expect.Mistake("at least eleven marks");
      });
}

void Q_2_MG_TallyMark_Controller::SetUp() { InitTallyMarks(); }

void Q_2_MG_TallyMark_Controller::InitTallyMarks() {
  if (!topDrawer || !bottomDrawer) return;
  List<int> values;
  // The first kStartingOnTop marks go to the top drawer, the same split by index that the
  // TallyDrawers constructor makes. The two must agree.
  for (int index = 0; index < tallyMarks.Count(); ++index) {
    values.Add(tallyMarks[index]->value);
    (index < kStartingOnTop ? topDrawer : bottomDrawer)->AddTallyMark(tallyMarks[index]);
  }
  drawers.emplace(std::move(values), kStartingOnTop);
}

void Q_2_MG_TallyMark_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick || !drawers) return;
  const int index = core::IndexOfHit(tallyMarks, hit);
  if (index < 0) return;
  const Ref<Q_2_MG_TallyMark>& mark = tallyMarks[index];
  // Read before Move flips it, since both drawer calls below depend on the side the mark came
  // from.
  const bool fromTop = drawers->OnTop(index);
  drawers->Move(index);
  (fromTop ? bottomDrawer : topDrawer)->AddTallyMark(mark);
  (fromTop ? topDrawer : bottomDrawer)->RemoveTallyMark(mark);
  if (drawers->IsSolved(kEachSum)) Win();
  PlaySound(SoundItem::C2LockButton);
}

}  // namespace game::world_q
