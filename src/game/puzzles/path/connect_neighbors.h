#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// Buttons chosen one by one, each beside one already chosen, with a line drawn to every chosen
// neighbour; a full choice is right when every button in it belongs to the solution.
class PzConnectNeighbors : public KitPuzzle {
 public:
  struct Obj {
    static void Describe(Type<Obj>& type);
    Ref<Node> button;
    Ref<Node> objectToActivate;  // shown while chosen; its position is the end of a line
    Ref<Node> objectWrong;
    bool correct = false;
    List<Ref<Node>> neighbor;  // the buttons beside this one
    List<Ref<Node>> lines;     // that touch it
  };

  static void Describe(Type<PzConnectNeighbors>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void DeactivateSelectedObject();

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }

  int IndexOf(const Ref<Node>& button) const;
  void Select(int index);
  void AddLines(int index);
  void Judge();
  void ColourLines(Color colour) const;

  int numberOfClicks = 5;
  Ref<Node> line;  // a sprite that points down, unturned
  Ref<Node> lineContainer;
  List<Obj> obj;
  PzEventSystem onClick, onFinish, onWrong;
  bool canClick = true;
  List<int> indicesOfActiveObj;
  List<Ref<Sprite>> lines;
};

}  // namespace game::kit
