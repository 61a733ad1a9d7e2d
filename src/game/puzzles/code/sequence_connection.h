#pragma once

#include "game/puzzles/code/order_puzzle.h"
#include "game/puzzles/code/sequence_rules.h"
#include "game/puzzles/helpers/sprite_fader.h"

namespace game::kit {

// Points to tap in their order: each lights up, and a line joins it to the point before. Once all
// are lit, a wrong order puts out the lights and the lines a moment later, and the player starts
// again.
class PzSequenceConnection : public OrderPuzzle {
 public:
  struct Connection {
    static void Describe(Type<Connection>& type);

    Ref<Node> obj;
    Ref<kit::PzSpriteFader> fadeToggle;
    List<PzEvent> onClick;
    bool isPressed = false;
  };

  static void Describe(Type<PzSequenceConnection>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }

  void CreateLineBetween(Vec3 start, Vec3 end);
  void WinCheck(bool last);
  void Reset();

  float winCheckDelay = 0.3f;  // seconds; the check waits 0.3 whatever this says
  List<Connection> objectToConnect;
  Ref<Node> linePremold;
  Ref<Node> linesContainer;
  PzEventSystem onClick, onFinish, onReset;
  int currentIndex = -1;
  int currentClick = -1;
  bool canClick = true;
  bool canWin = true;

  ConnectionRules rules{0};
};

}  // namespace game::kit
