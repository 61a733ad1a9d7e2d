#include "game/register.h"

namespace game::economy {

void Register([[maybe_unused]] Registry& registry) {
  // One line for each file.
}

}  // namespace game::economy
