#pragma once

#include "game/level_puzzles/common/car_toy.h"

// The bookshelf, a select-and-swap puzzle.
namespace game::world_d {

using namespace level_puzzles;

class Book_D_1 : public CarToyPart_1_5 {};

// Books on a shelf. Content says which slot each starts in.
class BookShelfController_D_1 : public SwapPuzzle {
  void Deal() override;
  bool TakesTaps() const override { return !IsOver(); }
};

}  // namespace game::world_d
