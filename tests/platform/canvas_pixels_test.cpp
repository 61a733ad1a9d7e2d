/*
 * Draws small canvases, takes a picture of the screen and compares single pixels with the colours
 * expected there. Draw has to come first, since it fills the picture that At reads.
 */
#include "platform/desktop/drawing/screenshots.h"
#include "support/engine_test.h"

namespace tests {
namespace {

// A black screen of 100 by 100 pixels, which are the canvas's own.
class CanvasPixels : public EngineTest {
 protected:
  void Draw(const std::string& children) {
    world->screen.size = {100, 100};
    Build(R"({"tag": "MainCamera", "components": [{"type": "Camera", "background": "#000000"}]})");
    Build(R"({"components": [{"type": "Canvas", "referenceSize": 100}], "children": [)" + children +
          "]}");
    Frames(1);
    picture = *platform::Screenshots().Take(*world);
  }

  // From the middle of the screen, y up.
  List<int> At(int x, int y) const {
    // Rows count downwards and a pixel has four bytes, of which the alpha is left out. At(20, 20)
    // is row 30 and column 70, so it starts at byte (3000 + 70) * 4 = 12280.
    const auto* pixel = &picture.pixels.at(((50 - y) * 100 + 50 + x) * 4);
    return {pixel, pixel + 3};
  }

  Bitmap picture;
};

TEST_F(CanvasPixels, FollowTheHierarchyItsClipsGroupsAndFills) {
  Draw(R"(
    {"components": [{"type": "Box", "size": [60, 100]}, "Clip"], "children": [
      {"components": [{"type": "Box", "size": [100, 60]}, "Clip", {"type": "Picture", "color": "#ff0000"}], "children": [
        {"components": [{"type": "Box", "size": 100}, {"type": "Picture", "color": "#00ff00", "fill": "Clockwise", "fillAmount": 0.25}]}]}]},
    {"components": [{"type": "Box", "size": 10}, {"type": "CanvasGroup", "alpha": 0.2}], "children": [
      {"components": [{"type": "Picture", "color": "#0000ff"}]}]})");
  // The two clips leave 30 pixels to each side of the middle, and the green quarter runs clockwise
  // from the top, so it covers the upper right.
  EXPECT_THAT(At(20, 20), ElementsAre(0, 255, 0));
  EXPECT_THAT(At(20, -20), ElementsAre(255, 0, 0));
  EXPECT_THAT(At(40, 20), ElementsAre(0, 0, 0));
  EXPECT_THAT(At(20, 40), ElementsAre(0, 0, 0));
  // The group lets through a fifth of the blue: 0.8 * 255 = 204 of red stays and 0.2 * 255 = 51 of
  // blue is added.
  EXPECT_THAT(At(-3, -3), ElementsAre(204, 0, 51));
}

TEST_F(CanvasPixels, ShowALetterInItsTagsColourInsideItsOutline) {
  Draw(R"({"components": [{"type": "Label", "text": "<color=red>l</color>", "size": 100,
                           "outline": {"color": "#0000ff", "width": 0.1}}]})");
  EXPECT_THAT(At(0, 0), ElementsAre(255, 0, 0));
  // The outline shows beside the stroke and below its foot, and 25 pixels out the screen is black
  // again.
  EXPECT_THAT(At(10, 0), ElementsAre(0, 0, 255));
  EXPECT_THAT(At(0, -41), ElementsAre(0, 0, 255));
  EXPECT_THAT(At(25, 0), ElementsAre(0, 0, 0));
}

}  // namespace
}  // namespace tests
