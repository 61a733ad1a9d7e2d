#pragma once

#include "game/prelude.h"

namespace game {

// Adds every component and asset of the game.
void Register(Registry& registry);

// clang-format off
namespace level { void Register(Registry& registry); }
namespace shell { void Register(Registry& registry); }
namespace economy { void Register(Registry& registry); }
namespace services { void Register(Registry& registry); }
namespace kit { void Register(Registry& registry); }
namespace keypads { void Register(Registry& registry); }
namespace level_puzzles { void Register(Registry& registry); }
namespace world_a { void Register(Registry& registry); }
namespace world_b { void Register(Registry& registry); }
namespace world_c { void Register(Registry& registry); }
namespace world_d { void Register(Registry& registry); }
namespace world_e { void Register(Registry& registry); }
namespace world_f { void Register(Registry& registry); }
namespace world_g { void Register(Registry& registry); }
namespace world_h { void Register(Registry& registry); }
namespace world_i { void Register(Registry& registry); }
namespace world_j { void Register(Registry& registry); }
namespace world_k { void Register(Registry& registry); }
namespace world_l { void Register(Registry& registry); }
namespace world_m { void Register(Registry& registry); }
namespace world_n { void Register(Registry& registry); }
namespace world_o { void Register(Registry& registry); }
namespace world_p { void Register(Registry& registry); }
namespace world_q { void Register(Registry& registry); }
namespace world_r { void Register(Registry& registry); }
namespace world_s { void Register(Registry& registry); }
namespace world_t { void Register(Registry& registry); }
// clang-format on

}  // namespace game
