/*
 * Steps triangles through their colours until each shows its right one. A triangle learns its
 * right colour from the scene when it is created, then picks a random one to start with; a tap on
 * it moves it one on, and the puzzle checks all the triangles at once. MarkNextTap reads the same
 * indices to work out how many taps are still needed.
 */
#include "game/level_puzzles/world_n/triangles.h"

namespace game::world_n {

void Cell_N_3_Triangle::Describe(Type<Cell_N_3_Triangle>& type) {
  type.Fields(FIELD(currentIndex), FIELD(winIndex))
      .Operations(OPERATION(NextIndex), OPERATION(UpdateColors))
      .Expects([](const Cell_N_3_Triangle& self, Expectations& expect) {
        expect.Children(self.node, 4);
      });
}

void Cell_N_3_Triangle::OnCreate() {
  colors = node->Children();
  for (int i = 0; i < colors.Count(); ++i) {
    // Must come before UpdateColors, which hides the children and with them the mark of the right
    // colour. If several are showing, the last one counts.
    if (colors[i]->IsActive()) winIndex = i;
  }
  currentIndex = colors.empty() ? 0 : Random().Below(colors.Count());
  UpdateColors();
}

void Cell_N_3_Triangle::UpdateColors() {
  for (const Ref<Node>& color : colors) color->SetActive(false);
  if (colors.HasIndex(currentIndex)) colors[currentIndex]->SetActive(true);
}

void Cell_N_3_Triangle::NextIndex() {
  // Wraps round, so with 4 colours 3 is followed by 0. The lower bound of 1 keeps the remainder
  // from dividing by zero when there are no children.
  currentIndex = (currentIndex + 1) % std::max(colors.Count(), 1);
  UpdateColors();
}

Cell_N_MG3::Cell_N_MG3()
    : LevelPuzzle({.id = "Cell_N3_colours",
                   .logs = kLogFinishAndSkip,
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true}) {}

void Cell_N_MG3::Describe(Type<Cell_N_MG3>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(triangles), FIELD(finished))
      .Operations(OPERATION(CheckIfFinished), OPERATION(MarkNextTap))
      .Expects([](const Cell_N_MG3&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::N3DoorLock});
      });
}

void Cell_N_MG3::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (finished || !hit || triangles.IndexOf(hit.GetNode()) < 0) return;
  hit.GetNode()->Get<Cell_N_3_Triangle>()->NextIndex();
  CheckIfFinished();
  PlaySound(SoundItem::N3DoorLock);
}

void Cell_N_MG3::CheckIfFinished() {
  for (const Ref<Node>& triangle : triangles) {
    if (!triangle->Get<Cell_N_3_Triangle>()->IsFinished()) return;
  }
  Win();
}

void Cell_N_MG3::MarkNextTap(int tapsLeft) {
  const Ref<Node> next = node->Find("Next");
  const Ref<Node> spare = node->Find("Spare");
  if (!next || !spare) return;
  int needed = 0;
  Ref<Node> first;
  for (const Ref<Node>& triangle : triangles) {
    const auto colours = triangle->Get<Cell_N_3_Triangle>();
    const int count = std::max(colours->colors.Count(), 1);
    // Taps go forwards only, so the count is added to keep the difference from being negative:
    // from colour 3 to colour 1 of 4 it is (1 - 3 + 4) % 4 = 2.
    const int taps = (colours->winIndex - colours->currentIndex + count) % count;
    needed += taps;
    if (taps && !first) first = triangle;
  }
  // A deal that stands solved is won by a whole round of the first triangle.
  if (needed == 0) {
    needed = triangles[0]->Get<Cell_N_3_Triangle>()->colors.Count();
    first = triangles[0];
  }
  next->SetPosition(
      WithZ(Vec2((needed < tapsLeft ? spare : first)->Position()), next->Position().z));
}

}  // namespace game::world_n
