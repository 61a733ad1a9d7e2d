#pragma once

#include "game/level_puzzles/common/lamp_letters.h"

namespace game::world_q {

using namespace level_puzzles;

class Q_5_LampSingleField : public LampField {
 public:
  static void Describe(Type<Q_5_LampSingleField>& type) { type.Base<LampField>(); }
};

class Q_5_LampGroup : public LampGroup {
 public:
  static void Describe(Type<Q_5_LampGroup>& type) { type.Base<LampGroup>(); }
};

// The chief clerk's lamp sign. A press on nothing begins a stroke too; its skip is silent, and its
// close sounds the reckoning's bell.
class Q_5_MG_Lamp_Controller : public LampLetterBoard {
 public:
  Q_5_MG_Lamp_Controller()
      : LampLetterBoard({.puzzle = {.id = "Cell_Q5_letters",
                                    .logs = kLogSkipByName,
                                    .winSound = SoundItem::None,
                                    .winEndsOwnMinigame = true,
                                    .skipSound = SoundItem::None,
                                    .closeSound = SoundItem::Q1RozwiazanieZagadki},
                         .restartButton = "Q.5.ZZ2-Restart-Dugme",
                         .strokeFromNothing = true}) {}
  static void Describe(Type<Q_5_MG_Lamp_Controller>& type) { type.Base<LampLetterBoard>(); }
};

}  // namespace game::world_q
