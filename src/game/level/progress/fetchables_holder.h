#pragma once

#include "game/prelude.h"

namespace game::level {

class SingleLevel;

// A node of the main scene whose children are one kind of the current level's content.
class FetchablesHolder : public Component {
 public:
  NESTED_ENUM(FetchableType, InteractableAssets, ZoomZoneAssets, AssetBarAssets, ActionListeners,
              CraftingAssets, Environment, LevelUniqueEnvironment);

  static void Describe(Type<FetchablesHolder>& type);

  // An item belongs here when it carries both labels.
  List<std::string> LabelsFor(const SingleLevel& level) const;

  FetchableType type = FetchableType::InteractableAssets;  // "kind" in content
};

}  // namespace game::level
