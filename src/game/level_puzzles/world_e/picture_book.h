#pragma once

#include "game/level_puzzles/common/car_toy.h"

// The picture book, a select-and-swap puzzle.
namespace game::world_e {

using namespace level_puzzles;

class BookPart_E_5 : public SwapPart {
 public:
  BookPart_E_5() { highlight = "state"; }
  void SetSpriteRenderer() override;
};

// The strips of a picture in a book.
class BookController_E_5 : public CarToyController_1_5 {};

}  // namespace game::world_e
