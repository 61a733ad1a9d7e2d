/*
 * Feeds presses, moves and releases to the input code and checks how they are understood: as a
 * click, as nothing while input is blocked, or as a shake. A small puzzle on a single tile records
 * what each release was taken for. Clicks and shakes both depend on time as well as distance, so
 * the durations in the gestures are part of the test.
 */
#include "game/level/input/input_manager.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/minigames/mini_game_input_controller.h"
#include "support/game_test.h"

namespace tests {
namespace {

using namespace game::level;

class ListeningPuzzle : public MiniGameInputController {
 public:
  // One entry per release, so the length of the list also shows whether a release got through at
  // all.
  void Released(Vec3, bool isClick, const Hit&) override { clicks.Add(isClick); }

  List<bool> clicks;
};

class InputTest : public GameTest {
 protected:
  void SetUp() override {
    WALK("mount tests/fixtures/level\n main bare.json\n frames 1");
    puzzle = Build(R"({ "name": "Tile", "components": ["BoxCollider"] })")->Add<ListeningPuzzle>();
  }

  Ref<ListeningPuzzle> puzzle;
};

TEST_F(InputTest, AClickIsQuickShortAndStaysOnOrOffObjects) {
  // Each pair lies close to a limit: 0.15 seconds is a click and 0.3 is not, 0.4 units is and 0.5
  // is not. The last two move only 0.2 but cross the tile's edge at 0.5, which rules out a click
  // in either direction.
  const std::pair<const char*, bool> cases[] = {
      {"press (0, 0)\n wait 0.15", true},        {"press (0, 0)\n wait 0.3", false},
      {"press (3, 0)\n move (3.4, 0)", true},    {"press (3, 0)\n move (3.5, 0)", false},
      {"press (0.4, 0)\n move (0.6, 0)", false}, {"press (0.6, 0)\n move (0.4, 0)", false},
  };
  for (const auto& [gesture, isClick] : cases) {
    WALK(gesture + std::string("\n release"));
    EXPECT_THAT(std::exchange(puzzle->clicks, {}), ElementsAre(isClick)) << gesture;
  }
}

TEST_F(InputTest, BlockingReleasesTheFingerAndTheLatestTimerWins) {
  // Blocking ends the press at once, so its release is recorded before the real one. The later
  // release and the tap add nothing, which is why the count stays at 1.
  WALK("press (0, 0)\n call Assets DisableInputsForDuration 5");
  EXPECT_THAT(puzzle->clicks, ElementsAre(true));
  WALK(R"(release
          tap (0, 0)
          call Assets DisableInputsForDuration 1
          wait 0.9
          expect not free
          wait 0.2
          expect free
          call Assets DisableInputs
          wait 5
          expect not free)");
  EXPECT_EQ(puzzle->clicks.Count(), 1);
}

TEST_F(InputTest, OnlyQuickReversalsAreAShake) {
  int shakes = 0;
  Build(R"({ "components": ["InteractableCollection", "ShakeObject"] })");
  InteractableObjectEvents::instance->objectShaken.Add(&player, [&] { ++shakes; });
  const auto waggle = [&](int strokes, float seconds) {
    // Strokes alternate between 400 and 300. The first goes to 400, away from the press at 300, so
    // every stroke is a full reversal.
    for (int i = 0; i < strokes; ++i) player.MoveTo({i % 2 ? 300 : 400, 300}, seconds);
  };
  player.Press({300, 300});
  waggle(8, 0.25f);
  EXPECT_EQ(shakes, 0);
  waggle(6, 0.1f);
  EXPECT_GT(shakes, 0);
}

}  // namespace
}  // namespace tests
