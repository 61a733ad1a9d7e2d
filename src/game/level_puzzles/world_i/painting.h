#pragma once

#include <array>
#include <optional>

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_i {

using namespace level_puzzles;

// Paints that a brush takes one at a time and lays on a picture, each colour once. Colours are
// counted from 0, in the order in which the picture takes them.
class PaintRules {
 public:
  static constexpr int kColours = 3;

  // Says whether the colour was taken: not the one on the brush, and not one painted already.
  bool Take(int colour);
  // The colour that the touch of the picture paints, if the brush holds one not painted yet.
  std::optional<int> Paint();
  bool IsTaken(int colour) const { return active[colour]; }
  bool IsPainted(int colour) const { return finished[colour]; }
  bool AllPainted() const;

 private:
  std::array<bool, kColours> active{}, finished{};
};

// A picture to be finished with three paints. The brush is dragged into a paint, then over the
// picture; its tip, not the finger, is what touches them, and a finger alone touches them too. The
// brush is carried with its tip there, so that the player sees where the paint goes. The
// room's reactions show the painted parts, which are this node's children; when every one shows,
// the puzzle is won, though the last part shows only after the stroke that painted it.
class PaintMGController : public LevelPuzzle {
 public:
  PaintMGController();
  static void Describe(Type<PaintMGController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void MG_Finished() { mg_finished = true; }
  void CheckGameFinished();

  // What the brush's tip can touch: the paints, green, pink and white, and the picture.
  Ref<Node> greenPaint, pinkPaint, whitePaint, painting;
  Ref<Node> greenBrush, pinkBrush, whiteBrush;  // the paint that the brush shows
  Ref<Node> mainBrush;                          // with its child "Tip" at the point of its bristles
  int layerMask = -1;                           // of the paints and the picture
  Vec2 offestMouse;  // from the finger to the brush's tip, in world units

 protected:
  void OnEnable() override;
  void OnSkipped() override;
  void OnDisable() override;

 private:
  // Looks for the last painted part in every frame until it shows.
  Routine AwaitParts();
  List<Ref<Node>> Paints() const { return {greenPaint, pinkPaint, whitePaint}; }
  List<Ref<Node>> Looks() const { return {greenBrush, pinkBrush, whiteBrush}; }
  void Touch(const Ref<Node>& touched);
  void ShowLook(int colour) const;
  void PutBack();

  PaintRules paints;
  DragByOffset drag;
  bool holding = false;
  bool mg_finished = false;  // input is ignored
  bool mgFinished = false;   // won or skipped
};

}  // namespace game::world_i
