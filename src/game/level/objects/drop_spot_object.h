#pragma once

#include "game/level/objects/clickable_object.h"
#include "game/level/objects/trigger_events.h"

namespace game::level {

// Where items are used: by dragging them here, or by a tap while one is selected.
class DropSpotObject : public ClickableObject {
 public:
  static void Describe(Type<DropSpotObject>& type);

  void MouseDown(Vec3 position) override;
  void InteractableClicked() override;
  void CheckTrigger(std::string_view name, bool enter);
  // Whether a task waits for the inventory's selected item to be dropped here.
  bool WantsSelectedItem();

  bool dropspotAndClickableConflict = false;  // this tap has delivered a good drop

 private:
  void OnStart() override;

  bool useEnterExitEvents = false;
  List<TriggerEvents> triggerEvents;
};

}  // namespace game::level
