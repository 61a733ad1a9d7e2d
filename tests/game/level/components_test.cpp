/*
 * Builds small nodes from JSON inside a running room and drives their components by name, as
 * content does. Steps go through WALK scripts, and results are read from node positions, colours
 * and colliders or from the history of raised reactions. Timing carries much of the meaning: many
 * waits end just before or just after a moment when something is due, so changing a duration in
 * the JSON means changing the waits with it. Nodes built here join a room that is already loaded,
 * so some tests first have to call the method that registers them.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/sprite.h"
#include "game/level/actions/action_to_perform.h"
#include "game/level/animation/custom_animation_object.h"
#include "game/level/animation/skeleton_playback.h"
#include "game/level/kit/pz_scene_calls.h"
#include "game/level/reactions/reaction_object.h"
#include "game/level/zoom/zoom_zone_controller.h"
#include "support/game_test.h"

namespace tests {
namespace {

using namespace game::level;

// The components that content wires together, inside a running room.
class ComponentsTest : public GameTest {
 protected:
  void SetUp() override { WALK("mount tests/fixtures/objects\n level Level_Sampler\n forget"); }

  // The exchange empties the history, so a second call in the same test returns only what was
  // raised since the first.
  std::string TakeReactions() { return Join(std::exchange(player.history["reaction"], {}), " "); }
};

TEST_F(ComponentsTest, EachAnimationOfAChainGetsItsOwnEnd) {
  const auto node = Build(R"({ "name": "Chain", "active": false, "components": [
    { "type": "CustomAnimationObject", "animations": [
      { "reactionId": "go", "timeLength": 0.5, "fadeType": "FadeIn", "spriteRenderer": "First",
        "translateType": "TranslateOut", "translateOffset": [2, 0],
        "playAnimationAfter": true, "animationAfterIndex": 1 },
      { "timeLength": 0.5, "spriteRenderer": "Second", "rotationType": "RotateOut",
        "offsetRotation": [0, 0, 90], "playAnimationAfter": true, "animationAfterIndex": 2 },
      { "timeLength": 0.2, "fadeType": "FadeOut", "spriteRenderer": "First", "enableEvents": true,
        "listOfEventsInTime": { "delay": 1, "eventToFire": { "call": "SetActive", "with": false } } }] }],
    "children": [{ "each": ["First", "Second"], "name": "$item", "components": ["Sprite"] }] })");
  // The node is built inactive, so the call also has to wake it. At 0.7 seconds the first
  // animation has ended and the second is under way: the move is complete at 2, and both sprites
  // are opaque because no fade out has started.
  WALK("call Chain PlayCustomAnimation go\n wait 0.7");
  EXPECT_EQ(node->Position().x, 2);
  EXPECT_EQ(node->Child(0)->Get<Sprite>()->color.a, 1);
  EXPECT_EQ(node->Child(1)->Get<Sprite>()->color.a, 1);
  // At 1.5 seconds all three animations are over (0.5 + 0.5 + 0.2 = 1.2), but the last one's event
  // still has its delay of 1 to run, so the node is active a little longer.
  WALK("wait 0.8\n expect active Chain");
  EXPECT_EQ(node->LocalAngle(), 90);
  EXPECT_EQ(node->Child(0)->Get<Sprite>()->color.a, 0);
  WALK("until not active Chain");
}

TEST_F(ComponentsTest, ALaterAnimationTakesOverFromAnEarlierOnesEnd) {
  const auto node = Build(R"({ "name": "Chain", "components": ["Sprite",
    { "type": "CustomAnimationObject", "animations": [
      { "reactionId": "go", "timeLength": 0.2, "fadeType": "FadeOut", "spriteRenderer": ".",
        "translateType": "TranslateOut", "translateOffset": [2, 0] },
      { "reactionId": "back", "timeLength": 0.05, "fadeType": "FadeIn", "spriteRenderer": ".",
        "translateType": "TranslateOut", "translateOffset": [0, 1] }] }] })");
  // Both start in the same instant and share the node and the sprite. The first would end later,
  // at 0.2 seconds, with x at 2 and alpha 0; the result (0, 1, 0) and alpha 1 shows that it no
  // longer writes anything once the second has begun.
  WALK("call Chain PlayCustomAnimation go\n call Chain PlayCustomAnimation back\n wait 1");
  EXPECT_EQ(node->Position(), Vec3(0, 1, 0));
  EXPECT_EQ(node->Get<Sprite>()->color.a, 1);
}

TEST_F(ComponentsTest, ALoopShorterThanAFrameKeepsRunning) {
  const auto node = Build(R"({ "name": "Loop", "components": [{ "type": "CustomAnimationObject",
    "animations": { "reactionId": "go", "timeLength": 0.01, "playAnimationAfter": true,
                    "rotationType": "RotateOut", "offsetRotation": [0, 0, 1] } }] })");
  // The animation follows itself and is shorter than a frame. It must give way to the next frame
  // after each turn, or the loop would never return. The call makes one turn of 1 degree and the
  // ten frames one each, which gives 11.
  WALK("call Loop PlayCustomAnimation go\n frames 10");
  EXPECT_EQ(node->LocalAngle(), 11);
}

TEST_F(ComponentsTest, ASkeletonFadesAndItsHiddenSlotsComeBack) {
  const auto node = Build(R"({ "name": "Figure", "components": [
    { "type": "Skeleton", "data": { "bones": { "arm": {} }, "slots": { "arm": "items/knife.svg" },
                                    "animations": { "Wave": { "arm:angle": [[0, 0], [3, 90]] } } } },
    { "type": "CustomSpineActions", "editParts": "arm" }] })");
  Skeleton& figure = *node->Get<Skeleton>();
  // A permanent disable outranks EnableSlot, so the attachment stays away until the call made for
  // permanent ones lifts it. The frames let the skeleton apply the change before it is read.
  WALK("frames 1\n call Figure DisablePermanently arm\n call Figure EnableSlot arm\n frames 1");
  EXPECT_EQ(figure.AttachmentIn("arm"), nullptr);
  WALK("call Figure EnableSlotThatWasPermanentlyDisabled arm\n call Figure EnableAll\n frames 1");
  EXPECT_NE(figure.AttachmentIn("arm"), nullptr);
  EXPECT_EQ(figure.Slot("arm").color.a, 1);

  // The values are positional, so they depend on the order of the struct's fields. The pose is
  // applied at once: without a frame in between, the arm stands at 45, halfway between Wave's keys
  // 0 and 90, and alpha is at its starting 0.25.
  PlayCustomSpineAnimation(figure, {true, 0.25f, 1, 45, true, false, false, "Wave", ""});
  EXPECT_FLOAT_EQ(figure.FindBone("arm")->angle, 45);
  EXPECT_EQ(figure.color.a, 0.25f);
  player.Frames(3);
  EXPECT_EQ(figure.color.a, 1);
  // The two waits bracket the end: the figure is still there after 0.9 seconds and has switched
  // itself off by 1.1.
  WALK("wait 0.9\n expect active Figure\n wait 0.2\n expect not active Figure");

  // An unknown animation yields a length of 2 with an error, so callers that wait for it still get
  // a usable time.
  EXPECT_EQ(AnimationLenght(figure, "Jump"), 2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Greska")));
}

TEST_F(ComponentsTest, OnlyTheShapeOnShowOfAMorphCanBeTapped) {
  Build(R"({ "name": "Pair", "children": [
    { "name": "Frog", "position": [0, 4], "components": ["Sprite", { "type": "BoxCollider", "size": 1 },
      { "type": "Morph", "morphType": "objects", "morphingObject": "../Prince", "morphDuration": 1,
        "onClickEvent": { "reactionId": "kissed" } }] },
    { "name": "Prince", "components": ["Sprite", "BoxCollider"] }] })");
  // After 1.4 seconds the one-second morph has brought up Prince, so a tap on Frog must do
  // nothing. Switching Frog off and on starts again with Frog on show: now the tap counts and
  // Prince's collider is off. Destroying the morph has to leave Frog tappable.
  WALK(R"(wait 1.4
          tap Frog
          expect not reaction kissed
          expect field Prince BoxCollider.enabled true
          call Frog SetActive false
          call Frog SetActive true
          tap Frog
          expect reaction kissed
          expect field Prince BoxCollider.enabled false
          wait 2.4
          call Frog DestroyMorph
          wait 2
          expect field Frog BoxCollider.enabled true)");
}

TEST_F(ComponentsTest, ACounterRunsItsListsInOrderAndFinishesItsMinigame) {
  Build(R"({ "name": "Count", "components": ["InteractableCollection", "MinigameObject",
    { "type": "PzCounter", "counter": { "startingCounterValue": 2,
      "OnCounterDecrese": { "reactionId": "down" }, "OnCounterIncrese": { "reactionId": "up" },
      "OnCounterComplete": [{ "reactionId": "late", "delayTime": 0.5 }, { "reactionId": "done" }],
      "OnSpecificValue": [{ "value": 2, "eventToInvoke": { "reactionId": "two" } },
                          { "value": 0, "eventToInvoke": { "reactionId": "zero" } },
                          { "value": 0, "eventToInvoke": { "reactionId": "never" } }] } }] })");
  // The start raises "two" for the value 2. The increase raises it again without an "up", and
  // setting 0 directly raises "zero" but neither "done" nor the end of the minigame, which is
  // still active below.
  WALK("frames 1\n call Count IncreseCounter\n call Count SetCounterToSpecificValue 0");
  EXPECT_EQ(TakeReactions(), "two two zero");
  WALK(R"(expect field Count MinigameObject.isActive true
          call Count IncreseCounter
          call Count DecreseCounter
          call Count DecreseCounter
          wait 0.6
          expect field Count MinigameObject.isActive false)");
  // "late" stands first in its list but comes last, because its delay of 0.5 does not hold up the
  // entries after it. Of the two entries for 0 only the first is used, so "never" does not appear.
  // Two decreases leave a single "down".
  EXPECT_EQ(TakeReactions(), "up down done zero late");
}

TEST_F(ComponentsTest, ADetectorKeepsOnePartnerAndReportsItsOwnDeparture) {
  Build(R"({ "name": "Yard", "position": [50, 50], "children": [
    { "name": "Plate", "components": ["Body", { "type": "BoxCollider", "isTrigger": true },
      { "type": "PzCollisionDetection", "specificInteractions": true, "invokeInstantIfObjectDissabled": true,
        "collisionEnterEvents": { "reactionId": "enter" },
        "collisionExitEvents": { "specificObjects": ["Stone1", "Stone2"], "reactionId": "exit",
          "collisionEvent": { "target": "..", "call": "Turn", "with": 90 } } }] },
    { "repeat": 2, "step": [5, 0], "name": "Stone${number}", "components": ["BoxCollider"] }] })");
  // Stone1 lies on the plate from the start and becomes its partner. Stone2 arriving or vanishing
  // therefore raises nothing and the yard stays at 0. Only when the plate itself is switched off
  // does the exit event turn the yard to 90.
  WALK(R"(frames 2
          call Stone2 SetLocalPosition [0,0,0]
          frames 2
          call Stone2 SetActive false
          expect field Yard Node.angle 0
          call Plate SetActive false
          expect field Yard Node.angle 90)");
  // That exit runs its collision event but not its reaction, so "exit" is missing here.
  EXPECT_EQ(TakeReactions(), "enter");
}

TEST_F(ComponentsTest, ARandomActionRepeatsOnlyWhenItHasNoChoice) {
  // The repeat gives each die as many actions as its index: Of0 has none, Of1 only r0, Of2 both r0
  // and r1.
  Build(R"({ "name": "Dice", "children": [{ "repeat": 3, "name": "Of${index}", "components": [
    { "type": "PzRandomAction", "actions": [
      { "repeat": "$index", "events": { "reactionId": "r${index}" } }] }] }] })");
  // Of0 must cope with an empty list and raise nothing. Of1 has to repeat r0, since a rule against
  // repeats would leave it with no choice.
  for (const char* name : {"Of0", "Of1", "Of1"}) player.Require(name)->Send("RandomAction");
  EXPECT_EQ(TakeReactions(), "r0 r0");
  for (int i = 0; i < 4; ++i) player.Require("Of2")->Send("RandomAction");
  // With two actions and no repeats the outcomes must alternate, so only the starting one is left
  // to chance.
  EXPECT_THAT(TakeReactions(), testing::AnyOf("r0 r1 r0 r1", "r1 r0 r1 r0"));
}

TEST_F(ComponentsTest, ASpriteButtonForgetsAPressThatLeavesIt) {
  const auto node = Build(R"({ "name": "Bell", "position": [0, 4], "components": ["Sprite",
    { "type": "BoxCollider", "size": 1 },
    { "type": "PzSpriteButton", "pressedSpriteColor": "#000000", "useAdditive": true }] })");
  WALK("press Bell");
  EXPECT_EQ(node->Get<Sprite>()->color, Color::Black());
  // The pointer goes 3 units aside from a collider of size 1 before it is released. The tint and
  // the additive copy both have to be undone, or the button would go on looking pressed.
  WALK("move (3, 4)\n release");
  EXPECT_EQ(node->Get<Sprite>()->color, Color::White());
  WALK("expect field Bell_additive Sprite.enabled false");
}

TEST_F(ComponentsTest, AMessageNeedsAReceiverOnlyWhereThereIsANode) {
  ActionToPerform action;
  action.type = ActionToPerform::ActionToPerformTypes::SendMessage;
  // The three cases are no such node, a node that does not understand the message, and one that
  // does. Only the second may report an error; the third raises vase_moved.
  for (const SendMessageToPerform& message : {SendMessageToPerform{"Nobody", "Dance"},
                                              {"Vase", "Dance"},
                                              {"Vase", "InteractableClicked"}}) {
    action.messageToPerform = message;
    action.PerformAction();
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Vase has no receiver")));
  WALK("expect reaction vase_moved");
}

TEST_F(ComponentsTest, AFarLayerFollowsAShareOfTheCamerasMoveAndZoom) {
  const auto layer = Build(R"({ "name": "Far", "components": ["ParallaxLayer"] })");
  // One frame runs before the camera changes and one after, so the layer has a view to compare
  // with and time to follow. It goes to 0.48 while the camera goes to 2.
  WALK(R"(frames 1
          call MainCamera SetCameraOrtographicSize 4.65
          call MainCamera SetCameraPosition [2,1,-35]
          frames 1)");
  EXPECT_FLOAT_EQ(layer->LocalScale().x, 0.95f);
  EXPECT_NEAR(layer->Position().x, 0.48f, 1e-5f);
}

TEST_F(ComponentsTest, ACloseUpThatLeadsBackToItselfIsMappedOnce) {
  // The box opens from inside the cupboard, so a copy of the cupboard in the box's content closes
  // a circle. A walk that did not remember visited zones would never end, and the copy must not
  // change the box's parent.
  player.Require("Cupboard")->Clone(player.Require("BoxZone/Content"));
  ZoomZoneController::instance->GetZoomZoneTree();
  EXPECT_EQ(ZoomZoneController::instance->GetParentName("Box"), "Cupboard");
  EXPECT_EQ(ZoomZoneController::instance->GetParentName("Vase"), "default");
}

TEST_F(ComponentsTest, ReactionsDriveEachKindOfAnimationAndKnowHowLongItPlays) {
  const auto node = Build(R"({ "name": "Figure", "components": [
    { "type": "Animator", "controller": { "parameters": { "Bow": "trigger", "lit": false, "pose": 0 },
        "states": { "Idle": {}, "Bowing": {} }, "transitions": ["* -> Bowing if Bow"] } },
    { "type": "CustomAnimationObject", "animations": { "reactionId": "slide", "timeLength": 0.25,
        "translateType": "TranslateOut", "translateOffset": [2, 0] } },
    { "type": "Skeleton", "data": { "bones": { "arm": {} },
                                    "animations": { "Wave": { "arm:angle": [[0, 0], [3, 90]] } } } },
    { "type": "ReactionObject", "reactionEvents": [
      { "use": "common/react.json:trigger", "with": { "on": "bow", "name": "Bow" } },
      { "reactionId": "bow", "reactionType": "Animation", "parameterType": "Bool", "parameterName": "lit" },
      { "reactionId": "bow", "reactionType": "Animation", "parameterType": "Integer",
        "parameterName": "pose", "parameterValue": "3" },
      { "use": "common/react.json:animate", "with": { "on": "slide", "delay": 0.25 } },
      { "reactionId": "wave", "reactionType": "SpineAnimation", "timeScale": 6,
        "playRandomAnimations": true, "randomAnimationNames": ["Wave"],
        "playRandomSpineSound": true, "randomSpineSounds": ["CollectSound"] }] }] })");
  const Animator& animator = *node->Get<Animator>();
  const ReactionObject& reactions = *node->Get<ReactionObject>();
  // The node was built after the room had loaded, so its reactions have to be registered before
  // they can be invoked. The wait of 0.8 seconds outlasts the longest of the movements, which take
  // 0.5.
  WALK(R"(call Figure InitializeListeners
          call Reactions InvokeReaction bow
          call Reactions InvokeReaction slide
          call Reactions InvokeReaction wave
          wait 0.8
          expect sound CollectSound)");
  EXPECT_EQ(animator.StateName(), "Bowing");
  EXPECT_TRUE(animator.GetBool("lit"));
  EXPECT_EQ(animator.GetInteger("pose"), 3);
  EXPECT_EQ(node->Position().x, 2);
  EXPECT_FLOAT_EQ(node->Get<Skeleton>()->FindBone("arm")->angle, 90);
  // The Bool reaction carries no value, so it flips the parameter: the first "bow" made it true
  // and this one makes it false.
  WALK("call Reactions InvokeReaction bow\n frames 2");
  EXPECT_FALSE(animator.GetBool("lit"));

  EXPECT_EQ(reactions.CalculateDelay("bow"), 2);
  // The delay counts towards the total: 0.25 before the slide plus 0.25 of movement. For "wave", 3
  // seconds at time scale 6 also give 0.5.
  EXPECT_EQ(reactions.CalculateDelay("slide"), 0.5f);
  EXPECT_EQ(reactions.CalculateDelay("wave"), 0.5f);
}

TEST_F(ComponentsTest, ReactionsHoldAndCloseCloseUpsAndStopASound) {
  Build(R"({ "name": "Script", "components": [{ "type": "ReactionObject", "reactionEvents": [
    { "reactionId": "hold", "reactionType": "BlockCloseZoomZone", "blockClickFor": 1 },
    { "reactionId": "hold", "reactionType": "PlaySound", "soundItem": "CollectSound", "loopSound": true },
    { "reactionId": "leave", "reactionType": "StopSound", "soundItem": "CollectSound" },
    { "use": "common/react.json:close_zone", "with": { "on": "leave", "all": true, "forGood": true } }] }] })");
  // The "back" falls within the one-second block and is dropped, not postponed: two seconds later
  // the box is still open. "leave" then closes both nested zones down to the default one, and the
  // cupboard cannot be opened again. The sound is looped so that it is still playing when it is
  // told to stop.
  WALK(R"(call Script InitializeListeners
          tap Cupboard
          until zone Cupboard
          tap Box
          until zone Box
          call Reactions InvokeReaction hold
          frames 2
          back
          wait 2
          expect zone Box
          expect hearing CollectSound
          call Reactions InvokeReaction leave
          until zone default
          expect not hearing CollectSound
          expect field CupboardZone ZoomZoneClickObject.isActive false)");
}

TEST_F(ComponentsTest, ASimulatorRaisesItsReactionsInARound) {
  Build(R"({ "name": "Idler", "components": [{ "type": "CustomReaction", "reactionID": "woke" },
    { "type": "ReactionSimulator", "sessions": [
      { "each": ["tick", "tock"], "reactionId": "$item", "minPause": 0.5, "maxPause": 0.5 }] }] })");
  // Equal limits make the pause exactly 0.5, so 1.4 seconds hold three reactions; a fourth would
  // need 1.5. Nothing is raised while the node is off, and switching it on raises "woke" once
  // more.
  WALK("wait 1.4\n call Idler SetActive false\n wait 1\n call Idler SetActive true\n frames 1");
  EXPECT_EQ(TakeReactions(), "woke tick tock tick woke");
}

TEST_F(ComponentsTest, ADragMovesTheCameraUpToItsLimitAndALayerFollowsByItsShare) {
  Build(R"({ "name": "Stage", "children": [
    { "name": "Dolly" },
    { "name": "Hills", "components": [
      { "type": "ParallaxMove", "cameraTransform": "../Dolly", "speedCoefficient": 0.5 }] },
    { "name": "Grip", "position": [0, 4, -2], "components": ["InteractableCollection", "BoxCollider",
      { "type": "ParallaxCameraObject", "cameraTransform": "../Dolly", "limitLeft": -1, "limitRight": 2 }] }] })");
  // The camera moves against the drag: one unit to the left takes it to 1. Five more would make 6,
  // but the right limit holds it at 2, and the hills follow at half of that.
  WALK(R"(call Grip GetInteractables
          drag (0, 4) to (-1, 4)
          expect field Dolly Node.position [1,0,0]
          drag (0, 4) to (-5, 4)
          expect field Dolly Node.position [2,0,0]
          expect field Hills Node.position [1,0,0])");
}

TEST_F(ComponentsTest, HelpersMoveANodeSwitchCollidersAndFillAndEmptyTheBar) {
  Build(R"({ "name": "Glue", "components": ["PzHelper", "PzGroupColliderStateControl",
      { "type": "PzSetPosition", "copyPositionFrom": "Peg" },
      { "type": "PzOnEnable", "onEnableEvent": [{ "reactionId": "ready" }] }],
    "children": [{ "name": "Near", "components": ["BoxCollider"],
                   "children": [{ "name": "Deep", "components": ["BoxCollider"] }] }] })");
  // The name contains a closing bracket followed by a quote, which would end a plain raw string,
  // hence the json delimiter. "Peg" still has to find this node despite the suffix.
  Build(R"json({ "name": "Peg(Clone)", "position": [3, 1] })json");
  // The group switch reaches direct children only: Near loses its collider while Deep, one level
  // further down, keeps it.
  WALK(R"(expect reaction ready
          call Glue SetNewPosition
          expect field Glue Node.position [3,1,0]
          call Glue ColliderGroupState false
          expect field Near BoxCollider.enabled false
          expect field Deep BoxCollider.enabled true)");
  const auto coin = player.Require("coin");
  const auto helper = player.Require("Glue")->Get<PzHelper>();
  helper->AddToAssetbar(coin->Get<InteractableObject>());
  // Adding may take some frames to show, so the script waits for it, whereas the removal is
  // checked at once.
  WALK("until holding coin");
  helper->RemoveFromAssetbar(coin);
  WALK("expect not holding coin");
}

}  // namespace
}  // namespace tests
