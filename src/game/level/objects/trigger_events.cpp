/*
 * Matches entries to an object by its exact name and raises all that fit, in list order; an
 * unknown name raises nothing.
 */
#include "game/level/objects/trigger_events.h"

namespace game::level {

void TriggerEvents::Describe(Type<TriggerEvents>& type) {
  type.Fields(FIELD(interactableName), FIELD(onEnterTrigger), FIELD(onExitTrigger));
}

void RaiseTriggerEvents(const List<TriggerEvents>& entries, std::string_view name, bool enter) {
  for (int i = 0; i < entries.Count(); ++i) {
    if (entries[i].interactableName == name) entries[i].Raise(enter);
  }
}

}  // namespace game::level
