/*
 * Lays out canvases from JSON and works them with simulated touches, checking positions in canvas
 * pixels and the names of clicked buttons. Show has to run first: it sets the screen, the camera
 * and the canvas that the other helpers read. Touches go through Send, which hands the event to
 * the input and steps a frame, so their effect can be checked right after. Scrolling builds on the
 * same helpers with a list and its bar.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

namespace tests {
namespace {

// Compares x and y only, so a Vec3 position can be given as well; 0.05 leaves room for rounding
// between world and canvas.
MATCHER_P2(IsAt, x, y, "") { return Distance(Vec2(arg), Vec2(x, y)) < 0.05f; }

// A canvas whose reference pixels are the screen's, with (0, 0) in the middle.
class Canvases : public EngineTest {
 protected:
  // The frame at the end does the first layout; sizes and positions are meaningful only after it.
  void Show(const std::string& children) {
    world->screen.size = {1920, 1080};
    camera = Build(R"({"tag": "MainCamera", "position": [0, 0, -35], "components": ["Camera"]})")
                 ->Get<Camera>();
    canvas = Build(R"({"components": ["Canvas"], "children": [)" + children + "]}");
    Frames(1);
  }

  Ref<Node> Find(const std::string& name) const { return canvas->Find("@" + name); }
  template <class T>
  Ref<T> Get(const std::string& name) const {
    return Find(name)->Get<T>();
  }
  // Goes from the world back into the canvas, so the result is in reference pixels however the
  // camera is placed or zoomed.
  Vec2 CentreOf(const std::string& name) const {
    return canvas->ToLocal(WithZ(Get<Box>(name)->WorldRect().Centre(), 0));
  }

  void Press(Vec2 point) { Send(&Input::Press, point); }
  void Move(Vec2 point) { Send(&Input::Move, point); }
  // A release away from where the finger last was moves it there first, in a frame of its own.
  void Release(Vec2 point) {
    Send(&Input::Release, point);
    if (world->input.IsPointerDown()) Frames(1);
  }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }
  // Ends at rest, so that nothing is flung.
  void Drag(Vec2 from, Vec2 to) {
    Press(from);
    Move(from + Normalized(to - from) * 30.0f);
    Move(to);
    Frames(30);
    Release(to);
  }

  // Hooks up the buttons that exist at this moment, so it must come after Show. Each handler keeps
  // its own copy of the reference.
  void RecordClicks() {
    for (const auto& button : canvas->GetAllBelow<Button>()) {
      button->onClick.Add(button.Get(), [this, button] { clicks.Add(button->node->name); });
    }
  }
  // Empties the record as it reads it, so each check sees only the clicks since the last one.
  List<std::string> TakeClicks() { return std::exchange(clicks, {}); }

  Ref<Camera> camera;
  Ref<Node> canvas;

 private:
  // Input counts from a corner of the screen and the tests from its middle, hence the half screen
  // added. This matches canvas pixels as long as the screen has its size from Show.
  void Send(void (Input::*event)(int, Vec2), Vec2 point) {
    (world->input.*event)(0, point + Vec2(world->screen.size) / 2.0f);
    Frames(1);
  }

  List<std::string> clicks;
};

// Corner sits at 960 - 20 - 50 = 890 and 540 - 20 - 50 = 470. Bar has margins of 10 left and 30
// right, which moves its centre to -10. The inactive box is laid out too.
TEST_F(Canvases, KeepBoxesOnTheirAnchorsAsTheScreenAndTheCameraChange) {
  Show(R"(
    {"name": "Corner", "components": [{"type": "Box", "anchor": "TopRight", "size": 100, "margins": 20}]},
    {"name": "Bar", "components": [{"type": "Box", "anchor": "StretchBottom", "size": 80, "margins": [10, 0, 30, 0]}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Box", "anchor": "Left", "size": 0}]})");
  EXPECT_THAT(CentreOf("Corner"), IsAt(890, 470));
  EXPECT_THAT(CentreOf("Bar"), IsAt(-10, -500));
  EXPECT_THAT(CentreOf("Hidden"), IsAt(-960, 0));

  // The canvas keeps its height of 1080 and becomes 1440 wide, so Bar measures 1440 - 40 = 1400. A
  // camera size of 3 shows 6 units for 1080 pixels, 180 to the unit. The node of Corner stands at
  // the box's own corner, (700, 520), and not at its centre.
  world->screen.size = {960, 720};
  camera->size = 3;
  camera->node->SetPositionXY({7, 1});
  Frames(1);
  EXPECT_THAT(Get<Box>("Bar")->Size(), IsAt(1400, 80));
  EXPECT_THAT(CentreOf("Corner"), IsAt(650, 470));
  EXPECT_THAT(Find("Corner")->Position(), IsAt(7 + 700 / 180.0f, 1 + 520 / 180.0f));

  // With match at 0 the width is kept instead: 1920 - 40 = 1880.
  canvas->Get<Canvas>()->match = 0;
  Frames(1);
  EXPECT_THAT(Get<Box>("Bar")->Size(), IsAt(1880, 80));
}

TEST_F(Canvases, LetABoxBeMovedClonedAndReparentedByItsNode) {
  Show(R"(
    {"name": "Coin", "components": [{"type": "Box", "anchor": "Right", "size": 0, "offset": [-60, 0]}]},
    {"name": "Purse", "components": [{"type": "Box", "size": 200, "offset": [0, 300]}]})");
  // Moving the node rewrites the box's offset: 800 is 160 short of the right edge at 960. When
  // that edge comes in to 720, the coin follows to 560, and so does the copy made before.
  Find("Coin")->SetLocalPosition({800, 50, 0});
  Find("Coin")->Clone(canvas)->name = "Copy";
  world->screen.size = {1440, 1080};
  Frames(1);
  EXPECT_THAT(CentreOf("Coin"), IsAt(560, 50));
  EXPECT_THAT(CentreOf("Copy"), IsAt(560, 50));

  // WorldPose leaves the coin where it is seen. LocalPose keeps the offset of (-160, 50) and
  // measures it from the purse's right edge at 100, which gives (-60, 350).
  Find("Coin")->SetParent(Find("Purse"), Keep::WorldPose);
  Find("Copy")->SetParent(Find("Purse"), Keep::LocalPose);
  Frames(1);
  EXPECT_THAT(CentreOf("Coin"), IsAt(560, 50));
  EXPECT_THAT(CentreOf("Copy"), IsAt(-60, 350));
}

// A size of -1 fits the content: 20 + 100 + 10 + 50 + 20 = 200. A stretches between the paddings
// to 260, and the row of 50 + 20 + 50 puts its buttons 35 to either side.
TEST_F(Canvases, RearrangeLayoutsWhenChildrenComeGoOrChangePlaces) {
  Show(R"(
    {"name": "List", "components": [{"type": "Box", "size": [300, -1]}, {"type": "Column", "spacing": 10, "padding": 20}],
     "children": [
       {"name": "A", "components": [{"type": "Box", "anchor": "StretchX", "size": 100}]},
       {"name": "Pair", "components": ["Box", {"type": "Row", "spacing": 20}],
        "children": [{"repeat": 2, "name": "B${number}", "components": [{"type": "Box", "size": 50}]}]}]})");
  EXPECT_THAT(Get<Box>("List")->Size(), IsAt(300, 200));
  EXPECT_THAT(Get<Box>("A")->Size(), IsAt(260, 100));
  EXPECT_THAT(CentreOf("B1"), IsAt(-35, -55));

  Find("Pair")->SetSiblingIndex(0);
  Frames(1);
  EXPECT_THAT(CentreOf("B2"), IsAt(35, 55));

  // The inactive B1 takes no room, so B2 moves to the middle, and its new height makes the list 20
  // + 90 + 10 + 100 + 20 = 240 high.
  Get<Box>("B2")->SetSize({50, 90});
  Find("B1")->SetActive(false);
  Frames(1);
  EXPECT_THAT(CentreOf("B2"), IsAt(0, 55));
  EXPECT_THAT(Get<Box>("List")->Size(), IsAt(300, 240));

  Find("A")->DestroyNow();
  // Does the layout at once, so the check needs no frame in between.
  RebuildLayout(*Find("List"));
  EXPECT_THAT(CentreOf("B2"), IsAt(0, 0));
}

// Cells are 100 wide, so two with a gap of 10 fit into 250 and a third does not: five cells need
// three rows, 320 high. With rows set to 2 the cells run down the columns instead, which puts
// Cell2 below Cell1 and Cell5 at the top of the third column.
TEST_F(Canvases, FillGridsByRowsOrByColumns) {
  Show(R"(
    {"name": "Grid", "components": [{"type": "Box", "size": [250, -1]}, {"type": "Grid", "spacing": 10}],
     "children": [{"repeat": 5, "name": "Cell${number}", "components": ["Box"]}]})");
  EXPECT_THAT(Get<Box>("Grid")->Size(), IsAt(250, 320));
  EXPECT_THAT(CentreOf("Cell2"), IsAt(55, 110));

  Get<Grid>("Grid")->rows = 2;
  Get<Box>("Grid")->SetSize(Vec2(Box::kFit));
  RebuildLayouts();
  EXPECT_THAT(Get<Box>("Grid")->Size(), IsAt(320, 210));
  EXPECT_THAT(CentreOf("Cell2"), IsAt(-110, -55));
  EXPECT_THAT(CentreOf("Cell5"), IsAt(110, 55));
}

// Raised is written first but lies on top through its own canvas with order 1. The picture inside
// Front does not keep the tap from its button, and the tap at 300 misses everything.
TEST_F(Canvases, ClickTheFrontmostUsableButton) {
  Show(R"(
    {"name": "Raised", "components": [{"type": "Box", "size": 50, "offset": [150, 0]}, {"type": "Canvas", "order": 1}, "Button"]},
    {"name": "Back", "components": [{"type": "Box", "size": 400}, "Button"]},
    {"name": "Front", "components": [{"type": "Box", "size": 100}, "CanvasGroup", "Button"],
     "children": [{"components": ["Picture"]}]},
    {"name": "Shield", "active": false, "components": ["Blocker"]})");
  RecordClicks();
  for (const float x : {0, 100, 150, 300}) Tap({x, 0});
  EXPECT_THAT(TakeClicks(), ElementsAre("Front", "Back", "Raised"));

  // None of these may click: a drag that ends off its button, a disabled button, which still
  // shields Back behind it, a tap under the Blocker, and a cancelled touch.
  Drag({0, 0}, {100, 0});
  Get<CanvasGroup>("Front")->interactable = false;
  Tap({});
  Find("Shield")->SetActive(true);
  Tap({100, 0});
  Find("Shield")->SetActive(false);
  Press({100, 0});
  world->input.CancelTouch(0);
  Frames(1);
  EXPECT_THAT(TakeClicks(), IsEmpty());

  // Once Front lets the pointer through, the tap reaches Back. Scaled to zero, Back has no area
  // left to hit, so the second tap adds nothing.
  Get<CanvasGroup>("Front")->blocksPointer = false;
  Tap({});
  Find("Back")->SetLocalScale({});
  Tap({});
  EXPECT_THAT(TakeClicks(), ElementsAre("Back"));
}

TEST_F(Canvases, ShowAButtonPressedOnlyUnderTheFingerAndOutliveIt) {
  Show(R"({"name": "Go", "components": [{"type": "Box", "size": 100}, "Button"]})");
  const auto button = Get<Button>("Go");
  Press({});
  EXPECT_LT(LookOf(*button->node).tint.r, 1);
  Move({200, 0});
  EXPECT_EQ(LookOf(*button->node).tint, Color::White());

  // The handler destroys the button whose click is being handled. The release first brings the
  // finger back to the middle, which makes it a click, and the tap after it must cope with the
  // button being gone.
  button->onClick.Add(button.Get(), [&] { button->node->DestroyNow(); });
  Release({});
  EXPECT_FALSE(button);
  Tap({});
}

// The slider spans -200 to 200, so 100 is three quarters of the way and gives 6 of 8. A drag far
// past the left end stops at 0, and its movement in y does not count.
TEST_F(Canvases, SetASliderByTouchWithinItsRange) {
  Show(R"(
    {"name": "Slider", "components": [{"type": "Box", "size": [400, 40]},
       {"type": "Slider", "value": 4, "maxValue": 8, "fill": "Fill"}],
     "children": [{"name": "Fill", "components": [{"type": "Box", "anchor": "Stretch"}]}]})");
  EXPECT_THAT(Get<Box>("Fill")->Size(), IsAt(200, 40));
  Tap({100, 0});
  EXPECT_NEAR(Get<Slider>("Slider")->Value(), 6, 1e-3);
  Drag({}, {-900, 300});
  EXPECT_EQ(Get<Slider>("Slider")->Value(), 0);
  EXPECT_THAT(Get<Box>("Fill")->Size(), IsAt(0, 40));
}

// Six buttons of 100 in a window of 300.
class Scrolling : public Canvases {
 protected:
  // The bar is found from the view by "../Bar", as it is a neighbour and not a child. Clicks are
  // recorded last, when the buttons exist.
  Scrolling() {
    Show(R"(
      {"name": "View", "components": [{"type": "Box", "size": 300}, "Clip",
         {"type": "ScrollView", "content": "List", "vertical": true, "verticalBar": "../Bar"}],
       "children": [{"name": "List", "components": [{"type": "Box", "anchor": "StretchTop"}, "Column"],
         "children": [{"repeat": 6, "name": "Item${number}", "components": [{"type": "Box", "size": 100}, "Button"]}]}]},
      {"name": "Bar", "components": [{"type": "Box", "size": [30, 300], "offset": [200, 0]}, {"type": "ScrollBar", "handle": "Handle"}],
       "children": [{"name": "Handle", "components": [{"type": "Box", "anchor": "Stretch"}]}]})");
    RecordClicks();
  }

  // Reads 1 at the top of the list and 0 at its end.
  float BarValue() const { return Get<ScrollBar>("Bar")->Value(); }
};

// Item4 would lie at -200, but the window ends at -150 and clips it. The drag then scrolls 150 of
// the spare 300, half the way, and clicks nothing.
TEST_F(Scrolling, ADragScrollsInsteadOfClickingAndWhatIsClippedCannotBeTapped) {
  EXPECT_EQ(BarValue(), 1);
  Tap({0, -200});
  Drag({0, -100}, {0, 80});
  EXPECT_THAT(TakeClicks(), IsEmpty());
  EXPECT_NEAR(BarValue(), 0.5f, 1e-3);

  // The list now shows Item3 from 0 to 100 and Item4 from -100 to 0. A sideways drag in a vertical
  // view is still a click if it ends on the same button, and so is any drag once vertical is off.
  Drag({0, 20}, {40, 20});
  Get<ScrollView>("View")->vertical = false;
  Drag({0, -10}, {0, -90});
  EXPECT_THAT(TakeClicks(), ElementsAre("Item3", "Item4"));
}

// The finger leaves while moving and has covered at most 120 of the 300, so the bar still reads
// above 0.5. The glide has to do the rest and stop with Item6 at the bottom of the window.
TEST_F(Scrolling, AFlingGlidesOnAndStopsAtTheEnd) {
  Press({120, -100});
  for (const float y : {-70, -40, -10}) Move({120, y});
  Release({120, 20});
  EXPECT_GT(BarValue(), 0.5f);
  Wait(2);
  EXPECT_THAT(CentreOf("Item6"), IsAt(0, -100));
}

// The handle takes 300/600 of the bar, 150, which leaves 150 to travel. Moving it by 50 therefore
// scrolls a third of 300, and Item2 arrives at the top.
TEST_F(Scrolling, TheBarMovesTheListAtOnceAndBothFollowItsLength) {
  EXPECT_THAT(Get<Box>("Handle")->Size(), IsAt(30, 150));
  Drag({200, 100}, {200, 50});
  EXPECT_THAT(CentreOf("Item2"), IsAt(0, 100));

  Find("Item6")->Clone(Find("List"))->name = "Item7";
  // The value is held to 0, the end of the list. No frame has passed since the clone was added, so
  // setting it must also take the new length into account.
  Get<ScrollBar>("Bar")->SetValue(-3);
  EXPECT_THAT(CentreOf("Item7"), IsAt(0, -100));

  // Two items of 100 are shorter than the window, so there is nothing to scroll: the list returns
  // to the top and the bar to 1.
  for (int i = 3; i <= 7; ++i) Find(fmt::format("Item{}", i))->SetActive(false);
  Frames(1);
  EXPECT_THAT(CentreOf("Item1"), IsAt(0, 100));
  EXPECT_EQ(BarValue(), 1);
}

}  // namespace
}  // namespace tests
