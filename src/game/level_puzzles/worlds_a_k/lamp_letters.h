#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::worlds_a_k {

using namespace level_puzzles;

// A lamp of the board, lit exactly while its own sprite shows.
class HosSingleField : public Component {
 public:
  static void Describe(Type<HosSingleField>& type);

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
class HosGroup : public Component {
 public:
  static void Describe(Type<HosGroup>& type);

  bool CheckIsFinished() const;
  bool CheckAllFields(int index) const;
  void ResetFields();
};

// Groups of lamps in which to light the letters, by taps and strokes. Each group that is right
// lights its indicator; the board is won while three more groups are right than are wrong. The
// board stays playable after the win.
class HosController : public LevelPuzzle {
 public:
  HosController();
  static void Describe(Type<HosController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void ChechIsFinished();
  void SolvePuzzle() {}

  List<Ref<Node>> lamps;  // the indicators, one for each group in order
  List<Ref<HosGroup>> groupsHolder;
  std::string restartButton = "A.1.MI-Restart-Dugme";

 private:
  void SetUp() override;
  void Restart();

  Ref<HosSingleField> tempBlock;  // the lamp last toggled or entered, across strokes
  bool mouseIsDown = false;
};

// Finished groups less unfinished ones: what the lamp board wins by.
int GroupScore(const List<bool>& finished);
inline constexpr int kLampLetterScoreToWin = 3;

}  // namespace game::worlds_a_k
