/*
 * Gives one room its own types for the shared lamp letter puzzle. The field and the group add
 * nothing to their bases, and the board differs only in the settings that its constructor passes
 * on.
 */
#pragma once

#include "game/level_puzzles/common/lamp_letters.h"

namespace game::world_a {

using namespace level_puzzles;

class HosSingleField : public LampField {
 public:
  static void Describe(Type<HosSingleField>& type) { type.Base<LampField>(); }
};

class HosGroup : public LampGroup {
 public:
  static void Describe(Type<HosGroup>& type) { type.Base<LampGroup>(); }
};

// The lamp letters of the nursery, which report nothing to analytics.
class HosController : public LampLetterBoard {
 public:
  // A win makes no sound, since winSound is None.
  HosController()
      : LampLetterBoard({.puzzle = {.logs = kLogSkipByName,
                                    .winSound = SoundItem::None,
                                    .winEndsOwnMinigame = true},
                         .restartButton = "A.1.MI-Restart-Dugme"}) {}
  static void Describe(Type<HosController>& type) { type.Base<LampLetterBoard>(); }
};

}  // namespace game::world_a
