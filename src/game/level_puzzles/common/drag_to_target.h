#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"
#include "game/puzzles/drag/target_rules.h"

namespace game::level_puzzles {

// A piece of a DragToTargetPuzzle.
class TargetPiece : public Component {
 public:
  static void Describe(Type<TargetPiece>& type);

  // At the press that takes it.
  virtual void OnPicked() {}
  // Every frame while it is held, and once when it is let go.
  virtual void ShowLifted(bool /*lifted*/) {}

  int finalLocationID = 0;  // its spot
};

// Loose pieces are dragged to their spots. Near its spot a piece snaps on; elsewhere in the play
// area, which is the collider on this node, it stays; outside that it glides back.
class DragToTargetPuzzle : public LevelPuzzle {
 public:
  DragToTargetPuzzle() : LevelPuzzle({.exitDelay = 0.45f, .logs = kLogGameFinished}) {}
  static void Describe(Type<DragToTargetPuzzle>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void CheckGameFinished();

 protected:
  virtual bool TakesTouches() const = 0;
  void OnSkipped() override { PutBack(); }
  void OnDisable() override;

  List<Ref<TargetPiece>> allBlocks;
  List<Ref<Node>> startingPositions;  // the spots where the pieces end
  SoundItem pickSound = SoundItem::C2LockButton;
  SoundItem returnSound = SoundItem::C2LockButton;  // of a piece that glides back
  // A release with no piece held keeps the close-up open a moment too, while it takes touches.
  bool everyReleaseHoldsExit = false;

 private:
  void SetUp() override;
  void WinCheck() override { CheckGameFinished(); }
  void Drop(int piece);
  void PutBack();

  rules::TargetRules board;
  int held = -1;  // the piece that is held
  DragByOffset drag;
};

}  // namespace game::level_puzzles
