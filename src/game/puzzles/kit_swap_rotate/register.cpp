#include "game/register.h"

namespace game::kit_swap_rotate {

void Register([[maybe_unused]] Registry& registry) {
  // One line for each file.
}

}  // namespace game::kit_swap_rotate
