#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_p {

using namespace level_puzzles;

// A spider on the wall of the room. Its first child is the squashed spider.
class P_1_MG_Spider : public Component {
 public:
  static void Describe(Type<P_1_MG_Spider>& type);

  // The spider is hit: it takes no more taps, and the squashed one shows in its place.
  void Kill();
};

// The little board that counts down the spiders still to hit, from ten; entry k of `numbers`
// shows the number k. The room's reactions call it once for each spider hit.
class P_1_MG_Spider_Controller : public Component {
 public:
  static void Describe(Type<P_1_MG_Spider_Controller>& type);

  void ChangeTimerNumber();

  List<Ref<Node>> numbers;
  int spidersLeft = 10;
};

}  // namespace game::world_p
