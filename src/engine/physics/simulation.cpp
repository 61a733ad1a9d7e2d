/*
 * Moves dynamic bodies with Box2D and reports which solid colliders touch. It keeps a twin with a
 * Box2D body for each dynamic body, and for each solid collider that no dynamic body carries,
 * under their serials from step to step. Step matches the twins with the engine's lists, rebuilds
 * those whose stamp has changed, hands over velocities, runs the substeps and copies the results
 * back. Gather has to come first, because the later stages use the pointers that it sets anew.
 */
#include "engine/physics/simulation.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kVelocityPasses = 8, kPositionPasses = 3;
constexpr int kMostSubsteps = 32;
// Box2D aborts on a polygon that is next to nothing, as all are while a close-up starts to grow.
constexpr float kShortestSide = 0.02f, kLeastArea = 2e-4f;
// Box2D wraps polygons in a skin. Boxes lose a little more than that, so that one can slide
// through a gap of just its own width.
constexpr float kBoxInset = b2_polygonRadius * 1.25f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

bool IsFinite(Vec2 v) { return std::isfinite(SquaredLength(v)); }

// Reads the address that AddFixture stored. It stays valid because Refresh, ahead of the substeps,
// rebuilds a twin whose set of colliders has changed.
Collider& ColliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

Convex Inset(const Convex& box) {
  Convex inset = box;
  for (int i = 0; i < box.count; ++i) {
    const Vec2 corner = box.points[i];
    // For a quadrangle After(i + 2) is the corner before this one, so the corner moves inwards
    // along both its sides. A quarter of the side is the limit at each end: one of 0.02 loses at
    // most 0.005 twice and keeps at least half.
    for (const Vec2 side : {box.After(i) - corner, box.After(i + 2) - corner}) {
      inset.points[i] += Normalized(side) * std::min(kBoxInset, Length(side) / 4);
    }
  }
  return inset;
}

bool IsSizeable(const Convex& piece) {
  if (!IsFinite(piece.Bounds().Size())) return false;
  if (piece.IsCircle()) return piece.Area() >= kLeastArea;
  float longest = 0;
  for (int i = 0; i < piece.count; ++i) {
    const float side = Distance(piece.points[i], piece.After(i));
    if (side < kShortestSide) return false;
    longest = std::max(longest, side);
  }
  // The second limit drops slivers. For a triangle it asks for a height of b2_linearSlop over the
  // longest side: with a side of 4, the area must be at least twice the slop.
  return piece.IsSegment() || piece.Area() >= std::max(kLeastArea, longest * b2_linearSlop / 2);
}

void AddFixture(b2Body& body, const b2Shape& shape, Collider& collider) {
  b2FixtureDef fixture;
  fixture.shape = &shape;
  // One density for all makes a body's mass follow the area of its fixtures.
  fixture.density = 1;
  fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  body.CreateFixture(&fixture);
}

void AddPiece(b2Body& body, Convex piece, Collider& collider) {
  // Comes before the size test, which must judge the piece that Box2D will get.
  if (piece.count == 4) piece = Inset(piece);
  if (!IsSizeable(piece)) return;
  std::array<b2Vec2, 4> points{};
  // Pieces lie in world space and fixtures in the body's own, so the body's transform must be set
  // before pieces are added.
  for (int i = 0; i < piece.count; ++i) points[i] = body.GetLocalPoint(ToB2(piece.points[i]));

  if (piece.IsCircle()) {
    b2CircleShape circle;
    circle.m_p = points[0];
    circle.m_radius = piece.radius;
    AddFixture(body, circle, collider);
  } else if (piece.IsSegment()) {
    b2EdgeShape edge;
    edge.SetTwoSided(points[0], points[1]);
    AddFixture(body, edge, collider);
  } else {
    b2PolygonShape polygon;
    polygon.Set(points.data(), piece.count);
    AddFixture(body, polygon, collider);
  }
}

}  // namespace

// Decides for every contact, in every step, whether and how hard it pushes.
class Simulation::Referee : public b2ContactListener {
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    const Collider& a = ColliderOf(contact->GetFixtureA());
    const Collider& b = ColliderOf(contact->GetFixtureB());
    bool pushes = !a.Ignores(b);
    float bounce = 0, friction = 0;
    for (const auto& [body, other] : {std::pair(a.body, &b), std::pair(b.body, &a)}) {
      // Only dynamic bodies have a say. Each of them must have the other's layer in its mask,
      // while the larger bounce and friction win: 0.2 and 0.5 give 0.5.
      if (!body || !body->dynamic) continue;
      pushes = pushes && (body->layerMask >> other->node->layer & 1) != 0;
      bounce = std::max(bounce, body->bounce);
      friction = std::max(friction, body->friction);
    }
    // CollectPairs passes over disabled contacts, so what does not push is not reported either.
    contact->SetEnabled(pushes);
    contact->SetRestitution(bounce);
    contact->SetFriction(friction);
  }
};

Simulation::Simulation()
    : referee(std::make_unique<Referee>()), world(std::make_unique<b2World>(b2Vec2(0, -kGravity))) {
  // Box2D keeps a plain pointer, so the referee must live for as long as the world steps.
  world->SetContactListener(referee.get());
}

Simulation::~Simulation() = default;

void Simulation::Step(const List<Collider*>& colliders, const List<Body*>& bodies, float seconds,
                      List<ColliderPair>& pairs) {
  Gather(colliders, bodies);
  Refresh();
  for (auto& [serial, twin] : twins) {
    if (twin.body) Drive(twin, seconds);
  }
  // Reads the velocities that Drive has just set, so it must come after it.
  const int substeps = SubstepsFor(seconds);
  for (int i = 0; i < substeps; ++i) {
    world->Step(seconds / static_cast<float>(substeps), kVelocityPasses, kPositionPasses);
    // Collecting after each substep catches touches that begin and end within one step;
    // Physics::Step removes the repeats.
    CollectPairs(pairs);
  }
  for (auto& [serial, twin] : twins) {
    if (twin.body) Follow(twin);
  }
}

void Simulation::Gather(const List<Collider*>& colliders, const List<Body*>& bodies) {
  for (auto& [serial, twin] : twins) {
    // Twins are emptied and not erased, so a Box2D body keeps its state while its owner remains.
    twin.body = nullptr;
    twin.colliders.clear();
  }
  for (Body* body : bodies) {
    if (body->dynamic && IsFinite(body->node->Position())) twins[body->Serial()].body = body;
  }
  for (Collider* collider : colliders) {
    if (collider->isTrigger) continue;
    const bool isCarried = collider->body && collider->body->dynamic;
    // Indexing makes a twin where there is none. A collider without a dynamic body gets one of its
    // own, which is never driven.
    twins[isCarried ? collider->body->Serial() : collider->Serial()].colliders.Add(collider);
  }
}

void Simulation::Refresh() {
  bool changed = false;
  for (auto entry = twins.begin(); entry != twins.end();) {
    Twin& twin = entry->second;
    if (!twin.body && twin.colliders.empty()) {
      world->DestroyBody(twin.simulated);
      entry = twins.erase(entry);
      changed = true;
      continue;
    }
    const b2BodyDef fixed;
    if (!twin.simulated) twin.simulated = world->CreateBody(&fixed);
    if (const std::uint64_t stamp = StampOf(twin); std::exchange(twin.stamp, stamp) != stamp) {
      Rebuild(twin);
      changed = true;
    }
    ++entry;
  }
  if (!changed) return;
  // Box2D does not simulate sleeping bodies, so all are woken to respond to what has changed
  // around them.
  for (auto& [serial, twin] : twins) twin.simulated->SetAwake(true);
}

// Changes with everything that the twin was built from.
std::uint64_t Simulation::StampOf(const Twin& twin) {
  std::uint64_t stamp = 1;
  // The multiplication makes the order of the numbers count as well; overflow just wraps, as the
  // type is unsigned.
  const auto mix = [&](std::uint64_t number) { stamp = stamp * 1'000'003 + number; };
  if (twin.body) mix(twin.body->node->PoseVersion());
  for (const Collider* collider : twin.colliders) {
    // The result is not needed here: the call comes first so that the version read below belongs
    // to the present shape.
    collider->WorldShape();
    mix(collider->Serial());
    mix(collider->cache.version);
    mix(collider->ignored.size());
  }
  return stamp;
}

void Simulation::Rebuild(Twin& twin) {
  b2Body& simulated = *twin.simulated;
  while (b2Fixture* fixture = simulated.GetFixtureList()) simulated.DestroyFixture(fixture);
  // The angle starts at 0 because the pieces from WorldShape are already turned; Follow applies
  // only the change in angle.
  if (twin.body) simulated.SetTransform(ToB2(twin.body->node->Position()), 0);
  for (Collider* collider : twin.colliders) {
    for (const Convex& piece : collider->WorldShape().Pieces()) {
      AddPiece(simulated, piece, *collider);
    }
  }
}

void Simulation::Drive(Twin& twin, float seconds) {
  const Body& body = *twin.body;
  b2Body& simulated = *twin.simulated;
  // Follow compares against these to see what the substeps have changed.
  twin.startPosition = FromB2(simulated.GetPosition());
  twin.startAngle = simulated.GetAngle();

  simulated.SetType(body.freezeX && body.freezeY ? b2_staticBody : b2_dynamicBody);
  simulated.SetFixedRotation(body.freezeRotation);
  const bool isLed = body.destination.has_value();
  // A led body has neither damping nor gravity, which would make it miss its destination.
  const float damping = isLed ? 0 : std::max(body.damping, 0.0f);
  simulated.SetLinearDamping(damping);
  simulated.SetAngularDamping(damping);
  simulated.SetGravityScale(isLed || body.freezeY ? 0 : body.gravity);
  // The speed that arrives just as the step ends: from x = 1 to x = 3 in 0.5 seconds is 4. If
  // `seconds` is 0 the result is not finite, and the body gets no velocity.
  const Vec2 velocity = isLed ? (*body.destination - twin.startPosition) / seconds : body.velocity;
  simulated.SetLinearVelocity(ToB2(IsFinite(velocity) ? body.Allowed(velocity) : Vec2()));
}

// Enough that none is longer than a frame, or takes a body further than Box2D lets it go.
int Simulation::SubstepsFor(float seconds) const {
  int substeps = RoundToInt(seconds / kFrameSeconds);
  for (const auto& [serial, twin] : twins) {
    const float distance = twin.simulated->GetLinearVelocity().Length() * seconds;
    // A body due to travel 2.5 times b2_maxTranslation needs 3 substeps. Past kMostSubsteps it
    // falls short of its way, which bounds the cost of a step.
    substeps = std::max(substeps, CeilToInt(distance / b2_maxTranslation));
  }
  return ClampInt(substeps, 1, kMostSubsteps);
}

void Simulation::CollectPairs(List<ColliderPair>& pairs) const {
  for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D also lists contacts whose bounding boxes overlap while the shapes are still apart.
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    pairs.Add(
        ColliderPair::Of(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB())));
  }
}

void Simulation::Follow(Twin& twin) {
  Body& body = *twin.body;
  b2Body& simulated = *twin.simulated;
  // A destination holds for one step only, and the body then comes to rest instead of keeping the
  // speed that led it there.
  const bool wasLed = std::exchange(body.destination, {}).has_value();
  body.velocity = wasLed ? Vec2() : body.Allowed(FromB2(simulated.GetLinearVelocity()));

  const Vec2 position = FromB2(simulated.GetPosition());
  const float turn = simulated.GetAngle() - twin.startAngle;
  if (position == twin.startPosition && turn == 0) return;
  body.Place(position);
  if (turn != 0) body.node->SetRotation(TurnZ(Degrees(turn)) * body.node->Rotation());
  if (body.freezeX || body.freezeY) {
    // With an axis frozen, the node's position is the one that counts, and the Box2D body is put
    // back onto it.
    simulated.SetTransform(ToB2(body.node->Position()), simulated.GetAngle());
  }
  // Placing the node changes what the stamp is made of. Taking it anew keeps Refresh from treating
  // the simulation's own move as an outside change and rebuilding the twin in every step.
  twin.stamp = StampOf(twin);
}

}  // namespace engine
