#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/swap/swap_rules.h"

namespace game::kit {

// A grid of places whose pieces each have two attributes, such as a colour and a shape. A tapped
// piece pulses, and its neighbours, diagonals too, that share an attribute with it glow; a tap on
// one of them swaps the two. It is won when every place holds the attributes that it asks for.
class PzGridNeighbourSwap : public KitPuzzle {
 public:
  struct SelectableObject {
    static void Describe(Type<SelectableObject>& type);

    Ref<Node> selectable;  // the place that is tapped; its first child is the piece
    Ref<Node> glow;        // moves with the piece
    std::string current_A, current_B;
    std::string correct_A, correct_B;
    std::string nowHolding, correctCombination;
    IVec2 positionInGrid{0};
  };
  struct Colum {
    static void Describe(Type<Colum>& type);
    SelectableObject selectableObject;
  };
  struct Row {
    static void Describe(Type<Row>& type);
    List<Colum> column;
  };

  static void Describe(Type<PzGridNeighbourSwap>& type);
  PzGridNeighbourSwap() { canPlay = false; }

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnEnable() override;
  const PzEventSystem* FinishEvents() const override { return &finish; }
  void WinCheck() override;

  SelectableObject& At(IVec2 place) { return row[place.x].column[place.y].selectableObject; }
  Ref<Node> PieceAt(IVec2 place);
  void ClearSelections();
  void Select(IVec2 place);
  void Swap(IVec2 first, IVec2 second);

  List<Row> row;
  std::optional<IVec2> selectedObject;
  PzEventSystem finish;
};

}  // namespace game::kit
