#pragma once

namespace lab {

// For each level of the main scene's list, reports a puzzle board that its room holds twice, and a
// board that two rooms of one world hold. A board and its variants, which build on it, count as
// one board.
void CheckBoards();

}  // namespace lab
