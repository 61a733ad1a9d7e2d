// The gear train beyond its solution: which way each wheel turns, drives lost and found, wheels
// that do not fit, and contacts and releases that are no part of the train.
#include "engine/physics/collider.h"
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class CogGearsTest : public BenchTest {};

// The sign of addAngle is the direction. Along the train of GearA, GearB, GearC and the bell it
// runs -1.5, 1.5, -1.5, 1.5, so neighbours turn against each other at the same speed. GearC closes
// the train to the bell, and the walk therefore waits for the puzzle to become inactive before the
// last checks.
TEST_F(CogGearsTest, EachWheelOfATrainTurnsTheOtherWayFromTheOneThatDrivesIt) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("cog_gears"));
  WALK(R"(drag Loose/GearA to Screws/S1 in 0.5
          until free
          drag Loose/GearB to Screws/S2 in 0.5
          until free
          wait 1
          expect field Screws/S1/GearA PzCogGear.isRotating true
          expect field Screws/S1/GearA/Turning/Spin PZWaver.addAngle -1.5
          expect field Screws/S2/GearB PzCogGear.isRotating true
          expect field Screws/S2/GearB/Turning/Spin PZWaver.addAngle 1.5
          expect not active Screws/S2/GearB/Still
          drag Loose/GearC to Screws/S3 in 0.5
          until field Gears MinigameObject.isActive false
          expect field Screws/S3/GearC/Turning/Spin PZWaver.addAngle -1.5
          expect field Screws/S4/Bell/Turning/Spin PZWaver.addAngle 1.5)");
}

// Picking a wheel up moves its node from the screw back under Loose, which is why GearA's path
// changes in mid-walk and changes again after the release. GearB stays on its screw all the while;
// it loses its drive within two frames and shows Still. With GearA back, it turns again without
// being touched.
TEST_F(CogGearsTest, TakingAWheelOffStopsEveryWheelThatItDroveAndPuttingItBackDrivesThemAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("cog_gears"));
  WALK(R"(drag Loose/GearA to Screws/S1 in 0.5
          until free
          drag Loose/GearB to Screws/S2 in 0.5
          until free
          wait 0.5
          expect field Screws/S2/GearB PzCogGear.isRotating true
          press Screws/S1/GearA
          frames 2
          expect field Loose/GearA PzCogGear.isMoving true
          expect field Screws/S2/GearB PzCogGear.isRotating false
          expect active Screws/S2/GearB/Still
          move Screws/S1 in 0.3
          release
          until free
          wait 1
          expect field Screws/S1/GearA PzCogGear.isRotating true
          expect field Screws/S2/GearB PzCogGear.isRotating true)");
}

// GearB is refused on S1 and returns to its exact place in the tray, with isPlaced false. GearD is
// accepted on the same screw but does not turn, so being placed and being driven are separate
// states that need separate checks.
TEST_F(CogGearsTest, AWheelThatWouldCoverTheMiddleOfItsNeighbourFliesBackToTheTray) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("cog_gears"));
  WALK(R"(drag Loose/GearB to Screws/S1 in 0.5
          until free
          expect field Gears/Loose/GearB Node.position [-3.4, -2.2, -2]
          expect field Gears/Loose/GearB PzCogGear.isPlaced false
          drag Loose/GearD to Screws/S1 in 0.5
          until free
          wait 1
          expect field Screws/S1/GearD PzCogGear.isPlaced true
          expect field Screws/S1/GearD PzCogGear.isRotating false)");
}

// A wheel let go beside a screw is not sent back to the tray as a refused one is. It stays where
// it was dropped, and the controller must still end its hold.
TEST_F(CogGearsTest, AWheelLetGoOffTheScrewsLiesLooseAndNeverTurns) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("cog_gears"));
  WALK(R"(drag Loose/GearA to Screws/S0 + (0.9, -0.5) in 0.5
          until free
          wait 1
          expect field Gears/Loose/GearA Node.position [-1.5, 0.4, -2]
          expect field Gears/Loose/GearA PzCogGear.isRotating false
          expect field Gears PzCogGearController.isHolding false)");
}

// The wheel was dragged up by 1 and keeps that height when the puzzle goes off, as it does when
// let go off the screws. Both the controller's isHolding and the wheel's own isMoving must be
// cleared, and the drag at the end shows that the wheel can still be placed.
TEST_F(CogGearsTest, AWheelHeldWhenThePuzzleIsSwitchedOffLiesLooseWhereItWas) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard("cog_gears"));
  // Switched off with the finger still down, so that no release reaches it.
  WALK(R"(press Loose/GearA
          move Loose/GearA + (0, 1) in 0.3
          call Gears SetActive false
          release
          call Gears SetActive true
          expect field Gears PzCogGearController.isHolding false
          expect field Loose/GearA PzCogGear.isMoving false
          expect field Gears/Loose/GearA Node.position [-1.3, -1.2, -2]
          drag Loose/GearA to Screws/S1 in 0.5
          until free
          expect field Screws/S1/GearA PzCogGear.isPlaced true)");
}

// One loose wheel, one screw, and beside the wheel a bolt with a body that is no wheel. The wheels
// may be dragged about the left half only.
constexpr const char* kBoltBoard = R"({
  "name": "Gears", "components": [
    { "type": "PzCogGearController", "canPlay": true, "gears": "Loose/Wheel", "screws": "S1",
      "boundaries": "Bounds", "nonPlacedCogsHolder": "Loose" }],
  "children": [
    { "name": "Bounds", "position": [-2.5, 0, 5], "components": [{ "type": "BoxCollider", "size": [5, 6] }] },
    { "name": "S1", "position": [-3, 1, -0.1], "components": [{ "type": "CircleCollider", "radius": 0.2, "enabled": false }] },
    { "name": "Loose", "position": [0, 0, -0.1], "children": [
      { "use": "puzzles/cog_gears/gear.json", "position": [-1, -1, -2], "with": { "name": "Wheel", "art": "a", "radius": 0.5 } },
      { "name": "Bolt", "position": [-0.4, -1, -2], "components": ["Body", { "type": "CircleCollider", "radius": 0.3, "isTrigger": true }] }] },
    { "name": "Far", "position": [3, -1, 0] }] })";

// The bolt's centre is 0.6 from the wheel's, less than their radii of 0.5 and 0.3 together, so the
// two overlap from the start. A few frames give the contact time to be reported, and outerA must
// still be 0.
TEST_F(CogGearsTest, ABodyThatIsNoWheelIsNoNeighbour) {
  ASSERT_NO_FATAL_FAILURE(OpenWith(kBoltBoard));
  WALK(R"(frames 3
          expect field Loose/Wheel PzCogGear.outerA 0)");
}

// The bounds reach from x = -5 to 0, and Far lies at x = 3 without a collider of its own, so the
// finger goes up well outside the area where wheels may be dragged.
TEST_F(CogGearsTest, AReleaseOverNothingLaysTheWheelDownAndTheNextPressIsTaken) {
  ASSERT_NO_FATAL_FAILURE(OpenWith(kBoltBoard));
  // Behind a close-up lie the shield of the close-ups and the room's backdrop.
  for (const char* behind : {"ZoomZones", "Backdrop"}) {
    // With these colliders on, the release over Far would still find something beneath the finger.
    // Switching them off makes it a release over nothing at all.
    for (const Ref<Collider>& collider : player.Require(behind)->GetAll<Collider>())
      collider->SetEnabled(false);
  }
  // There is no wait after the first drag: isHolding and isMoving must be cleared by the release
  // itself. If either hold remained, the second drag could not pick up the wheel and place it on
  // the screw.
  WALK(R"(drag Loose/Wheel to Gears/Far in 0.4
          expect field Gears PzCogGearController.isHolding false
          expect field Loose/Wheel PzCogGear.isMoving false
          drag Loose/Wheel to Gears/S1 in 0.4
          until free
          expect field Gears/S1/Wheel PzCogGear.isPlaced true)");
}

}  // namespace

}  // namespace tests
