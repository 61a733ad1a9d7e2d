#include "game/register.h"

namespace game::keypads {

void Register([[maybe_unused]] Registry& registry) {
  // One line for each file.
}

}  // namespace game::keypads
