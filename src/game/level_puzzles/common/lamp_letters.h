#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::level_puzzles {

// A lamp of a lamp-letter board, lit exactly while its own sprite shows.
class LampField : public Component {
 public:
  static void Describe(Type<LampField>& type);

  // A tap: toggles it, and disarms it against the stroke that may follow.
  void SwitchState();
  // A stroke entering it toggles it, if it is armed.
  void DragOverObject();
  void ResetField();
  void EnableDrag() { canSwitchState = true; }
  bool IsRight() const { return fieldState == letterField; }

  Ref<Sprite> spriteRenderer;
  bool fieldState = false;
  bool letterField = false;  // it belongs to the letter, and must be lit
  bool canSwitchState = true;

 private:
  void OnStart() override;
  void Toggle();
};

// A group of lamps, its children, that spells one letter.
class LampGroup : public Component {
 public:
  static void Describe(Type<LampGroup>& type);

  bool CheckIsFinished() const;
  bool CheckAllFields(int index) const;
  void ResetFields();
};

// What tells one room's lamp-letter board from another's.
struct LampLetterRules {
  PuzzleTraits puzzle;
  std::string_view restartButton;  // the name of the node whose release puts every lamp out
  // A press on nothing still begins a stroke, which paints from the lamp last toggled.
  bool strokeFromNothing = false;
};

// Groups of lamps in which to light the letters, by taps and strokes. Each group that is right
// lights its indicator; the board is won while three more groups are right than are wrong. The
// board stays playable after the win.
class LampLetterBoard : public LevelPuzzle {
 public:
  explicit LampLetterBoard(const LampLetterRules& letters);
  static void Describe(Type<LampLetterBoard>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void ChechIsFinished();
  void SolvePuzzle() {}

  List<Ref<Node>> lamps;  // the indicators, one for each group in order
  List<Ref<LampGroup>> groupsHolder;
  std::string restartButton;

 private:
  void SetUp() override;
  void Restart();

  Ref<LampField> tempBlock;  // the lamp last toggled or entered, across strokes
  bool mouseIsDown = false;
  bool strokeFromNothing = false;
};

// Finished groups less unfinished ones: what a lamp-letter board wins by.
int GroupScore(const List<bool>& finished);
inline constexpr int kLampLetterScoreToWin = 3;

}  // namespace game::level_puzzles
