#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/swap/swap_rules.h"
#include "game/shell/visual/bezier_curve_transform_animation.h"

namespace game::kit {

// A picture cut into pieces that stand in fixed slots. Two taps exchange two pieces, at once or in
// flight, until every slot holds the piece named for it. A small copy of the board may follow.
class PzPuzzle : public KitPuzzle {
 public:
  using RandomTangent = shell::BezierCurveTransformAnimation::RandomTangent;

  struct PuzzleSlot {
    static void Describe(Type<PuzzleSlot>& type);

    Ref<Node> slot;         // its first child is the piece that it holds
    std::string pieceName;  // of the piece that belongs here
  };

  static void Describe(Type<PzPuzzle>& type);
  PzPuzzle();

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  // What a selection changed on its piece, so that only that is put back.
  struct Selection {
    Ref<Node> piece;
    std::optional<Vec3> scale;
    std::optional<Quat> rotation;
    std::optional<Color> color;  // before the highlight halved its alpha
    bool raised = false;
    RoutineHandle grow, wobble;
  };

  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }
  void EndMove() override;
  void WinCheck() override;

  int PieceOf(const Hit& hit) const;
  void Select(int piece);
  void Deselect();
  Routine Grow(Ref<Node> piece);
  Routine Wobble(Ref<Node> piece);
  void SwapWith(int second);
  core::Way Flight(const Ref<Node>& piece, float depth) const;
  void Raise(int piece, int amount) const;
  void UpdateMinipanel();

  int additionalLayerOrder = 50;
  int secondAdditionalLayerOrder = 49;
  bool instantSwap = false;
  float swapDuration = 0.5f;
  RandomTangent startTangentConstraints{{-3, 1}, {-2, 2}, {-2, 1}};
  RandomTangent endTangentConstraints{{0, 0}, {0, 0}, {0, 0}};
  bool useHighlight = true;
  bool useScaleAnimation = false;
  float scaleTime = 0;
  Vec3 maxScale{1};
  bool useRotateAnimation = false;
  float rotateTime = 0;
  float rotateAngle = 0;  // the whole swing, half to each side
  List<PuzzleSlot> puzzleSlot;
  PzEventSystem completed, onClick, onSelect, onSwap;
  bool hasMinipanel = false;
  std::string suffix = "_small";
  List<Ref<Node>> minipanelSlots, minipanelPieces;
  bool canSwap = true;
  bool win = false;

  rules::SwapRules board;
  List<Ref<Node>> pieces;  // of the rules, as the slots held them at first
  Selection selected;
  std::pair<int, int> moving{-1, -1};
};

}  // namespace game::kit
