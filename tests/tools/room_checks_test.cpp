/*
 * Tests the lint's checks between the parts of a room and between code and content. LintRoom
 * builds a room around a horse to see whether ids that are raised and heard agree, and whether the
 * sounds played are loaded. The later tests lint a single file whose component looks up children
 * by name, number or position. Where the exact list is compared, a second report would fail the
 * test as well.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "app/start.h"
#include "lab/lint.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/memory_files.h"

namespace tests {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

List<std::string> Lint(std::map<std::string, std::string> files) {
  Host host;
  host.Provide<ContentFiles, platform::MemoryFiles>().files = std::move(files);
  platform::ProvideHeadless(host);
  return lab::Lint(app::GameRegistry(), host);
}

// A real clip, since the lint decodes every sound; the tests run in the project's folder.
std::string Clip(const std::string& name) {
  // Reads in binary so that the sound's bytes stay as they are. A file that cannot be opened gives
  // an empty string here, and the fault then shows in the lint's reports.
  std::ostringstream bytes;
  bytes << std::ifstream("content/sounds/effects/" + name + ".ogg", std::ios::binary).rdbuf();
  return bytes.str();
}

// A room whose step raises "horse_rocked" at a tap on the horse, and whose horse has `records`.
// The room loads the sounds in `loaded`.
List<std::string> LintRoom(std::string_view records, std::string_view loaded = R"(["Klucz"])") {
  // Both clips are always among the files, so `loaded` alone decides what the room loads. The
  // doubled braces in the sound's file name become single ones after formatting, and with "Klucz"
  // in the list the name comes out as Klucz.ogg.
  return Lint({
      {"main.json", R"({"name": "Game", "components": [
          {"type": "FetchablesHolder"}, {"type": "LevelManager", "holders": "."},
          {"type": "LevelOrder", "levelManager": ".", "defaultLevels": "level.json"}]})"},
      {"level.json", R"({"type": "SingleLevel", "levelName": "Hall", "taskCollection": [
          {"tasks": {"conditions": {"interactableNames": "Horse", "reactionID": "horse_rocked"}}},
          {"reactionID": "Finish level"}]})"},
      {"hall.items.json", fmt::format(R"({{"labels": ["Hall"], "items": [
          {{"labels": "InteractableAssets", "name": "Horse", "components": [
            {{"type": "InteractableCollection", "interactableName": "Horse"}},
            {{"type": "ReactionObject", "reactionEvents": {}}}]}},
          {{"each": {}, "labels": "FXSounds", "file": "${{item}}.ogg"}}]}})",
                                      records, loaded)},
      {"Klucz.ogg", Clip("Klucz")},
      {"D5Zegarek.ogg", Clip("D5Zegarek")},
  });
}

// One wrong letter breaks both ends: the horse listens for an id that nobody raises, and the step
// raises one that nobody hears. Each report suggests the other's spelling. In the last room
// "creak" is raised by nothing but the argument of PlayHint, so the lint has to look into calls
// too.
TEST(RoomChecks, AReactionIdThatIsListenedForMustBeRaisedAndTheOtherWayRound) {
  EXPECT_THAT(LintRoom(R"({"reactionId": "horse_rocked"})"), ElementsAre());
  EXPECT_THAT(LintRoom(R"({"reactionId": "horse_rockd"})"),
              ElementsAre(HasSubstr("hall.items.json: /Horse:ReactionObject: listens for "
                                    "\"horse_rockd\", which nothing raises; did you mean "
                                    "\"horse_rocked\"?"),
                          HasSubstr("level.json: TaskCollection: raises \"horse_rocked\", which "
                                    "nothing listens for; did you mean \"horse_rockd\"?")));
  // A call that plays a record of the object itself raises its id too.
  EXPECT_THAT(LintRoom(R"([{"reactionId": "horse_rocked"}, {"reactionId": "creak"},
      {"reactionId": "horse_rocked", "reactionType": "Event",
       "multiEvent": {"call": "PlayHint", "args": ["creak", "Normal"]}}])"),
              ElementsAre());
}

TEST(RoomChecks, ASoundThatTheRoomPlaysMustBeAmongThoseThatItLoads) {
  // The record answers the step's own id, so the ids agree and the sound is the only thing that
  // can be wrong.
  const std::string_view plays =
      R"({"reactionId": "horse_rocked", "reactionType": "PlaySound", "soundItem": "Klucz"})";
  EXPECT_THAT(LintRoom(plays), ElementsAre());
  // Klucz.ogg exists as a file but the room loads only the other clip: being in the content is not
  // enough.
  EXPECT_THAT(LintRoom(plays, R"(["D5Zegarek"])"),
              ElementsAre(HasSubstr("hall.items.json: /Horse:ReactionObject: plays \"Klucz\", "
                                    "which the room does not load")));
  // A record of another kind keeps a sound that it does not play.
  EXPECT_THAT(LintRoom(R"({"reactionId": "horse_rocked", "soundItem": "Klucz"})", "[]"),
              ElementsAre());
}

TEST(ContentExpectations, ABoardMustHoldTheNamesAndChildrenThatItsControllerLooksUp) {
  // The knob sits two levels below the controller, inside Dial, so the name is searched for in the
  // whole tree beneath and not just among the direct children.
  const auto board = [](std::string_view knob) {
    return Lint({{"board.json", fmt::format(R"({{"name": "Safe",
        "components": [{{"type": "Cell_D_5_SafeController"}}],
        "children": [{{"name": "Dial", "children": [{{"name": "{}"}}]}}]}})",
                                            knob)}});
  };
  EXPECT_THAT(board("D.5.AB.ZZ3-Safe-Knob"), ElementsAre());
  // The suggestion runs from the name that the code needs to the closest one that the content has.
  EXPECT_THAT(board("D.5.AB.ZZ3-Safe-Knb"),
              ElementsAre("board.json: /Safe:Cell_D_5_SafeController: needs a node "
                          "\"D.5.AB.ZZ3-Safe-Knob\" below it; did you mean "
                          "\"D.5.AB.ZZ3-Safe-Knb\"?"));

  const auto opener = [](std::string_view children) {
    return Lint({{"zone.json", fmt::format(R"({{"name": "Drawer",
        "components": [{{"type": "ZoomZoneClickObject"}}], "children": {}}})",
                                           children)}});
  };
  // This bare drawer may have other mistakes, so only reports of something it "needs" are ruled
  // out.
  EXPECT_THAT(opener(R"([{"name": "Origin"}])"), Not(Contains(HasSubstr("needs"))));
  EXPECT_THAT(opener("[]"), Contains(HasSubstr("zone.json: /Drawer:ZoomZoneClickObject: needs 1 "
                                               "child, and has 0")));
}

// Positions count from 0: Backdrop is 0, Bar 1 and Gear 2. Swapping the last two leaves every name
// present, yet position 1 then holds Gear, which is reported.
TEST(ContentExpectations, ChildrenThatCodeTakesByIndexMustStandInTheirOrder) {
  const auto panel = [](std::string_view first, std::string_view second) {
    return Lint({{"loading.json", fmt::format(R"({{"name": "Panel",
        "components": [{{"type": "LoadingPanel", "loadingObject": "Cover"}}],
        "children": [{{"name": "Cover", "children": [
          {{"name": "Backdrop"}}, {{"name": "{}"}}, {{"name": "{}"}}]}}]}})",
                                              first, second)}});
  };
  // The children are counted in Cover, the node that loadingObject names, and not in the panel
  // itself.
  EXPECT_THAT(panel("Bar", "Gear"), Not(Contains(HasSubstr("needs"))));
  EXPECT_THAT(panel("Gear", "Bar"),
              Contains("loading.json: /Panel:LoadingPanel: needs \"Bar\" as child 1 in "
                       "/Panel/Cover, and has \"Gear\""));
}

}  // namespace
}  // namespace tests
