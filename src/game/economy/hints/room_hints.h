#pragma once

#include "game/level/reactions/reaction_controller.h"

// Hints that a room gives unasked, and for free.
namespace game::economy {

// Once its door is open, has the hand tap on it again and again until the level is finished.
class HintOnDoor : public Component {
 public:
  static void Describe(Type<HintOnDoor>& type);

  void ShowHint();
  void CancelDoorHint();

 private:
  void OnStart() override;
  void ReactionListener(const std::string& reactionId, level::CompletionType completionType);
  Routine KeepCancelling();
};

struct ArrowSides {
  NESTED_ENUM(ArrowDirection, LEFT, RIGHT);

  static void Describe(Type<ArrowSides>& type);

  ArrowDirection arrowDirection = ArrowDirection::LEFT;
  Ref<Node> arrow;
};

struct BoxSide {
  static void Describe(Type<BoxSide>& type);

  bool isActive = false;
  int sideID = 0;
  Ref<Node> boxSide;  // active while this side is shown
  List<ArrowSides> arrows;
};

// Points at the arrow that turns a box to the wanted side by the shorter way. Sides count from 1.
class PzBoxHintSystem : public Component {
 public:
  static void Describe(Type<PzBoxHintSystem>& type);

  void CheckIfOnRightSide(int sideID);
  void ChoseSide();

 private:
  Routine CheckSide(int sideID);

  int currentSideID = 0;  // 0 until a side was seen
  int targetedSideID = 0;
  List<BoxSide> boxSides;
};

}  // namespace game::economy
