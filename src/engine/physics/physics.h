#pragma once

#include <memory>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

class Simulation;

// Two colliders that touch in this step, the older one first.
struct ColliderPair {
  static ColliderPair Of(Collider& a, Collider& b) {
    return a.Serial() < b.Serial() ? ColliderPair{&a, &b} : ColliderPair{&b, &a};
  }
  bool operator==(const ColliderPair&) const = default;

  Collider* first;
  Collider* second;
};

// Tells the running components of a node that have the interface `Listener`.
template <class Listener, class... Args>
void Notify(const Node& node, void (Listener::*callback)(const Args&...), const Args&... args) {
  // By index, since a listener may add and remove components.
  for (std::size_t i = 0; i < node.Components().size(); ++i) {
    Component* component = node.Components()[i].get();
    auto* listener = dynamic_cast<Listener*>(component);
    if (!listener || !component->IsRunning()) continue;
    Guarded(component, [&] { (listener->*callback)(args...); });
  }
}

// The World's running colliders and bodies. In each step it moves the bodies and reports their
// contacts: first those that have ended, oldest first, then the others in authored order.
class Physics {
 public:
  explicit Physics(World& world);
  ~Physics();
  static Physics& Current() { return World::Current().Get<Physics>(); }

  void Add(Collider& collider) { colliders.Add(&collider); }
  void Add(Body& body) { bodies.Add(&body); }
  void Remove(const Collider& collider) { colliders.Remove(&collider); }
  void Remove(const Body& body) { bodies.Remove(&body); }
  void EndContactsOf(const Collider& collider);

  const List<Collider*>& Colliders() const { return colliders; }

 private:
  void Step();
  void AssignBodies();
  void MoveBodies(float seconds);
  void FindTriggerPairs();
  void Report(const ColliderPair& pair);
  bool Knows(const Collider& own, const Collider& other) const;
  void Continue(Collider& own, Collider& other);
  template <class Test>
  void EndContactsIf(Test isOver);

  List<Collider*> colliders;
  List<Body*> bodies;
  List<ColliderPair> pairs;                // of this step
  List<Contact> contacts;                  // entered and not yet left; one for each side
  std::unique_ptr<Simulation> simulation;  // only while there is a dynamic body
};

}  // namespace engine
