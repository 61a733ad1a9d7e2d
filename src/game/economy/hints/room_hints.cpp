/*
 * Makes the pointing hand tap on an opened door, or on the arrow that turns a box to the wanted
 * side. For a door, the reaction listener starts a repeating tap, and the level's end or the door
 * hint event cancels it. For a box, a routine first finds the side now shown and, if it is the
 * wrong one, stops the current hint and has an arrow chosen.
 */
#include "game/economy/hints/room_hints.h"

#include "game/economy/hints/hint_hand_controller.h"
#include "game/shell/constants.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game::economy {
namespace {

// Taps come 5, 15, 25 seconds after the door opens, and so on.
constexpr float kFirstDoorHintDelay = 5, kDoorHintInterval = 10;  // seconds

// Compares whole ids, so a door whose reaction has another id gets no hint until that id is added
// here.
bool OpensDoor(std::string_view id) {
  return id == "door_open" || id == "otkljucana_vrata" || id == "door_open_temp" ||
         id == "open_door";
}

}  // namespace

void HintOnDoor::Describe(Type<HintOnDoor>& type) {
  type.Operations(OPERATION(ShowHint), OPERATION(CancelDoorHint));
}

void HintOnDoor::OnStart() {
  level::ReactionController::instance->hint.Add(this, &HintOnDoor::ReactionListener);
  shell::Constants::hintOnDoorEvent.Add(this, &HintOnDoor::CancelDoorHint);
}

void HintOnDoor::ShowHint() { HintHandController::instance->ShowPointerClickOnPosition(node); }

void HintOnDoor::ReactionListener(const std::string& reactionId,
                                  level::CompletionType completionType) {
  if (completionType != level::CompletionType::Normal) return;
  if (reactionId == level::kFinishLevel) {
    // Stands before the tutorial test, so the level's end cancels the taps during a tutorial too.
    Cancel(&HintOnDoor::ShowHint);
  } else if (OpensDoor(reactionId) && !shell::IsTutorialActive()) {
    Every(kFirstDoorHintDelay, kDoorHintInterval, &HintOnDoor::ShowHint);
  }
}

void HintOnDoor::CancelDoorHint() {
  Cancel(&HintOnDoor::ShowHint);
  Start(KeepCancelling());
}

// For a door reaction that comes just after the level's end.
Routine HintOnDoor::KeepCancelling() {
  // With the direct cancel before it, this clears the repeat at about 0, 0.1 and 0.2 seconds; one
  // started later than that goes on.
  for (int repeat = 0; repeat < 2; ++repeat) {
    co_await Seconds(0.1f);
    Cancel(&HintOnDoor::ShowHint);
  }
}

void ArrowSides::Describe(Type<ArrowSides>& type) {
  type.Fields(FIELD(arrowDirection), FIELD(arrow));
}

void BoxSide::Describe(Type<BoxSide>& type) {
  type.Fields(FIELD(isActive), FIELD(sideID), FIELD(boxSide), FIELD(arrows));
}

void PzBoxHintSystem::Describe(Type<PzBoxHintSystem>& type) {
  type.Fields(FIELD(currentSideID), FIELD(targetedSideID), FIELD(boxSides))
      .Operations(OPERATION(CheckIfOnRightSide), OPERATION(ChoseSide));
}

void PzBoxHintSystem::CheckIfOnRightSide(int sideID) {
  // Kept in a field because ChoseSide takes no argument and reads the target from here.
  targetedSideID = sideID;
  Start(CheckSide(sideID));
}

// The waits let the reactions that turn the box take effect first.
Routine PzBoxHintSystem::CheckSide(int sideID) {
  co_await EndOfFrame();
  // A side's number is its place in the list plus 1, not its `sideID`. If no side is active, the
  // last one seen stays current.
  for (int i = 0; i < boxSides.Count(); ++i) {
    boxSides[i].isActive = boxSides[i].boxSide->IsActive();
    if (boxSides[i].isActive) currentSideID = i + 1;
  }
  co_await EndOfFrame();
  if (currentSideID == sideID) co_return;
  HintHandController::instance->StopHint();
  co_await EndOfFrame();
  ChoseSide();
}

void PzBoxHintSystem::ChoseSide() {
  using Direction = ArrowSides::ArrowDirection;
  // Before a side was seen the index is -1, and there is no arrow to point at.
  if (!boxSides.HasIndex(currentSideID - 1)) return;
  // With four sides, going from 1 to 4 takes 1 turn left or 3 right, so left wins. From 1 to 3
  // both take 2, and a tie goes right.
  const int leftTurns = Modulo(currentSideID - targetedSideID, boxSides.Count());
  const int rightTurns = Modulo(targetedSideID - currentSideID, boxSides.Count());
  const Direction shorter = leftTurns < rightTurns ? Direction::LEFT : Direction::RIGHT;
  const List<ArrowSides>& arrows = boxSides[currentSideID - 1].arrows;
  for (const ArrowSides& each : arrows) {
    // A lone arrow is used whatever its direction. Among several, the first that points the
    // shorter way is taken; if none does, no hint appears.
    if (arrows.Count() > 1 && each.arrowDirection != shorter) continue;
    return HintHandController::instance->ShowPointerClickOnPosition(each.arrow);
  }
}

}  // namespace game::economy
