#pragma once

#include "game/level/events/pz_event.h"

namespace engine {
class Canvas;
class Sprite;
}  // namespace engine

// Small components that content wires between its puzzles and the level.
namespace game::level {

class InteractableObject;

// Lets scene calls reach the log and the inventory bar.
class PzHelper : public Component {
 public:
  static void Describe(Type<PzHelper>& type);

  void PzLog(std::string_view msg) { Log("<color=fuchsia>PZ: {}</color>", msg); }
  void PzError(std::string_view msg) { LogError("PZ: {}", msg); }
  void PzWarning(std::string_view msg) { LogWarning("PZ: {}", msg); }
  void AddToAssetbar(Ref<InteractableObject> obj);
  void RemoveFromAssetbar(Ref<Node> obj);
  void ChangeAssetbarImage(Ref<Node> /*obj*/) {}
};

// Jumps to where another node is, which it finds by name and then remembers.
class PzSetPosition : public Component {
 public:
  static void Describe(Type<PzSetPosition>& type);

  void SetNewPosition();
  void CopyPositionFrom(std::string name);

 private:
  std::string copyPositionFrom;
  Ref<Node> objToFollow;
};

// Runs one of its event systems, chosen at random.
class PzRandomAction : public Component {
 public:
  static void Describe(Type<PzRandomAction>& type);

  void RandomAction();

 private:
  bool AllowSameConsecutiveRandomValues = false;
  List<PzEventSystem> actions;
  int oldVal = -1;
  int randomNum = -1;
};

// Runs its events each time it is enabled.
class PzOnEnable : public Component {
 public:
  static void Describe(Type<PzOnEnable>& type);

 private:
  void OnEnable() override { onEnableEvent.InvokeEvents(); }

  PzEventSystem onEnableEvent;
};

// Switches the colliders of its node's direct children together.
class PzGroupColliderStateControl : public Component {
 public:
  static void Describe(Type<PzGroupColliderStateControl>& type);

  void ColliderGroupState(bool state);
};

// Puts a canvas on a sprite's sorting layer whenever it is enabled, as in a close-up.
class PzWorldCanvasLayerOrder : public Component {
 public:
  static void Describe(Type<PzWorldCanvasLayerOrder>& type);

 private:
  void OnEnable() override;

  Ref<Canvas> canvas;
  Ref<Sprite> spriteRenderer;
};

}  // namespace game::level
