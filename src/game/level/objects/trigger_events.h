#pragma once

#include "game/prelude.h"

namespace game::level {

// What happens when one named object is entered and left.
struct TriggerEvents {
  static void Describe(Type<TriggerEvents>& type);
  void Raise(bool enter) const { (enter ? onEnterTrigger : onExitTrigger)(); }

  std::string interactableName;
  Callbacks onEnterTrigger;
  Callbacks onExitTrigger;
};

// Raises the enter or the exit event of every entry for that name.
void RaiseTriggerEvents(const List<TriggerEvents>& entries, std::string_view name, bool enter);

}  // namespace game::level
