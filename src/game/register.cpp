#include "game/register.h"

namespace game {

void Register(Registry& registry) {
  level::Register(registry);
  shell::Register(registry);
  economy::Register(registry);
  services::Register(registry);
  kit_swap_rotate::Register(registry);
  kit_drag_code_board::Register(registry);
  keypads::Register(registry);
  worlds_a_k::Register(registry);
}

}  // namespace game
