#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/swap/swap_rules.h"

namespace game::shell {
class BezierCurveTransformAnimation;
}

namespace game::kit {

// Figures change places two at a time, by two taps or by a drag, until each stands where it should.
class PzSwapFigures : public KitPuzzle {
 public:
  NESTED_ENUM(SwapType, Bezier, Linear, BezierWithMiddlePoint, Drag);

  struct Figure {
    static void Describe(Type<Figure>& type);
    void AddLayerOrder(int amount) const;

    Ref<Node> figure;
    int correctPosition = 0;
    List<int> additionalCorrectPosition;
    int currentPosition = 0;  // where it stands at first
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

  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &onSkip; }
  void EndMove() override;
  void WinCheck() override;

  int GetFigureId(const Hit& hit) const;
  void Tap(int id);
  void ShowSelected(const Figure& chosen, bool selected);
  // Gives the dragged figure, no longer raised; `selectedFigurePos` is where it came from.
  Figure& LetGo();

  void Swap(int first, int second);
  core::Way WayOf(const Ref<Node>& piece, const Ref<shell::BezierCurveTransformAnimation>& path,
                  float seconds) const;
  Ref<shell::BezierCurveTransformAnimation> PathBetween(int from, int to) const;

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

  rules::SwapRules board;
  std::pair<int, int> moving{kNone, kNone};  // the figures of the move under way
  int selectedFigureId = kNone;
  Vec3 selectedFigurePos;         // local
  std::map<int, Vec3> ownScales;  // by figure, from before it was first selected
};

}  // namespace game::kit
