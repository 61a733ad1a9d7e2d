#pragma once

#include "game/level/input/input_manager.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/minigames/minigame_controller.h"
#include "game/level/zoom/zoom_zone_controller.h"
#include "platform/services/data_folder.h"
#include "support/game_test.h"

namespace tests {

// The real game, in a room whose only close-up holds the board under test.
class BenchTest : public GameTest {
 protected:
  // `board` is the JSON of a node; `error` one that it logs as it opens.
  void OpenWith(const std::string& board, std::string_view error = "") {
    WALK(R"(mount tests/fixtures/puzzles
            store LocalUserInventory {"coinsBalance":100,"hintsBalance":1,"skipsBalance":5}
            service AdLoad Fails)");
    ASSERT_TRUE(scratch.Write("bench_board.json", board));
    player.Mount(scratch.Root());
    WALK("level Bench");
    game::level::InteractableObjectEvents::instance->completeMinigame.Add(
        &player, [this](Ref<game::level::InteractableObject>) { ++finishes; });
    if (error.empty()) return OpenCloseUp();
    WALK(fmt::format("tap Bench \n until zone Bench \n expect error \"{}\" \n frames 2", error));
  }

  void OpenBoard(const std::string& name) {
    OpenWith(fmt::format(R"({{"use": "puzzles/{}/board.json"}})", name));
  }

  void OpenCloseUp() { WALK("tap Bench \n until zone Bench \n frames 2"); }

  // As a room's reaction does, which waits for no move.
  void ForceCloseUpShut() {
    game::level::ZoomZoneController::instance->CloseLastZoomZone(true);
    WALK("until zone default \n until free");
  }

  int finishes = 0;

 private:
  platform::DataFolder scratch{""};
};

}  // namespace tests
