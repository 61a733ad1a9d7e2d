#include "game/register.h"

namespace game::worlds_a_k {

void Register([[maybe_unused]] Registry& registry) {
  // One line for each file.
}

}  // namespace game::worlds_a_k
