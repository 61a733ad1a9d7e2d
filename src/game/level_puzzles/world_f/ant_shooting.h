#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_f {

using namespace level_puzzles;

// A stop on the gun's path.
class WayPoint_F_2 : public Component {
 public:
  static void Describe(Type<WayPoint_F_2>& type);

  float waitSeconds = 0;
  float speedOut = 0;  // from here on; 0 goes back to the normal speed
};

// A gun travels along a path, and a tap fires it at whatever is in its sights. Three ants win.
class AntMGController : public LevelPuzzle {
 public:
  AntMGController();
  static void Describe(Type<AntMGController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  // 1 left, 2 centre, 3 right; anything else hides all the flutes and their sprays.
  void SetUpFlute(int index);

 private:
  void SetUp() override;
  void OnFrame() override;
  void OnWon() override;

  void Arrive(const WayPoint_F_2& waypoint);
  void NextWaypoint();
  void Pause() { isWaiting = false; }

  void FireFromFlute();
  void ShowEffect(int position, bool antHit);
  void HitSound() { PlaySound(SoundItem::ZabijanieTermitow); }
  void AntHited(const Ref<Node>& ant);
  void UnPause();
  std::array<Ref<Node>, 3> Effects() const;

  Ref<Node> flute_left, flute_centar, flute_right;
  Ref<Node> flute_left_effect, flute_centar_effect, flute_right_effect;
  Ref<Node> gunPoint;
  Ref<Node> trigger;     // a press on it fires
  List<Ref<Node>> ants;  // what a shot can hit
  List<Ref<WayPoint_F_2>> wayPoints;
  float speed = 3;  // world units a second
  bool isCircular = false;
  bool inReverse = true;

  int currentIndex = 0;    // the waypoint that the gun is heading for
  float speedStorage = 0;  // the normal speed, while a waypoint's own applies
  bool isWaiting = false;  // at a waypoint
  bool isShooting = false;
  int antCounter = 0;
  bool mgFinished = false;
};

}  // namespace game::world_f
