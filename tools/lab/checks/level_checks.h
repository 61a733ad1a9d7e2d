#pragma once

#include "engine/content/item_index.h"
#include "game/level/progress/level_manager.h"

namespace lab {

// The content items that `loader` fetches for the level.
engine::List<engine::ContentItem> RoomItems(const game::level::SingleLevel& level,
                                            const game::level::LevelManager& loader,
                                            engine::ItemIndex& index);

// For each level of the main scene's list, reports a condition that names no object of its room,
// and a room in which nothing raises "Finish level".
void CheckLevels();

}  // namespace lab
