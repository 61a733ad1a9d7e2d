/*
 * Checks skeletons loaded from a small two-bone arm: their bounds, layered animation tracks,
 * stillness, automatic start and error messages. The fixture writes the pictures and data before a
 * test makes its skeleton, and tests then step time and read bones, slots or bounds. Pictures map
 * 100 pixels to a unit, which gives the expected sizes.
 */
#include "engine/animation/skeleton.h"

#include "support/engine_test.h"

namespace tests {
namespace {

class Skeletons : public EngineTest {
 protected:
  Skeletons() {
    Write("limb.svg", R"(<svg width="200" height="20" data-pivot="0 0.5"></svg>)");
    Write("dot.svg", R"(<svg width="20" height="20"></svg>)");
    // Both limbs are 2 long and pivot at their left end, and each bone starts 2 from its neighbour
    // or 1 from the root. Stretched out, the arm spans x = 1 to 5, with the open hand at its tip.
    Write("arm.json", R"({"type": "SkeletonData",
        "bones": {"upper": {"position": [1, 0]}, "lower": {"parent": "upper", "position": [2, 0]}},
        "slots": {"upper": "limb.svg", "lower": "limb.svg",
                  "hand": {"bone": "lower", "attachments": {
                      "open": {"image": "dot.svg", "position": [2, 0]},
                      "shut": {"image": "dot.svg", "angle": 30}}}},
        "skins": {"stump": {"lower": {"lower": "dot.svg"}}},
        "animations": {"Raise": {"upper:angle": [[0, 0], [1, 90]],
                                 "hand:attachment": [[0, "open"], [0.5, "shut"]]},
                       "Bend": {"lower:angle": [[0, 0], [2, -90]]},
                       "Hold": {"upper:angle": 10},
                       "Pose": {"upper:angle": [[0, 20], [1, 20]], "hand:attachment": "shut"}}})");
  }

  // Both texts are pasted in front of other JSON entries, so when given they must end in a comma.
  Ref<Skeleton> Make(std::string_view fields = "", std::string_view others = "") {
    return Build(
               fmt::format(R"({{"components": [{}{{"type": "Skeleton", {} "data": "arm.json"}}]}})",
                           others, fields))
        ->Get<Skeleton>();
  }
};

TEST_F(Skeletons, BonesCarryTheirChildrenAndSkinsSwapPictures) {
  const Ref<Skeleton> arm = Make(R"("animationName": "Raise", "timeScale": 2,)");
  // The tip is at 5, and the hand's dot, 0.2 wide, adds half its width.
  EXPECT_NEAR(arm->LocalBounds().max.x, 5.1f, 1e-4f);
  // At double speed this is 1.2 seconds in, past the last key, so the arm stands upright with its
  // end at 1 + 3, less the root's sideways offset: y = 2 + 2.
  Wait(0.6f);
  EXPECT_NEAR(arm->LocalBounds().max.y, 4, 1e-4f);
  EXPECT_EQ(arm->AttachmentIn("hand")->angle, 30);
  arm->skin = "stump";
  // The skin puts a dot in place of the lower limb, so the top falls from 4 to just above the
  // lower bone's start at y = 2.
  EXPECT_LT(arm->LocalBounds().max.y, 2.2f);
}

TEST_F(Skeletons, PicturesKeepTheirPixelSizeOnACanvas) {
  EXPECT_NEAR(Make("", R"("Canvas",)")->LocalBounds().max.x, 510, 0.01f);
}

TEST_F(Skeletons, TracksLayerLoopAndUndoTheirChangesWhenReplaced) {
  const Ref<Skeleton> arm = Make();
  // Starts half a second in, where the turn from 0 to 90 has reached 45.
  arm->SetAnimation(0, "Raise", false, 0.5f);
  arm->SetAnimation(1, "Bend", true);
  arm->ApplyTracks();
  EXPECT_EQ(arm->FindBone("upper")->angle, 45);
  Wait(3);
  EXPECT_EQ(arm->FindBone("upper")->angle, 90);
  // Bend loops every 2 seconds, so after 3 it is 1 second into its second round and halfway to
  // -90.
  EXPECT_NEAR(arm->FindBone("lower")->angle, -45, 0.01f);

  arm->SetAnimation(2, "Hold", false);
  Frames(1);
  // The higher track wins for the bone it moves, while the hand still follows Raise below it.
  EXPECT_EQ(arm->FindBone("upper")->angle, 10);
  EXPECT_EQ(arm->Slot("hand").attachment, "shut");

  // Set by hand and not by a track, so clearing the tracks must leave it alone.
  arm->Slot("lower").attachment = "";
  arm->ClearTracks();
  Frames(1);
  EXPECT_EQ(arm->FindBone("upper")->angle, 0);
  EXPECT_EQ(arm->Slot("hand").attachment, "open");
  EXPECT_EQ(arm->AttachmentIn("lower"), nullptr);
}

// So that a room whose skeleton loops one pose can rest.
TEST_F(Skeletons, AreStillOnceTheyHaveShownTheirLastMomentOrTheOnePoseThatTheyHold) {
  const std::tuple<std::string, bool, bool> cases[] = {
      // animation, looping, still after a while
      {"Pose", true, true},
      {"Bend", true, false},
      {"Raise", false, true},
  };
  for (const auto& [animation, looping, still] : cases) {
    const Ref<Skeleton> arm = Make();
    arm->SetAnimation(0, animation, looping);
    EXPECT_FALSE(arm->IsStill()) << animation << ": before its first moment";
    Wait(3);
    EXPECT_EQ(arm->IsStill(), still) << animation;
    arm->node->DestroyNow();
  }
}

TEST_F(Skeletons, WhatItWasToldWhileOffIsNotOverriddenByAutoPlay) {
  const Ref<Node> node = Build(R"({"active": false, "components": [
      {"type": "Skeleton", "data": "arm.json", "animationName": "Raise"}]})");
  // Activation would otherwise put Raise on this same track.
  node->Get<Skeleton>()->SetAnimation(0, "Bend", false);
  node->SetActive(true);
  EXPECT_EQ(node->Get<Skeleton>()->AnimationOn(0), "Bend");
}

TEST_F(Skeletons, MistakesAreNamed) {
  Write("arm.json", R"({"bones": {"hand": {"parent": "arm"}, "arm": {}},
      "slots": {"hand": "dot.svg", "ring": {"bone": "hnad"}}, "skins": {"red": {"foot": {}}},
      "animations": {"Wave": {"leg:angle": 1, "arm:angel": 1, "hand:attachment": [[0, "fist"]]}}})");
  Make(R"("animationName": "Wav",)");
  // One load reports all seven mistakes, in the order of the data, with the unknown starting
  // animation last. A mistake must therefore not end the reading.
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre(HasSubstr("must come before"), HasSubstr(R"(no bone "hnad")"),
                  HasSubstr(R"(no slot "foot")"), HasSubstr(R"(no bone "leg")"),
                  HasSubstr(R"(did you mean "angle"?)"), HasSubstr(R"(no attachment "fist")"),
                  HasSubstr(R"(no animation "Wav")")));
}

}  // namespace
}  // namespace tests
