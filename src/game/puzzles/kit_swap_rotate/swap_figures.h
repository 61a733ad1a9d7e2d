#pragma once

#include "game/puzzles/kit_swap_rotate/kit_puzzle.h"

namespace game::shell {
class BezierCurveTransformAnimation;
}

namespace game::kit_swap_rotate {

// Figures change places two at a time, by two taps or by a drag, until each stands where it should.
class PzSwapFigures : public KitPuzzle {
 public:
  NESTED_ENUM(SwapType, Bezier, Linear, BezierWithMiddlePoint, Drag);

  struct Figure {
    static void Describe(Type<Figure>& type);
    bool IsCorrect() const;
    void AddLayerOrder(int amount) const;

    Ref<Node> figure;
    int correctPosition = 0;
    List<int> additionalCorrectPosition;
    int currentPosition = 0;
    List<PzEvent> onSelect, onDeselect;
  };

  // The way from one position to another.
  struct Bezier {
    static void Describe(Type<Bezier>& type);

    std::string name;
    int bezierStartPos = 0;
    int bezierEndPos = 0;
    Ref<shell::BezierCurveTransformAnimation> bezier;
  };

  static void Describe(Type<PzSwapFigures>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  static constexpr int kNone = -1;

  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &onSkip; }
  void WinCheck() override;

  int GetFigureId(const Ref<Node>& object) const;
  void Tap(int id);
  void ShowSelected(const Figure& chosen, bool selected);
  // Gives the dragged figure, no longer raised; `selectedFigurePos` is where it came from.
  Figure& LetGo();

  void Swap(Figure& first, Figure& second);
  Routine Travel(Ref<Node> first, Vec3 firstEnd, Ref<Node> second, Vec3 secondEnd);
  Vec3 PointOnWay(Vec3 start, Vec3 end, float t) const;
  Ref<shell::BezierCurveTransformAnimation> PathBetween(const Figure& from, const Figure& to) const;

  bool scaleOnSelect = false;
  float timeToScale = 0;
  Vec3 scaleTo{1};
  SwapType swap = SwapType::Bezier;
  float swapSpeed = 1;  // seconds for each world unit
  float midPointDistance = 1;
  int addFigureLayerOnDrag = 10;
  int addFirstFigureLayer = 0;
  int addSecondFigureLayer = 0;
  List<Figure> figure;
  List<Bezier> bezier;
  PzEventSystem onClick, onSkip;
  List<PzEvent> onPathStart, onPathEnd;

  int selectedFigureId = kNone;
  Vec3 selectedFigurePos;         // local
  std::map<int, Vec3> ownScales;  // by figure, from before it was first selected
};

}  // namespace game::kit_swap_rotate
