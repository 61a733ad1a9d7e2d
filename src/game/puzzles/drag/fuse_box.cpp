/*
 * Lets the player swap fuses between holders until FuseRules finds the board solved. The scene
 * tree is the record of what lies where: a holder's fuse is its first child, and UpdateSums reads
 * the children afresh, passes their values to the rules and shows the results. A press lifts a
 * fuse out of its holder, and a release either slides it back or trades it with the fuse under the
 * finger. canClick stays false from the press until WinCheck finds the board unsolved or PutBack
 * ends the drag.
 */
#include "game/puzzles/drag/fuse_box.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/label.h"

namespace game::kit {

namespace {

// A missing holder and an empty one both give null, so callers need only one test.
Ref<Node> FirstChild(const Ref<Node>& holder) {
  return holder && holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
}

// Changes the order by an amount instead of setting it, so the sprites of a piece keep their order
// among themselves and the negative amount undoes it.
void AddOrder(const Ref<Node>& piece, int amount) {
  for (const Ref<Sprite>& sprite : piece->GetAll<Sprite>()) sprite->order += amount;
}

}  // namespace

void PzFuseBoxConnection::FuseValue::Describe(Type<FuseValue>& type) {
  type.Fields(FIELD(fuse), FIELD(value));
}

Ref<Node> PzFuseBoxConnection::Pair::Fuse1() const { return FirstChild(fuseHolder1); }
Ref<Node> PzFuseBoxConnection::Pair::Fuse2() const { return FirstChild(fuseHolder2); }

void PzFuseBoxConnection::Pair::Describe(Type<Pair>& type) {
  type.Fields(FIELD(fuseHolder1), FIELD(fuseHolder2), FIELD(sum), FIELD(correctSum),
              FIELD(onCorrect), FIELD(onWrong), FIELD(currentSum));
}

void PzFuseBoxConnection::Describe(Type<PzFuseBoxConnection>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(placeSpeed), FIELD(addSortingOrder), FIELD(fuse), FIELD(pair),
                                FIELD(onClick), FIELD(onFuseSlide), FIELD(onFinish),
                                FIELD(pickedFuse), FIELD(canClick), FIELD(pickedFuseParent));
}

// Before the start, as content may allow play as soon as the board is enabled.
void PzFuseBoxConnection::OnCreate() {
  fuseHolder.clear();
  rules.pairs.clear();
  for (const Pair& each : pair) {
    for (const Ref<Node>& holder : {each.fuseHolder1, each.fuseHolder2}) {
      // A holder shared by two pairs is listed once. Pairs A-B and B-C give the holders A, B, C
      // and the index pairs 0, 1 and 1, 2, so a fuse in B counts for both.
      if (holder && !fuseHolder.Contains(holder)) fuseHolder.Add(holder);
    }
    rules.pairs.Add({fuseHolder.IndexOf(each.fuseHolder1), fuseHolder.IndexOf(each.fuseHolder2),
                     each.correctSum, each.currentSum});
  }
}

void PzFuseBoxConnection::CanPlay(bool state) {
  KitPuzzle::CanPlay(state);
  if (state) UpdateSums();
}

// An empty holder, or a fuse that is not in the list, counts as 0.
int PzFuseBoxConnection::ValueOf(const Ref<Node>& piece) const {
  for (const FuseValue& each : fuse) {
    if (piece && each.fuse == piece) return each.value;
  }
  return 0;
}

// From the holders as they are now: a fuse on its way to a holder is not in it yet.
void PzFuseBoxConnection::UpdateSums() {
  rules.valueIn.clear();
  // Filled in the order of fuseHolder, because the pairs in the rules refer to holders by their
  // index in that list.
  for (const Ref<Node>& holder : fuseHolder) rules.valueIn.Add(ValueOf(FirstChild(holder)));
  const List<FuseRules::Turn> turns = rules.Update();
  for (int index = 0; index < pair.Count(); ++index) {
    Pair& each = pair[index];
    each.currentSum = rules.pairs[index].currentSum;
    if (each.sum) each.sum->SetText(std::to_string(each.currentSum));
    if (turns[index] == FuseRules::Turn::Right) each.onCorrect.InvokeEvents();
    if (turns[index] == FuseRules::Turn::Wrong) each.onWrong.InvokeEvents();
  }
}

int PzFuseBoxConnection::HolderHit(const Hit& hit) const {
  return core::IndexOfHit(fuseHolder, hit, [](const Ref<Node>& holder) { return holder; });
}

void PzFuseBoxConnection::ShowGlow(bool shown) const {
  // A fuse with no child, or with more than one, is left alone, as its glow is known only by being
  // the single child.
  if (pickedFuse && pickedFuse->ChildCount() == 1) pickedFuse->Child(0)->SetActive(shown);
}

void PzFuseBoxConnection::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver()) return;
  const int holder = HolderHit(hit);
  if (holder < 0 || !FirstChild(fuseHolder[holder])) return;
  canClick = false;
  onClick.InvokeEvents();
  pickedFuse = FirstChild(fuseHolder[holder]);
  pickedFuseParent = fuseHolder[holder];
  drag.Grab(pickedFuse, core::FingerAt(position),
            {.keepGrabOffset = false, .hideCollider = false, .sortingOrder = addSortingOrder});
  // Moved up beside its holder, so the holder no longer counts it and the sums below drop by its
  // value while it is held.
  pickedFuse->SetParent(pickedFuseParent->Parent());
  ShowGlow(true);
  UpdateSums();
}

void PzFuseBoxConnection::Holding(Vec3 position) {
  KitPuzzle::Holding(position);
  if (pickedFuse) drag.Follow(core::FingerAt(position));
}

void PzFuseBoxConnection::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  if (!canPlay || !pickedFuse) return;
  BlockInputForMove();
  // Has to come before pickedFuse is cleared, since ShowGlow works on that field.
  ShowGlow(false);
  onFuseSlide.InvokeEvents();
  // Cleared before the slide, so Holding stops following the finger and OnDisable does not put
  // back a fuse that is already on its way.
  const Ref<Node> picked = std::exchange(pickedFuse, nullptr);
  const int target = HolderHit(hit);
  const Ref<Node> other = target >= 0 ? FirstChild(fuseHolder[target]) : nullptr;
  // Covers a miss and an empty holder alike. The fuse's own holder also lands here, as the press
  // took the fuse out of it, so a drop there simply slides it home.
  if (!other) {
    Slide(picked, pickedFuseParent, [this] {
      drag.LetGo();
      UpdateSums();
    });
    return;
  }
  // The displaced fuse belongs to no holder until it reaches the one that the other has left.
  picked->SetParent(fuseHolder[target]);
  other->SetParent(pickedFuseParent->Parent());
  // If a 4 is dropped on a 1, the target now counts 4 and the holder left behind counts 0. The 1
  // is added there when its slide ends and the sums are taken again.
  UpdateSums();
  Slide(picked, fuseHolder[target]);
  drag.LetGo();
  // Raised for the flight and lowered by the same amount on arrival: with the default 5, a sprite
  // at order 2 flies at 7 and lands at 2.
  AddOrder(other, addSortingOrder);
  Slide(other, pickedFuseParent, [this, other] {
    UpdateSums();
    AddOrder(other, -addSortingOrder);
  });
}

// Into `holder`, at its middle, at the speed of a fuse.
void PzFuseBoxConnection::Slide(const Ref<Node>& piece, const Ref<Node>& holder,
                                std::function<void()> arrived) {
  piece->SetParent(holder);
  // Measured after the change of parent, so the length is the distance to the holder's middle in
  // the holder's own units: 2.5 units at the default speed of 5 take half a second. placeSpeed
  // must be above zero.
  const float seconds = Length(piece->LocalPosition()) / placeSpeed;
  MovePiece(piece, holder->Position(), seconds, core::Straight(piece, piece->Position()),
            std::move(arrived));
}

void PzFuseBoxConnection::WinCheck() {
  // Only an unsolved board takes presses again; after a win canClick stays false.
  if (!rules.IsSolved()) {
    canClick = true;
    return;
  }
  Win(&onFinish);
}

// A fuse held when the close-up shuts goes back into its holder, drawn as low as it was.
void PzFuseBoxConnection::OnDisable() {
  KitPuzzle::OnDisable();
  if (!pickedFuse) return;
  PutBack();
}

// Undoes a press at once, without a slide. The glow and the parent need pickedFuse, so it is
// cleared after them, and the sums come last to count the fuse in its holder again.
void PzFuseBoxConnection::PutBack() {
  ShowGlow(false);
  drag.LetGo();
  pickedFuse->SetParent(pickedFuseParent);
  pickedFuse->SetLocalPosition({});
  pickedFuse = nullptr;
  UpdateSums();
  canClick = true;
}

}  // namespace game::kit
