#pragma once

#include <fmt/core.h>

#include "game/level/interaction/interactable_object_events.h"
#include "game/level/minigames/minigame_object.h"
#include "support/game_test.h"

namespace tests {

// An open close-up, into which a test puts one keypad or safe at a time. It is named "Lock".
class LockTest : public GameTest {
 protected:
  void SetUp() override {
    WALK("include tests/fixtures/keypads/room.steps \n tap Bench \n until zone Bench");
    game::level::InteractableObjectEvents::instance->completeMinigame.Add(
        &player, [this](Ref<game::level::InteractableObject>) { ++finishes; });
  }

  // `arguments` are the template's, and `changes` are further members beside its "use".
  void Place(std::string_view kind, std::string_view arguments, std::string_view changes = "") {
    if (lock) lock->DestroyNow();
    lock = Build(fmt::format(
        R"({{"use": "puzzles/keypads/{}.json", "with": {{"name": "Lock", {}}}, "active": false{}}})",
        kind, arguments, changes));
    lock->SetParent(player.Require("BenchZone/Content"), Keep::LocalPose);
    player.history.clear();
    finishes = 0;
    lock->SetActive(true);
    player.Frames(1);
  }

  // Taps the lock's nodes of these names, each of which has time to come to rest.
  void Tap(std::string_view names) {
    for (const std::string& name : Split(names, ' ')) WALK("tap Lock/" + name + "\n wait 0.12");
  }

  void Reopen() {
    lock->SetActive(false);
    lock->SetActive(true);
  }

  game::level::MinigameObject& Minigame() { return *lock->Get<game::level::MinigameObject>(); }

  // The sounds since the last call, with spaces between them.
  std::string Heard() {
    std::string sounds;
    for (const std::string& sound : std::exchange(player.history["sound"], {})) {
      sounds += sounds.empty() ? sound : " " + sound;
    }
    return sounds;
  }

  Ref<Node> lock;
  int finishes = 0;
};

}  // namespace tests
