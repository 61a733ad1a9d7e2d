#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::level_puzzles {

// A part of a SwapPuzzle.
class SwapPart : public GlidingPiece {
 public:
  static void Describe(Type<SwapPart>& type);

  void Select() { ShowSelected(true); }
  void Deselect() { ShowSelected(false); }
  void MoveToPosition(Vec3 position, std::function<void()> arrived = {});
  // Sets the drawing order for where the part is, or is going.
  virtual void SetSpriteRenderer() = 0;

  int currentPosition = 0;  // the slot that it stands in
  int flagID = 0;           // the slot where it belongs

 protected:
  virtual void ShowSelected(bool selected);
  // `base` for slot 0 and beyond `lastSlot`, and one more for each slot up to that.
  int OrderBySlot(int base, int lastSlot) const;

  std::string_view highlight = "car_state";  // the animator's parameter
  bool logsMoves = true;

 private:
  void OnDeparted() override { SetSpriteRenderer(); }
  void OnArrived() override { SetSpriteRenderer(); }
};

// Parts stand in slots. A tap selects one, a second tap swaps the two, and the puzzle is won when
// each stands where it belongs.
class SwapPuzzle : public LevelPuzzle {
 public:
  SwapPuzzle() : LevelPuzzle({.exitDelay = 0.45f, .winLog = "GAME FINISHED!!!!"}) {}
  static void Describe(Type<SwapPuzzle>& type);

  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void SwitchPosition(Ref<SwapPart> first, Ref<SwapPart> second);
  virtual void CheckGameFinished();

 protected:
  virtual bool TakesTaps() const { return true; }
  virtual bool IsInPlace(const SwapPart& part) const { return part.currentPosition == part.flagID; }
  virtual void OnPartArrived() { CheckGameFinished(); }
  void OnExitFreed() override { canMoveAgain = true; }

  bool AllInPlace() const;
  void PutOnMarker(SwapPart& part, int marker) const;

  List<Ref<SwapPart>> allBlocks;
  List<Ref<Node>> startingPositions;  // by slot
  SoundItem swapSound = SoundItem::C2LockButton;

 private:
  Ref<SwapPart> tempBlock;  // the selected part
  bool canMoveAgain = true;
};

}  // namespace game::level_puzzles
