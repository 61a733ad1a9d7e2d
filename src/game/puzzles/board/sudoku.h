#pragma once

#include "game/puzzles/board/latin_square.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace engine {
class Sprite;
}

namespace game::kit {

using kit::KitPuzzle;
using level::PzEventSystem;

// A Latin square dealt at random: numbers are dragged between the slots of an N x N board until
// every row and column holds each number once. A lamp per row and per column shows the lines that
// are right, and a smaller copy of the board may follow every move.
class PzSudoku : public KitPuzzle {
 public:
  struct Index {
    static void Describe(engine::Type<Index>& type);

    bool canMove = false;
    int number = 0, row = 0, col = 0;
  };
  struct FixedSlots {
    static void Describe(engine::Type<FixedSlots>& type);

    List<Index> index;
  };
  struct Lamp {
    static void Describe(engine::Type<Lamp>& type);
    void SetState(bool state) const;

    Ref<Node> lamp1, lamp2;
  };

  static void Describe(engine::Type<PzSudoku>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  // For scripted play of every deal in n * n - 1 drags, the last of them the one that solves it:
  // names "Lift" the number to drag next and "Onto" the one to drop it on. While fewer swaps are
  // needed than calls are left, the drop goes onto a locked number, which changes nothing.
  void MarkNextSwap();

 private:
  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void WinCheck() override;

  bool SetMatrix();
  void ShowFixed(const Index& fixed);
  void MakeGiven(int cell);
  void SetNumber(int cell, int number);
  int GetIndex(const Ref<Node>& object) const;
  void BeginDrag(const Ref<Node>& object);
  void Drag(Vec3 position);
  void EndDrag(const Hit& hit);
  void TravelToParent(const Ref<Node>& piece, const Ref<Node>& mini, Vec3 target);
  void RaiseOrder(const Ref<Node>& piece, int amount) const;
  void PutBackHeld();
  void SingleCheck();
  void MultiCheck();
  void ShowLamps(int cell, bool rowLit, bool colLit);

  bool multipleSolutions = false;
  Ref<Node> numbersContainer;
  Ref<Node> slotsContainer;
  int addLayerOrder = 50;
  bool useRandomFixedSlots = true;
  int numOfFixed = 5;
  FixedSlots fixedSlots;
  bool showAllRandomized = false;
  float travelBackSpeed = 5;  // local units a second
  Ref<Node> inactive, add, covered;
  List<Lamp> lampsHorizontal, lampsVertical;
  bool haveMinipanel = false;
  Ref<Sprite> bigBoard, minipanelBoard;
  Ref<Node> mpNumbersContainer, mpSlotsContainer, mpInactive;
  List<Lamp> mpLampsHorizontal, mpLampsVertical;
  PzEventSystem onClick, onBeginDrag, onEndDrag, onFinish;

  int n = 0;
  LatinSquare square;
  List<Ref<Node>> numbersList, slots, mpSlots;
  bool canSwap = true;
  bool selected = false;
  Ref<Node> selectedSlot, emptySlot, coveredChild, selectedChild, mpSelectedChild;
  float aspect = 1;
  int selectedIndex = -1, newIndex = -1;
  int marks = 0;
};

}  // namespace game::kit
