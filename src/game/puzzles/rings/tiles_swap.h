#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/rings/ring_rules.h"

namespace game::kit {

// Coloured tiles in rings, each ring around a circle that shows the colour it wants. The shared
// centre turns every ring a place, each tile spinning once on its way; a switch button exchanges
// the tiles of its two places, and a small copy on a side panel follows the exchanges. It is won
// when every ring holds only tiles of its colour.
class PzTilesSwapMinigame : public KitPuzzle {
 public:
  struct TileColored {
    static void Describe(Type<TileColored>& type);

    Ref<Node> tile;
    Ref<Node> tileVA;  // its copy on the side panel, if any
    std::string color;
  };

  struct TilesGroup {
    static void Describe(Type<TilesGroup>& type);

    bool isCorrect = false;
    std::string groupColor;
    Ref<Node> circle;
    List<TileColored> group;  // the places of the ring in order, the last followed by the first
    PzEventSystem onCorrect, onWrong;
  };

  // A place, not a tile: whichever tile lies there now.
  struct TileIdentifier {
    static void Describe(Type<TileIdentifier>& type);

    int group = 0;
    int tile = 0;
  };

  struct SwitchButtons {
    static void Describe(Type<SwitchButtons>& type);

    Ref<Node> button;
    TileIdentifier first, second;
  };

  static void Describe(Type<PzTilesSwapMinigame>& type);
  PzTilesSwapMinigame() { canPlay = false; }

  void Pressed(Vec3 position, const Hit& hit) override;
  // These refuse only while something moves, so content may call them after the win.
  void RotateCircles();
  void TrySwap(Ref<Node> button);

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void SpinTo(const TileColored& record, Vec3 localTarget, const Ref<Node>& circle);
  void Exchange(const TileColored& first, const TileColored& second);
  TileColored& RecordAt(TileIdentifier place);
  void CheckFinish();

  List<TilesGroup> group;
  List<SwitchButtons> buttons;
  float swapDuration = 1;
  float rotationDuration = 1;
  Ref<Node> centreCircle;
  PzEventSystem onFinish;

  TileRingRules rings;
};

}  // namespace game::kit
