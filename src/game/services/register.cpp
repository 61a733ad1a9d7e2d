#include "game/register.h"

namespace game::services {

void Register([[maybe_unused]] Registry& registry) {
  // One line for each file.
}

}  // namespace game::services
