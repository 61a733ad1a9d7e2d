#pragma once

namespace lab {

// For each level of the main scene's list, reports a reaction id that its room listens for and
// nothing raises, or raises and nothing listens for, and a sound that the room plays and does not
// load. What the main scene raises, listens for and loads counts for every room.
void CheckRooms();

}  // namespace lab
