#include "game/register.h"

#include "game/puzzles/kit_drag_code_board/drag/drag_to_spot.h"
#include "game/puzzles/kit_drag_code_board/drag/sliders.h"
#include "game/puzzles/kit_drag_code_board/match3/match3.h"
#include "game/puzzles/kit_drag_code_board/path/connect_neighbors.h"
#include "game/puzzles/kit_drag_code_board/path/visit_once.h"
#include "game/puzzles/kit_drag_code_board/path/world_directions.h"
#include "game/puzzles/kit_drag_code_board/timing/darts_click.h"
#include "game/puzzles/kit_drag_code_board/timing/flipper_click.h"
#include "game/puzzles/kit_drag_code_board/timing/magnet_ball.h"
#include "game/puzzles/kit_drag_code_board/timing/power_bar.h"
#include "game/puzzles/kit_drag_code_board/timing/press_counts.h"
#include "game/puzzles/kit_drag_code_board/timing/random_clicks.h"
#include "game/puzzles/kit_drag_code_board/timing/stopwatch.h"
#include "game/puzzles/kit_drag_code_board/timing/whac_mole.h"

namespace game::kit_drag_code_board {

void Register(Registry& registry) {
  registry.Add<PzMatch3>();
  registry.Add<PzConnectNeighbors, PzDragOnDropSpot, PzDragPuzzleOffset, PzWorldDirections>();
  registry.Add<PzSliderCode, PzSliderMg, PzVisitOnce>();
  registry.Add<PzDartsClick, PzExtinguisherSlider, PzFlipperClick, PzHoldTap, PzPowerBar>();
  registry.Add<PzMagnetBall, PzRandomClicks, PzStopwatch, PzWhacMole>();
}

}  // namespace game::kit_drag_code_board
