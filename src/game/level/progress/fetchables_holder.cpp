/*
 * Builds the two labels that select a holder's content: its kind, then the world's name for
 * Environment or the level's own name for every other kind.
 */
#include "game/level/progress/fetchables_holder.h"

#include "game/level/progress/single_level.h"

namespace game::level {

void FetchablesHolder::Describe(Type<FetchablesHolder>& type) {
  type.Fields(FIELD_AS("kind", type));
}

List<std::string> FetchablesHolder::LabelsFor(const SingleLevel& level) const {
  const bool sharedByWorld = type == FetchableType::Environment;
  return {NameOf(type), sharedByWorld ? NameOf(level.levelWorld) : level.levelName};
}

}  // namespace game::level
