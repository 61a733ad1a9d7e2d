#pragma once

#include <optional>

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_s {

using namespace level_puzzles;

// A set of drums. Each hit sounds its drum and joins the player's rhythm, which is forgotten four
// seconds after the last hit; the drums are won when the hits since the last pause are the pattern.
class Cell_S_Drums : public LevelPuzzle {
 public:
  Cell_S_Drums();
  static void Describe(Type<Cell_S_Drums>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

  void Hit_Drum(const Ref<Node>& drum);
  void ShowDrumAnim(const Ref<Node>& drum);
  void CheckIfFinished();
  // A drum's number follows the first "m" of its name, up to the next "m" or the end: "Drum3".
  static std::optional<int> DrumNumber(std::string_view name);

  // Each one's first child has the skeleton whose "animation" a hit plays.
  List<Ref<Node>> drums;
  List<int> drumPattern;
  List<SoundItem> soundItems;  // drum n sounds entry n - 1
  Ref<Node> playDrumAnim;      // the hit's flash, copied at each hit; kept hidden
  Vec3 drumAnimOffest{0, 0, 0};

  List<int> playerPattern;
  bool finished = false;

 protected:
  void OnDisable() override;

 private:
  Routine Reset_Drums();
};

}  // namespace game::world_s
