#pragma once

namespace lab {

// For each level of the main scene's list, reports a condition that names no object of its room,
// and a room in which nothing raises "Finish level".
void CheckLevels();

}  // namespace lab
