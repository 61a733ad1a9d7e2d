#pragma once

#include "game/level/minigames/minigame_object.h"

// The slot-by-slot hint of the current minigame, as keypads and safes use it. There may be no
// current minigame.
namespace game::keypads {

// The current minigame while its hint plays, or else none.
Ref<level::MinigameObject> PlayingHint();

// Ignores a slot that the minigame does not have.
void ReportSlot(int id, bool done);

// For an entry that was wiped: every slot is open and tappable again. Unlike ResetHints this starts
// no hint that the player has not paid for.
void ReopenSlots(const Ref<level::MinigameObject>& minigame);

}  // namespace game::keypads
