#include "game/register.h"

namespace game::level {

void Register([[maybe_unused]] Registry& registry) {
  // One line for each file.
}

}  // namespace game::level
