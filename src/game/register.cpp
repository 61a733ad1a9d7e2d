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
  world_i::Register(registry);
  world_j::Register(registry);
  world_k::Register(registry);
  world_l::Register(registry);
  world_m::Register(registry);
  world_n::Register(registry);
  world_o::Register(registry);
  world_p::Register(registry);
  world_q::Register(registry);
  world_r::Register(registry);
  world_s::Register(registry);
  world_t::Register(registry);
}

}  // namespace game
