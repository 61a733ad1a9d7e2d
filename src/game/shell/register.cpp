#include "game/register.h"

namespace game::shell {

void Register([[maybe_unused]] Registry& registry) {
  // One line for each file.
}

}  // namespace game::shell
