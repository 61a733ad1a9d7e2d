/*
 * Runs the physics step of a world: it finds which body carries which collider, moves the bodies,
 * gathers the pairs that touch, and turns the change since the last step into enter, stay and exit
 * calls. Pairs are built anew in a step, while contacts live on between steps, with one entry for
 * each side that was told. Exits go out before enters and stays.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_pointer.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

bool IsOlder(const ColliderPair& a, const ColliderPair& b) {
  return std::pair(a.first->Serial(), a.second->Serial()) <
         std::pair(b.first->Serial(), b.second->Serial());
}

}  // namespace

Physics::Physics(World& world) {
  world.During(Phase::Physics, [this] { Step(); });
  world.During(Phase::ColliderPointer,
               [pointer = ColliderPointer(), &world]() mutable { pointer.Follow(world.input); });
  // Bodies at rest touch nothing new; what lies in a trigger is told so in every step.
  world.Awaits([this] {
    const bool moving = !contacts.empty() || bodies.Any([](const Body* body) {
      return body->dynamic || body->velocity != Vec2(0);
    });
    return moving ? 0.0 : std::numeric_limits<double>::infinity();
  });
}

Physics::~Physics() = default;

void Physics::Step() {
  // The simulation is part of the test so that, once the last body has gone, MoveBodies still runs
  // and drops it.
  if (bodies.empty() && contacts.empty() && !simulation) return;
  pairs.clear();
  AssignBodies();
  MoveBodies(DeltaTime());
  FindTriggerPairs();
  std::sort(pairs.begin(), pairs.end(), IsOlder);
  // Repeats are normal: the simulation adds pairs after each substep, and two triggers with bodies
  // find each other twice. Left in, they would bring a stay right after the enter.
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());

  EndContactsIf([this](const Contact& contact) {
    const auto pair = ColliderPair::Of(*contact.own, *contact.other);
    return !std::binary_search(pairs.begin(), pairs.end(), pair, IsOlder);
  });
  for (const ColliderPair& pair : pairs) Report(pair);
}

void Physics::AssignBodies() {
  for (Collider* collider : colliders) collider->body = nullptr;
  for (Body* body : bodies) {
    body->node->Search(Inactive::Skip, [body](const Node& node) {
      for (const auto& component : node.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider || !collider->IsRunning()) continue;
        // The innermost body wins in either order of visit. A child's body replaces its parent's,
        // as it lies within the parent's node, but the parent's does not replace the child's.
        if (!collider->body || body->node->IsWithin(*collider->body->node)) collider->body = body;
      }
      return false;
    });
  }
}

void Physics::MoveBodies(float seconds) {
  for (Body* body : bodies) {
    if (!body->dynamic) body->Place(Vec2(body->node->Position()) + body->velocity * seconds);
  }
  // Without a simulation only pairs with a trigger are found, by FindTriggerPairs.
  if (!bodies.Any([](const Body* body) { return body->dynamic; })) return simulation.reset();
  if (!simulation) simulation = std::make_unique<Simulation>();
  simulation->Step(colliders, bodies, seconds, pairs);
}

void Physics::FindTriggerPairs() {
  for (Collider* moving : colliders) {
    if (!moving->body) continue;
    for (Collider* other : colliders) {
      // One of the two needs a body, the other may have none. Comparing bodies also keeps a
      // collider from pairing with itself.
      if (other->body == moving->body || !(moving->isTrigger || other->isTrigger)) continue;
      if (moving->Overlaps(*other) && !moving->Ignores(*other)) {
        pairs.Add(ColliderPair::Of(*moving, *other));
      }
    }
  }
}

// The second side hears of the contact even if the first has just switched itself off over it.
void Physics::Report(const ColliderPair& pair) {
  const auto bothRun = [&] { return pair.first->IsRunning() && pair.second->IsRunning(); };
  if (!bothRun()) return;
  // Read before the first side is told, since its listeners may end contacts.
  const bool isNew = !Knows(*pair.second, *pair.first);
  Continue(*pair.first, *pair.second);
  if (bothRun()) return Continue(*pair.second, *pair.first);
  if (!isNew || !pair.first->IsAlive() || !pair.second->IsAlive()) return;
  // The second side gets its enter and, straight after it, its exit.
  Continue(*pair.second, *pair.first);
  EndContactsIf([&](const Contact& c) { return c.own == pair.second && c.other == pair.first; });
}

bool Physics::Knows(const Collider& own, const Collider& other) const {
  return contacts.Any([&](const Contact& c) { return c.own == &own && c.other == &other; });
}

void Physics::Continue(Collider& own, Collider& other) {
  const Contact contact{&own, &other, own.isTrigger || other.isTrigger};
  if (Knows(own, other)) return Notify(*own.node, &ContactListener::OnContactStay, contact);
  // Stored before the call, so that a listener that ends contacts finds this one too.
  contacts.Add(contact);
  Notify(*own.node, &ContactListener::OnContactEnter, contact);
}

void Physics::EndContactsOf(const Collider& collider) {
  EndContactsIf([&](const Contact& c) { return c.own == &collider || c.other == &collider; });
}

// Searches anew after each exit, whose listeners may have ended other contacts.
template <class Test>
void Physics::EndContactsIf(Test isOver) {
  while (true) {
    // A contact that has lost a side goes without an exit; the tests and the call below
    // dereference both sides.
    contacts.RemoveIf([](const Contact& contact) { return !contact.own || !contact.other; });
    const auto over = std::find_if(contacts.begin(), contacts.end(), isOver);
    if (over == contacts.end()) return;
    const Contact contact = *over;
    contacts.erase(over);
    Notify(*contact.own->node, &ContactListener::OnContactExit, contact);
  }
}

}  // namespace engine
