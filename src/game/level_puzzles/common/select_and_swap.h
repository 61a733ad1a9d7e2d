#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"
#include "game/puzzles/swap/swap_rules.h"

namespace game::level_puzzles {

// A part of a SwapPuzzle.
class SwapPart : public Component {
 public:
  static void Describe(Type<SwapPart>& type);

  void Select() { ShowSelected(true); }
  void Deselect() { ShowSelected(false); }
  void ShowMoving(bool isMoving);
  bool IsMoving() const { return moving; }
  // A short shake on the spot, for a touch that moves nothing: a drag, or a press held too long.
  void Refuse();
  // Sets the drawing order for where the part is, or is going.
  virtual void SetSpriteRenderer() = 0;

  int currentPosition = 0;  // the slot that it starts in, and then the one that the rules give it
  int flagID = 0;           // the slot where it belongs

 protected:
  virtual void ShowSelected(bool selected);
  // `base` for slot 0 and beyond `lastSlot`, and one more for each slot up to that.
  int OrderBySlot(int base, int lastSlot) const;

  std::string_view highlight = "car_state";  // the animator's parameter
  bool logsMoves = true;

 private:
  friend class SwapPuzzle;

  Routine Shake();
  // Back where it stood, for a part that is about to glide, or whose close-up shuts mid-shake.
  void StopShaking();
  void OnDisable() override { StopShaking(); }

  bool moving = false;
  RoutineHandle shaking;
  bool offHome = false;  // shaken away from `shakeHome`
  Vec3 shakeHome;        // local
};

// Parts stand in slots. A tap selects one, a second tap swaps the two, and the puzzle is won when
// each stands in a slot that it accepts.
class SwapPuzzle : public LevelPuzzle {
 public:
  SwapPuzzle() : LevelPuzzle({.exitDelay = 0.45f, .logs = kLogGameFinished}) {}
  static void Describe(Type<SwapPuzzle>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void SwitchPosition(Ref<SwapPart> first, Ref<SwapPart> second);
  virtual void CheckGameFinished();

 protected:
  // Puts the parts in their starting slots, before the rules are made from them.
  virtual void Deal() {}
  // By part, the slots where it may end; by default its `flagID`.
  virtual List<List<int>> AcceptedSlots() const;
  // Shows what the rules say, beyond where the parts stand: once they are made, and at each check.
  virtual void ShowRules() {}
  virtual bool TakesTaps() const { return true; }
  // Where a part that takes its partner's slot goes; by default where the partner stood.
  virtual Vec3 PlaceInSlot(SwapPart& /*part*/, Vec3 partnerPosition) { return partnerPosition; }
  // After every release on a part that the puzzle took, a click or not.
  virtual void OnPartReleased() {}
  void WinCheck() override { CheckGameFinished(); }
  void OnExitFreed() override { canMoveAgain = true; }

  void PutOnMarker(SwapPart& part, int marker) const;
  // Makes the rules again from where the parts stand and what they are now.
  void MakeRules();

  rules::SwapRules board;
  List<Ref<SwapPart>> allBlocks;
  List<Ref<Node>> startingPositions;  // by slot
  SoundItem swapSound = SoundItem::C2LockButton;

 private:
  void SetUp() final;
  void Swap(int first, int second);
  void Move(SwapPart& part, Vec3 target);

  Ref<SwapPart> tempBlock;  // the selected part
  Ref<SwapPart> pressed;    // the part under the finger when it came down
  bool canMoveAgain = true;
};

// Parts of one kind are interchangeable: each accepts every slot that wants its kind.
template <class Part, class Kind>
List<List<int>> SlotsOfKind(const List<Ref<SwapPart>>& parts, Kind Part::*kindOf,
                            const List<Kind>& wantedBySlot) {
  List<int> kinds, wanted;
  for (const Ref<SwapPart>& part : parts)
    kinds.Add(static_cast<int>(part.As<Part>().Get()->*kindOf));
  for (const Kind kind : wantedBySlot) wanted.Add(static_cast<int>(kind));
  return rules::SwapRules::SlotsOfKind(kinds, wanted);
}

// Every picture of the part, hidden ones too, is drawn over the others while it moves.
void DrawAboveTheRestWhileMoving(const SwapPart& part);

}  // namespace game::level_puzzles
