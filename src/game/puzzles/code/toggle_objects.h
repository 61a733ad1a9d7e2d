#pragma once

#include "game/puzzles/code/toggle_rules.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

struct ToggleButton {
  static void Describe(Type<ToggleButton>& type);

  bool selected = false;
  bool isCorrectButton = false;
  Ref<Node> toggleButton;
  List<Ref<Node>> objectsToToggle;
  PzEventSystem selectEvent;
  bool useDeselectEvent = false;
  PzEventSystem deselectEvent;
};

struct ToggledObject {
  static void Describe(Type<ToggledObject>& type);

  bool isCorrect = false;
  Ref<Node> toggledObject;
};

struct ResetButton {
  static void Describe(Type<ResetButton>& type);

  Ref<Node> resetButton;
  PzEventSystem resetEvent;
};

// Toggle buttons that each flip a set of objects and are selected or not; solved when every
// correct button is selected, or else when each listed object is on or off as it should be. A
// reset button turns everything off. Content switches it on with CanPlay.
class PzToggleObjects : public KitPuzzle {
 public:
  PzToggleObjects() { canPlay = false; }
  static void Describe(Type<PzToggleObjects>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &finishEvent; }
  int IdOf(const Ref<Node>& object);
  void Show();

  List<ToggleButton> toggleButtons;
  bool checkToggledObjectsInstedOfButtons = false;
  List<ToggledObject> correctObjects;
  ResetButton resetButton;
  PzEventSystem finishEvent, onClick;

  SelectRules rules;
  List<Ref<Node>> objects;  // an object's number in the rules is its place here
};

}  // namespace game::kit
