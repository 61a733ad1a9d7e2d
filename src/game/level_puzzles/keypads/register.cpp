/*
 * Enters the keypads and safes in the registry. Scroll keypads and key safes have functions of
 * their own, which register a pair of types for each room; the dial safe is added alone, and each
 * other lock together with a companion type.
 */
#include "game/register.h"

#include "game/level_puzzles/keypads/button_safe.h"
#include "game/level_puzzles/keypads/dial_safe.h"
#include "game/level_puzzles/keypads/digit_keypad.h"
#include "game/level_puzzles/keypads/key_safes.h"
#include "game/level_puzzles/keypads/scroll_keypad.h"
#include "game/level_puzzles/keypads/tap_keypads.h"

namespace game::keypads {

void Register(Registry& registry) {
  AddScrollKeypads(registry);
  AddKeySafes(registry);
  registry.Add<Cell_D_2_Keypad_TV, Cell_D_2_Keypad_Number_TV>();
  registry.Add<Cell_D_5_Keypad_Watch, Cell_D_5_Keypad_Number_Watch>();
  registry.Add<Cell_D_2_Coffe_Keypad, Cell_D_2_Coffe_Keypad_Number>();
  registry.Add<Cell_S_4_Keypad_Box, Cell_S_4_Keypad_Number_Box>();
  registry.Add<Cell_D_5_SafeController>();
  registry.Add<Safe_D_4_Controller, Safe_D_4_Button>();
}

}  // namespace game::keypads
