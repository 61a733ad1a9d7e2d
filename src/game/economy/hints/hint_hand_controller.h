#pragma once

#include "engine/animation/ease.h"
#include "game/level/tasks/task_condition.h"

namespace engine {
class Sprite;
}

namespace game::level {
class InteractableCollection;
class InventoryObjectCollection;
}  // namespace game::level

namespace game::economy {

// The hand that shows the player what to do. This node is the hand of the room; the inventory bar
// and the interface each have one more.
class HintHandController : public Component {
 public:
  // The values of the hands' animator parameter.
  enum class Pose { Idle = -1, Tap, Grab, Release, Hold };

  static void Describe(Type<HintHandController>& type);

  void Setup();
  void LevelFinished() { disableHintCompletely = true; }
  bool IsHintEnabled() const { return hintHandEnabled && !disableHintCompletely; }
  bool isHintActive() const { return hintActive; }

  void ShowHint(level::ConditionEvent conditionEvent, const List<std::string>& names);
  void ShowPointerClickOnPosition(Ref<Node> posObject, bool loop = false, bool ui = false);
  // One tap at a point, for the caller to start on this component.
  Routine HandCollectedAnimation(Vec3 position);
  void StartKeypadHint(const std::string& interactableName);
  void MoveTransform(Vec3 start, Vec3 end, float seconds, Ease ease);
  // Lets the hand of the room show everywhere.
  void RemoveMask();

  void StopHint();
  // While a finger is down.
  void StopAndHoldHint();
  void AllowHint();
  void HintFinished() { Cancel(&HintHandController::RepeatHintAfterClick); }
  void RepeatHintAfterClick();
  void ResetHintRepeatCounter() { repeatHintCounter = 0; }

  // What can be pointed at lists itself here while it is enabled.
  void AddInteractableCollection(Ref<level::InteractableCollection> collection);
  void RemoveInteractableCollection(Ref<level::InteractableCollection> collection);
  void AddInventoryCollection(Ref<level::InventoryObjectCollection> slot);
  void RemoveInventoryCollection(Ref<level::InventoryObjectCollection> slot);
  // Scrolls the inventory bar to an item that is out of view. The origin for an unknown name.
  Vec3 FindInteractablePosition(const std::string& name, bool searchInventory = true) const;
  bool isZoomable(const std::string& interactableName, bool isDrag) const;
  bool canShowHintOnIt(const std::string& interactableName) const;

  static inline Ref<HintHandController> instance;

  Vec3 inactivePosition{1000, 1000, 0};
  std::string animatorParameter = "animIndex";
  Ref<Node> assetBarHand;
  Ref<Node> uiHand;
  Ref<Node> spriteMask;
  Ref<Sprite> hand;
  Ref<Sprite> tap;
  bool hintActive = false;
  int repeatHintCounter = 0;
  List<Ref<level::InteractableCollection>> interactableCollections;
  List<Ref<level::InventoryObjectCollection>> inventoryCollections;

 private:
  struct Glide {
    Vec3 startPoint, endPoint;
    float timeToMove;
    Ease typeOfMove;
    float currentTime = 0;
  };

  void OnCreate() override { instance = this; }
  void OnFrame() override;
  double SecondsToFrameWork() const override { return glide ? 0 : kNever; }

  void Demonstrate(level::ConditionEvent conditionEvent, const List<std::string>& names);
  Routine TapAt(Ref<Node> pointer, Vec3 position, float delay);
  Routine HandDroppedOnAnimation(std::string dragged, std::string target);
  Routine HandStayAnimation(std::string dragged, std::string target);
  Routine Carry(std::string dragged, Vec3 destination);
  Routine LetGo();
  Routine PointerZoomZoneOpen(std::string name);
  Routine PointerClickOnPosition(Ref<Node> posObject, bool loop, bool ui);
  Routine RepeatHint();
  Routine StartStandardHintAfterEnable(level::ConditionEvent conditionEvent);

  void SetPose(const Ref<Node>& pointer, Pose pose) const;
  void Park(const Ref<Node>& pointer);
  void ParkAll();
  void Finish(const Ref<Node>& pointer);
  float RepeatDelay() const;
  Ref<level::InventoryObjectCollection> FindSlot(const std::string& name) const;

  bool hintHandEnabled = true;
  bool disableHintCompletely = false;
  std::optional<Glide> glide;
  RoutineHandle currentHintHandCoroutine;
  RoutineHandle repeatHintCoroutine;
  RoutineHandle startStandardHintAfterEnable;
};

}  // namespace game::economy
