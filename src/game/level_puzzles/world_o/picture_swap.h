#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/puzzles/swap/swap_rules.h"

namespace game::world_o {

using namespace level_puzzles;

// A piece of the music box's picture; `ID` is its place in the picture.
class O_2_MG_Piece : public Component {
 public:
  static void Describe(Type<O_2_MG_Piece>& type);

  // Lifted: a little smaller, and nearer the eye.
  void Select();
  void Deselect();
  // Back into the slot that it started in.
  void ResetParent();

  int ID = 0;

 private:
  void OnCreate() override { startParent = node->Parent(); }

  Ref<Node> startParent;
};

// A place of the picture, whose first child is the piece lying in it.
class O_2_MG_Slot : public Component {
 public:
  static void Describe(Type<O_2_MG_Slot>& type);

  int ID = 0;
};

// The lid picture of the music box, cut into pieces that lie in the wrong slots. A tap lifts a
// piece, a tap on it again puts it down, and a tap on another swaps the two at once. Won when every
// slot holds its own piece. The room's music gives way to the box's melody while it is open.
class O_2_MG_PuzzleController : public LevelPuzzle {
 public:
  O_2_MG_PuzzleController();
  static void Describe(Type<O_2_MG_PuzzleController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void SelectPiece();
  void DeselectPiece();
  void SwapPieces();
  bool GameCompleted() const;

  List<Ref<O_2_MG_Slot>> slots;
  bool canClick = true;

 private:
  void SetUp() override;
  void OnWon() override;

  List<Ref<O_2_MG_Piece>> pieces;  // by their slot at the start
  rules::SwapRules board;
  Ref<O_2_MG_Piece> selectedPiece, currentPiece;
};

// Plays the box's melody over and over while it is open, if music is on, and fades out the melody
// that it started.
class O_2_MG_MelodyPlayer : public Component {
 public:
  static void Describe(Type<O_2_MG_MelodyPlayer>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Shows the picture's minigame at a press on its own collider, once the room has enabled it.
class O_2_PuzzleOpener : public Component, public ColliderPointerListener {
 public:
  static void Describe(Type<O_2_PuzzleOpener>& type);

  void SetEnabled() { isEnabled = true; }

  Ref<Node> puzzleMG;
  bool isEnabled = false;

 private:
  void OnColliderPressed() override;
};

}  // namespace game::world_o
