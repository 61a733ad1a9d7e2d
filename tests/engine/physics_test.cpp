/*
 * Builds small scenes from JSON and checks collider queries, contact and pointer events, and
 * moving bodies. Query tests ask straight after a change, with no frame in between, while event
 * tests must run frames before anything is heard. Witness components write what they meet into one
 * list shared by the whole world, so the expected lists check the order between nodes as well as
 * the events themselves. Reading that list empties it, and each later expectation covers just what
 * happened since the last reading. The tests of dynamic bodies reuse the same helpers and compare
 * positions after simulated time.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "support/engine_test.h"

namespace tests {
namespace {

// Writes down all that its node's colliders meet.
class Witness : public Component, public ContactListener, public ColliderPointerListener {
 public:
  // Shared by the witnesses of one world, which is what makes the order of events between
  // different nodes visible.
  static inline PerWorld<List<std::string>> heard{{}};
  // Runs after the entry is noted, so whatever the hook causes is listed behind the contact that
  // triggered it.
  std::function<void(const Contact&)> onEnter;
  // Counted instead of noted, since a line for each frame of contact would swamp the list.
  int stays = 0;

 private:
  void Note(const std::string& what) { heard.Add(node->name + " " + what); }
  void OnContactEnter(const Contact& contact) override {
    Note("enters " + contact.other->node->name);
    if (onEnter) onEnter(contact);
  }
  void OnContactStay(const Contact&) override { ++stays; }
  void OnContactExit(const Contact& contact) override {
    Note("exits " + contact.other->node->name);
  }
  void OnColliderPressed() override { Note("pressed"); }
  void OnColliderReleased() override { Note("released"); }
  void OnColliderLeft() override { Note("left"); }
  void OnColliderEntered() override { Note("entered"); }
  void OnDisable() override { Note("off"); }
};

class Colliders : public EngineTest {
 protected:
  Colliders() { registry.Add<Witness>(); }

  // The components text is pasted as it stands between the brackets of a JSON array, so it may
  // hold several entries separated by commas. The doubled braces are fmt's escape for literal
  // ones.
  Ref<Node> Put(std::string_view name, Vec3 at, std::string_view components = R"("BoxCollider")") {
    return Build(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "components": [{}]}})",
                             name, at.x, at.y, at.z, components));
  }
  // Takes the list and leaves an empty one, so a call whose result is dropped serves to discard
  // earlier events.
  static List<std::string> Heard() { return std::exchange(*Witness::heard, {}); }
  static std::string NameAt(Vec2 point, const ColliderFilter& filter = {}) {
    const Hit hit = HitAt(point, filter);
    return hit ? hit.GetNode()->name : "";
  }
  static List<std::string> Names(const List<Ref<Collider>>& colliders) {
    List<std::string> names;
    for (const auto& collider : colliders) names.Add(collider->node->name);
    return names;
  }

  static constexpr auto kSpot = R"("Witness", {"type": "BoxCollider", "isTrigger": true})";
  static constexpr auto kDragged = R"("Witness", "BoxCollider", "Body")";
};

TEST_F(Colliders, PointTestTakesTheNearestAndAmongEqualsTheNewest) {
  // Depth runs away from the viewer: the smaller z is in front. Layer 9 lets the mask of 1, which
  // is layer 0 alone, skip this node below.
  Put("Front", {0, 0, -1})->layer = 9;
  Put("Old", {0, 0, 0});
  Put("New", {0, 0, 0});
  Put("Back", {0, 0, 2}, R"({"type": "BoxCollider", "isTrigger": true})");

  EXPECT_EQ(NameAt({0, 0}), "Front");
  EXPECT_EQ(NameAt({0, 0}, {.layerMask = 1}), "New");
  EXPECT_EQ(NameAt({0, 0}, {.minDepth = 0.1f}), "Back");
  EXPECT_EQ(NameAt({0, 0}, {.minDepth = 0.1f, .triggers = false}), "");
  // Overlaps come sorted like the point test, front to back and then newest first. Back, at depth
  // 2, lies beyond maxDepth.
  EXPECT_THAT(Names(OverlapCircle({0, 0}, 1, {.maxDepth = 0})), ElementsAre("Front", "New", "Old"));
}

TEST_F(Colliders, QueriesSeeEveryChangeAtOnce) {
  const Ref<Node> parent = Build(R"({"name": "Zone", "children": [
      {"name": "Bar", "position": [2, 0], "components": [{"type": "BoxCollider", "size": [2, 0.2]}]}]})");
  const Ref<BoxCollider> bar = parent->GetBelow<BoxCollider>();
  // The bar is 2 long around x = 2, so it spans 1 to 3 and holds 2.9.
  EXPECT_EQ(NameAt({2.9f, 0}), "Bar");
  parent->SetAngle(90);
  EXPECT_EQ(NameAt({2.9f, 0}), "");
  EXPECT_EQ(NameAt({0, 2.9f}), "Bar");
  // The mirror acts before the parent's quarter turn: the bar's centre goes from (2, 0) to (-2, 0)
  // and then to (0, -2).
  parent->SetLocalScale({-1, 1, 1});
  EXPECT_EQ(NameAt({0, -2.9f}), "Bar");
  // A side of 1 reaches from y = -1.5 to -2.5, short of -2.9. The offset of 1 then shifts it to
  // -2.5 to -3.5, which covers the point again.
  bar->SetSize({1, 1});
  EXPECT_EQ(NameAt({0, -2.9f}), "");
  bar->SetOffset({1, 0});
  EXPECT_EQ(NameAt({0, -2.9f}), "Bar");
  bar->SetEnabled(false);
  EXPECT_EQ(NameAt({0, -2.9f}), "");
  bar->SetEnabled(true);
  // At zero scale the collider has no area, so it must not be found even at the point it has
  // shrunk to.
  parent->SetLocalScale(Vec3(0));
  EXPECT_EQ(NameAt({0, 0}), "");
}

TEST_F(Colliders, BoxCoversItsSpriteAndSoDoesItsClone) {
  Write("door.svg", R"(<svg width="200" height="400" data-pivot="0 0"></svg>)");
  const Ref<Node> door =
      Put("Door", {}, R"("BoxCollider", {"type": "Sprite", "image": "door.svg"})");
  // 200 by 400 pixels at 100 pixels to a unit, with the pivot in the corner at the origin.
  const Rect whole{{0, 0}, {2, 4}};
  EXPECT_EQ(door->Get<Collider>()->Bounds(), whole);
  EXPECT_EQ(door->Clone()->Get<Collider>()->Bounds(), whole);
  // The box keeps the size it took from the picture, even once the picture is gone.
  door->Get<Sprite>()->image = nullptr;
  EXPECT_EQ(door->Get<Collider>()->Bounds(), whole);
}

TEST_F(Colliders, ConcaveOutlineOfEitherWindingKeepsItsNotch) {
  List<Vec2> cup{{0, 0}, {1.5f, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const auto outline = Put("Cup", {}, R"("PolygonCollider")")->Get<PolygonCollider>();
  for (int winding = 0; winding < 2; ++winding) {
    // Reversing before use means that the first pass runs clockwise and the second in the order
    // written above.
    std::reverse(cup.begin(), cup.end());
    outline->SetPoints(cup);
    // Samples start at 0.05 and step by 0.1, which keeps them off the edges at whole numbers,
    // where inside and outside would be a matter of rounding.
    for (float x = 0.05f; x < 3; x += 0.1f) {
      for (float y = 0.05f; y < 3; y += 0.1f) {
        ASSERT_EQ(outline->Contains({x, y}), x < 1 || x > 2 || y < 1) << x << ", " << y;
      }
    }
    EXPECT_EQ(outline->ClosestPoint({1.75f, 2}), Vec2(2, 2));
    // This box fills the notch exactly, from x = 1 to 2 and y = 1 to 3. Touching sides do not
    // count as overlap.
    EXPECT_THAT(OverlapBox({1.5f, 2}, {1, 2}), IsEmpty());
    EXPECT_THAT(OverlapCircle({1.5f, 2}, 0.49f), IsEmpty());
    EXPECT_THAT(Names(OverlapCircle({1.5f, 2}, 0.51f)), ElementsAre("Cup"));
  }
}

TEST_F(Colliders, PiecesThatShareASideDoNotOverlap) {
  constexpr auto kPiece = R"({"type": "PolygonCollider", "points": [[-1, -1], [1, -1], [1, 1]]})";
  const Ref<Node> a = Put("A", {3.3f, 1.7f, 0}, kPiece), b = Put("B", {3.3f, 1.7f, 0}, kPiece);
  a->SetAngle(45);
  // Half a turn apart about the same point, the two triangles meet along their long sides. The odd
  // position and the 45 degrees bring in rounding that must not pass for an overlap, while a real
  // shift of 0.01 must.
  b->SetAngle(225);
  EXPECT_THAT(OverlapCollider(*a->Get<Collider>()), IsEmpty());
  b->SetPositionXY({3.31f, 1.7f});
  EXPECT_THAT(Names(OverlapCollider(*a->Get<Collider>())), ElementsAre("B"));
}

TEST_F(Colliders, RayMeetsWhatHoldsItsOriginAndThenTheNearest) {
  Put("Wall", {6, 0, 0}, R"({"type": "EdgeCollider", "points": [[0, -1], [0, 1]]})");
  Put("Ball", {3, 0, 0}, R"("CircleCollider")");
  Put("Start", {0, 0, 0});
  Put("Behind", {-3, 0, 0});

  const List<Hit> hits = AllHitsAlong({0, 0}, {50, 0});
  ASSERT_EQ(hits.Count(), 3);
  // The ray starts inside this box, which counts as a hit at distance 0.
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].point, Vec2(2.5f, 0));
  // Distance is in world units, not in multiples of the direction, whose length here is 50.
  EXPECT_EQ(hits[2].distance, 6);
  EXPECT_EQ(hits[2].normal, Vec2(-1, 0));
  EXPECT_EQ(CastRay({-1, 0}, {-1, 0}).normal, Vec2(1, 0));
  // The ball's near side is at 2.5, so it is 1.5 away and just out of reach.
  EXPECT_FALSE(CastRay({1, 0}, {1, 0}, 1.4f));
  // Without a direction the ray still reports what holds its origin.
  EXPECT_EQ(CastRay({3, 0}, {0, 0}).GetNode()->name, "Ball");
}

TEST_F(Colliders, DraggedBodyEntersStaysAndExitsTriggers) {
  const Ref<Node> spot = Put("Spot", {0, 0, 5}, kSpot);
  // Overlaps Spot from the start and Key later, yet no event names it: neither it nor Spot has a
  // Body, and its meeting with Key involves no trigger.
  Put("Bodiless", {0, 0, 0}, R"("Witness", "BoxCollider")");
  const Ref<Node> key = Put("Key", {5, 0, 0}, kDragged);
  Frames(1);
  key->SetPositionXY({0.5f, 0});
  EXPECT_THAT(Heard(), IsEmpty());
  Frames(1);
  EXPECT_THAT(Heard(), ElementsAre("Spot enters Key", "Key enters Spot"));

  // Changing the parent moves nothing in the world, so the contact must go on without an exit and
  // a new entry.
  key->SetParent(spot);
  Frames(3);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(key->Get<Witness>()->stays, 3);

  Put("Next", {5, 0, 0}, R"({"type": "BoxCollider", "isTrigger": true})");
  key->SetPositionXY({5, 0});
  Frames(1);
  // Exits are told before entries. Next has no Witness, so its side of the meeting goes unheard.
  EXPECT_THAT(Heard(), ElementsAre("Spot exits Key", "Key exits Spot", "Key enters Next"));
}

TEST_F(Colliders, ExitComesBeforeDisableAndOnDestruction) {
  Put("Spot", {}, kSpot);
  const Ref<Node> key = Put("Key", {}, kDragged);
  for (const bool destroy : {false, true}) {
    // Changes nothing in the first pass; in the second it brings back the key that the first
    // switched off.
    key->SetActive(true);
    Frames(1);
    Heard();
    destroy ? key->DestroyNow() : key->SetActive(false);
    Frames(1);
    EXPECT_THAT(Heard(), ElementsAre("Spot exits Key", "Key exits Spot", "Key off"));
  }
}

TEST_F(Colliders, BothSidesHearAContactThatTheFirstEndsAtOnce) {
  const Ref<Node> key = Put("Key", {}, kDragged);
  Put("Spot", {}, kSpot);
  Put("Later", {}, kSpot);
  // Ends the contact while it is still being announced. Spot must get its entry and exit as a pair
  // all the same, and Later must hear nothing of a key that is already off.
  key->Get<Witness>()->onEnter = [&](const Contact&) { key->SetActive(false); };
  Frames(2);
  EXPECT_THAT(Heard(), ElementsAre("Key enters Spot", "Key exits Spot", "Key off",
                                   "Spot enters Key", "Spot exits Key"));
}

TEST_F(Colliders, PointerEventsGoToTheFrontCollider) {
  Build(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": ["Camera"]})");
  Put("Hidden", {0, 0, 1}, kSpot);
  Put("A", {0, 0, 0}, kSpot);
  Put("B", {2, 0, 0}, kSpot);
  const auto at = [](float x) { return Vec2(Camera::Main()->WorldToScreen({x, 0, 0})); };

  world->input.Press(0, at(0));
  Frames(2);
  world->input.Move(0, at(2));
  Frames(2);
  world->input.Release(0, at(2));
  Frames(2);
  // The release goes to the collider that was pressed, although the pointer is over B by then.
  EXPECT_THAT(Heard(), ElementsAre("A pressed", "A entered", "A left", "B entered", "A released"));
}

class Bodies : public Colliders {
 protected:
  static constexpr auto kMarble =
      R"("Witness", "CircleCollider", {"type": "Body", "dynamic": true, "bounce": 0.5})";
  static constexpr auto kBlock = R"("BoxCollider", {"type": "Body", "dynamic": true,
      "freezeX": true, "freezeY": true, "freezeRotation": true})";
};

TEST_F(Bodies, MarbleBouncesOffWallsButPassesWhatItIgnores) {
  const Ref<Node> marble = Put("Marble", {}, kMarble);
  const Ref<Body> body = marble->Get<Body>();
  Put("Ghost", {2, 0, 0})->Get<Collider>()->Ignore(*marble->Get<Collider>());
  Put("Room", {3, 0, 0})->layer = 3;
  Put("Wall", {5, 0, 0}, R"({"type": "EdgeCollider", "points": [[0, -3], [0, 3]]})");
  body->layerMask = 1;
  body->velocity = {6, 0};
  Wait(1);
  // The marble meets the wall at x = 4.5 after 0.75 s. Bounce 0.5 turns 6 into -3, and the
  // remaining 0.25 s carries it back to 3.75.
  EXPECT_NEAR(body->velocity.x, -3, 0.01f);
  EXPECT_NEAR(marble->Position().x, 3.75f, 0.1f);
  EXPECT_THAT(Heard(), ElementsAre("Marble enters Wall", "Marble exits Wall"));
}

TEST_F(Bodies, PlateMovedByItsNodePushesARestingMarble) {
  const Ref<Node> marble = Put("Marble", {0, 0, -2}, kMarble), plate = Put("Plate", {-2, 0, 0});
  Wait(1);
  for (int i = 1; i <= 36; ++i) {
    // 36 frames at 5 units a second take the plate 3 units, to x = 1. Its face is then at 1.5,
    // which puts a marble of radius 0.5 at 2 or beyond.
    plate->SetPositionXY({-2 + i * 5 * kFrameSeconds, 0});
    Frames(1);
  }
  Wait(0.3f);
  EXPECT_GT(marble->Position().x, 1.95f);
  EXPECT_EQ(marble->Position().z, -2);
  EXPECT_EQ(Heard().front(), "Marble enters Plate");
}

TEST_F(Bodies, BlockSlidesAlongItsFreeAxisThroughATightGapUntilStopped) {
  const Ref<Node> block = Put("Block", {}, kBlock), obstacle = Put("Obstacle", {6, 0, 0}, kBlock);
  Put("Above", {2, 1, 0}, kBlock);
  // The gap between Above and Below is 1 high, exactly as high as the block.
  Put("Below", {2, -1, 0}, kBlock);
  const Ref<Body> body = block->Get<Body>();
  body->MoveTo({3, 0});
  Frames(1);
  EXPECT_EQ(block->Position().x, 0);

  body->freezeX = false;
  // The y of 2 has no effect, because that axis stays frozen.
  body->MoveTo({4, 2});
  Frames(5);
  EXPECT_NEAR(block->Position().x, 4, 1e-3f);
  for (int i = 0; i < 10; ++i) {
    body->MoveTo({20, 2});
    Frames(1);
    // The obstacle's face is at 5.5, so the block's centre must halt at 5, without creeping in
    // under repeated pushes.
    ASSERT_NEAR(block->Position().x, 5, 0.03f);
  }
  EXPECT_EQ(block->Position().y, 0);
  EXPECT_EQ(obstacle->Position().x, 6);
}

TEST_F(Bodies, CloseUpGrowsFromNothingAndThenItsBodiesFall) {
  const Ref<Node> zone = Build(R"({"name": "Zone", "children": [
      {"name": "Floor", "position": [0, -2], "components": [
        {"type": "PolygonCollider", "points": [[-3, 0], [3, 0], [3, -1], [0, -0.001], [-3, -1]]}]},
      {"name": "Crate", "position": [2, 0], "components": ["BoxCollider",
        {"type": "Body", "dynamic": true, "gravity": 1, "freezeX": true, "freezeY": true}]}]})");
  // Growth starts at scale 0, where shapes have no area, and passes sizes at which the floor's
  // thin middle nearly vanishes. The frozen crate must come out exactly where it was authored.
  for (const float scale : {0.0f, 0.001f, 0.01f, 0.03f, 0.3f, 1.0f}) {
    zone->SetLocalScale(Vec3(scale));
    Frames(1);
  }
  EXPECT_EQ(zone->Find("Crate")->Position(), Vec3(2, 0, 0));
  zone->GetBelow<Body>()->SetFrozen(false);
  Wait(2);
  EXPECT_NEAR(zone->Find("Crate")->Position().y, -1.5f, 0.03f);
  zone->Find("Floor")->DestroyNow();
  Wait(1);
  // The resting crate must notice that its floor is gone. It falls more than 3.5 in a second,
  // where an acceleration of 1 would give 0.5, so gravity is a factor and not the acceleration
  // itself.
  EXPECT_LT(zone->Find("Crate")->Position().y, -5);
}

}  // namespace
}  // namespace tests
