/*
 * Hands one registry to the Register function of each namespace declared in the header, the common
 * systems first and then the worlds from a to t. A new namespace needs a declaration there and a
 * call here, or this function leaves its types out.
 */
#include "game/register.h"

namespace game {

void Register(Registry& registry) {
  level::Register(registry);
  shell::Register(registry);
  economy::Register(registry);
  services::Register(registry);
  kit::Register(registry);
  keypads::Register(registry);
  level_puzzles::Register(registry);
  world_a::Register(registry);
  world_b::Register(registry);
  world_c::Register(registry);
  world_d::Register(registry);
  world_e::Register(registry);
  world_f::Register(registry);
  world_g::Register(registry);
  world_h::Register(registry);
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
