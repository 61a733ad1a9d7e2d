#pragma once

#include <map>
#include <memory>

#include "engine/physics/physics.h"

class b2Body;
class b2World;

namespace engine {

// Moves dynamic bodies among the colliders that are no triggers. The scene stays the master: what
// has changed there since the last step is built anew in the simulated world.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  // Adds the colliders that touched during the step to `pairs`.
  void Step(const List<Collider*>& colliders, const List<Body*>& bodies, float seconds,
            List<ColliderPair>& pairs);

 private:
  class Referee;

  // The simulated twin of a dynamic body with its colliders, or of one other collider.
  struct Twin {
    b2Body* simulated = nullptr;
    Body* body = nullptr;  // null unless dynamic
    List<Collider*> colliders;
    std::uint64_t stamp = 0;
    Vec2 startPosition;
    float startAngle = 0;  // radians
  };

  static std::uint64_t StampOf(const Twin& twin);
  static void Rebuild(Twin& twin);
  static void Drive(Twin& twin, float seconds);
  static void Follow(Twin& twin);

  void Gather(const List<Collider*>& colliders, const List<Body*>& bodies);
  void Refresh();
  int SubstepsFor(float seconds) const;
  void CollectPairs(List<ColliderPair>& pairs) const;

  std::unique_ptr<Referee> referee;
  std::unique_ptr<b2World> world;
  std::map<std::uint64_t, Twin> twins;  // by the serial number of the body or collider
};

}  // namespace engine
