/*
 * Builds small scenes from JSON, renders them and compares single pixels with the colours that the
 * layout predicts. The scene tests go through Show, which builds and shoots, and At, which reads
 * the last picture; a test that alters the scene has to call Shoot before it reads again. The
 * renderer tests compose a frame, update the textures and draw only if the renderer reports news,
 * on an offscreen context. The rasteriser tests need no world: they start jobs on a texture and
 * wait for the futures.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/graphics/sprite.h"
#include "engine/graphics/stage.h"
#include "platform/desktop/drawing/gl_renderer.h"
#include "platform/desktop/drawing/image_files.h"
#include "platform/desktop/drawing/rasteriser.h"
#include "platform/desktop/drawing/screenshots.h"
#include "platform/desktop/window.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace tests {
namespace {

using platform::TextureCache;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

// A screen of 100 by 100 pixels that shows 10 by 10 units.
class DrawingTest : public EngineTest {
 protected:
  // The camera stands at z = -10 and looks towards larger z, so a smaller z in a scene is nearer.
  // The images are written here because the scenes name them by file.
  DrawingTest() {
    world->screen.size = {100, 100};
    Build(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": ["Camera"]})");
    Write("disc.svg",
          R"(<svg width="400" height="400"><circle cx="200" cy="200" r="200" fill="#fff"/></svg>)");
    Write("corner.svg", R"(<svg width="400" height="400" data-border="100 100 100 100">
      <rect width="400" height="400" fill="#00f"/><rect width="100" height="100" fill="#f00"/></svg>)");
  }

  // Takes the inside of a JSON array, so several nodes are parted by commas. It adds to the world
  // and removes nothing: a test that wants an empty screen again must destroy the returned scene.
  Ref<Node> Show(const std::string& children) {
    const Ref<Node> scene = Build(R"({"children": [)" + children + "]}");
    Shoot();
    return scene;
  }
  // Steps the world one frame first, so that changes made since the last shot have taken effect in
  // the picture.
  void Shoot() {
    Frames(1);
    picture = *screenshots.Take(*world);
  }
  // 0xRRGGBB at a world point.
  int At(float x, float y) const {
    // Ten pixels make a unit, the centre is at column 50 and row 50, and rows run down while y
    // runs up. At(1.5, 0) is row 50, column 65, so byte 4 * 5065 = 20260. Keep x in [-5, 5) and y
    // in (-5, 5]: x = 5 would read the first pixel of the next row, and only an index past the
    // whole picture makes at() throw.
    const int at = 4 * (FloorToInt(50 - y * 10) * 100 + FloorToInt(50 + x * 10));
    return picture.pixels.at(at) << 16 | picture.pixels.at(at + 1) << 8 | picture.pixels.at(at + 2);
  }

  platform::Screenshots screenshots;
  Bitmap picture;
};

constexpr int kBlack = 0, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhite = 0xffffff;

// Each rule is set against the ones below it. Red is farthest away and has the lowest order, yet
// its layer puts it on top; green wins by order over two nearer sprites; blue beats white by depth
// alone.
TEST_F(DrawingTest, SortsByLayerThenOrderThenDepth) {
  const auto scene = Show(R"(
    {"position": [0, 0, 9], "components": [{"type": "SortingLayers", "names": ["Default", "Front"]},
      {"type": "Sprite", "size": 2, "color": "#ff0000", "sortingLayer": "Front", "order": -9}]},
    {"position": [0, 0, 5], "components": [{"type": "Sprite", "size": 4, "color": "#00ff00", "order": 1}]},
    {"position": [0, 0, 1], "components": [{"type": "Sprite", "size": 6, "color": "#0000ff"}]},
    {"position": [0, 0, 2], "components": [{"type": "Sprite", "size": 8}]})");
  // The half sizes are 1, 2, 3 and 4 units, so each probe lies where one more sprite has ended,
  // and the last one beyond them all.
  EXPECT_THAT((List<int>{At(0, 0), At(1.5f, 0), At(2.5f, 0), At(3.5f, 0), At(4.5f, 0)}),
              ElementsAre(kRed, kGreen, kBlue, kWhite, kBlack));
}

// The disc is 400 pixels wide, which makes 4 units and a radius of 2. The point (1.8, 1.8) is
// about 2.55 from the centre: inside the disc's square but outside its shape, so a mask that
// worked by its bounds would fail here.
TEST_F(DrawingTest, MasksShowAndHideByTheirShape) {
  const auto scene = Show(R"(
    {"components": [{"type": "Sprite", "size": 8, "color": "#ff0000", "maskInteraction": "VisibleInsideMask"}]},
    {"components": [{"type": "Sprite", "size": 6, "color": "#00ff00", "maskInteraction": "VisibleOutsideMask"}]},
    {"name": "Mask", "components": [{"type": "SpriteMask", "image": "disc.svg"}]})");
  EXPECT_THAT((List<int>{At(0, 0), At(1.8f, 1.8f), At(3.5f, 0)}),
              ElementsAre(kRed, kGreen, kBlack));
  // Without a mask nothing counts as inside one, so red vanishes and green fills its whole square.
  scene->Find("Mask")->SetActive(false);
  Shoot();
  EXPECT_EQ(At(0, 0), kGreen);
}

// The canvas is as large as the screen, so the box covers columns 0 to 39 and rows 0 to 19, and
// the picture of 500 is cut to that. The second camera's background fills the right half of the
// lowest 30 rows. Each area is probed once within and once beyond two of its edges.
TEST_F(DrawingTest, ClipsAndViewportsConfine) {
  Show(R"(
    {"components": [{"type": "Canvas", "referenceSize": [100, 100]}], "children": [{
      "components": [{"type": "Box", "anchor": "TopLeft", "size": [40, 20]}, "Clip"], "children": [{
        "components": [{"type": "Box", "size": 500}, {"type": "Picture", "color": "#ff0000"}]}]}]},
    {"components": [{"type": "Camera", "depth": 1, "viewport": [0.5, 0, 1, 0.3], "background": "#0000ff"}]})");
  EXPECT_THAT((List<int>{At(-2, 4), At(0, 4), At(-2, 2), At(3, -3), At(-1, -3), At(3, -1)}),
              ElementsAre(kRed, kBlack, kBlack, kBlue, kBlack, kBlack));
}

// Stretched to 8 units, the red quarter reaches from -4 to -2 across and from 2 to 4 up. The probe
// at (3.95, -3.95) hits the last pixel of the sprite, row 89 and column 89, where a gap at the rim
// would show.
TEST_F(DrawingTest, ImagesStandUprightFlipAndKeepTheirBorder) {
  const auto sprite =
      Show(R"({"components": [{"type": "Sprite", "image": "corner.svg", "size": 8}]})")
          ->GetBelow<Sprite>();
  EXPECT_THAT((List<int>{At(-2.5f, 2.5f), At(-2.5f, -2.5f), At(3.95f, -3.95f)}),
              ElementsAre(kRed, kBlue, kBlue));
  // Sliced, the border of 100 pixels keeps its natural width of 1 unit instead of growing to 2.
  // Flipped, red then covers only 3 to 4 on both axes, so (2.5, 2.5) has to be blue.
  sprite->drawMode = DrawMode::Sliced;
  sprite->flipX = true;
  Shoot();
  EXPECT_THAT((List<int>{At(3.5f, 3.5f), At(2.5f, 2.5f), At(-3.5f, 3.5f)}),
              ElementsAre(kRed, kBlue, kBlue));
}

TEST_F(DrawingTest, MaterialsFadeAddAndOutline) {
  Show(R"(
    {"position": [-3, 3], "components": [{"type": "Sprite", "size": 2, "material": {"color": "#ffffff80"}}]},
    {"position": [3, 3], "components": [{"type": "Sprite", "size": 2, "color": "#ff0000"},
      {"type": "Sprite", "size": 2, "color": "#00ff00", "material": {"blend": "Additive"}}]},
    {"position": [0, -2], "components": [{"type": "Sprite", "image": "corner.svg",
      "material": {"outlineColor": "#00ff00", "outlineWidth": 50}}]})");
  // White at alpha 0x80 over black gives 0x80 in each channel, and red plus green gives yellow.
  // The last sprite ends at x = 2 and its outline of 50 pixels is half a unit wide, so 2.2 is
  // green and 2.8 is black.
  EXPECT_THAT((List<int>{At(-3, 3), At(3, 3), At(0, -2), At(2.2f, -2), At(2.8f, -2)}),
              ElementsAre(0x808080, 0xffff00, kBlue, kGreen, kBlack));
}

// The sky's lower edge lies at y = 0. The second camera draws it into the view, and the large
// sprite in front shows that view blurred, so what the probes read has passed through the texture.
TEST_F(DrawingTest, ABlurredViewSoftensEdgesAndFollowsTheScene) {
  Write("view.json", R"({"size": [200, 200]})");
  const auto scene = Show(R"(
    {"name": "Sky", "position": [0, 5], "components": [{"type": "Sprite", "size": 10, "color": "#0000ff"}]},
    {"components": [{"type": "Camera", "target": "view.json"}]},
    {"components": [{"type": "Sprite", "size": 10, "order": 1,
                    "material": {"texture": "view.json", "blur": 0.1}}]})");
  EXPECT_EQ(At(0, 3), kBlue);
  // Red and green are zero here, so the whole number is the blue channel and can be compared as a
  // brightness. A sharp edge would give 0xff above and 0 below.
  EXPECT_THAT(At(0, 0.25f), AllOf(Gt(0x90), Lt(0xe0)));
  EXPECT_THAT(At(0, -0.25f), AllOf(Gt(0x20), Lt(0x70)));
  EXPECT_EQ(At(0, -3), kBlack);
  // Now the sky covers y from -10 to 0. Blue at (0, -3) proves that the view was drawn again and
  // not kept from the first shot.
  scene->Find("Sky")->SetPosition({0, -5, 0});
  Shoot();
  EXPECT_EQ(At(0, -3), kBlue);
}

TEST_F(DrawingTest, APngIsShownAndADamagedOneIsReportedOnce) {
  // The red shot stays in picture after its scene is gone, and serves as the source of the PNG.
  Show(R"({"components": [{"type": "Sprite", "size": 10, "color": "#ff0000"}]})")->DestroyNow();
  const TemporaryFolder folder;
  const std::string path = folder.Path() / "red.png";
  ASSERT_TRUE(platform::SavePng(picture, path));
  std::stringstream file;
  file << std::ifstream(path).rdbuf();
  Write("whole.png", file.str());
  // Fifty bytes keep the signature and the header chunk, 33 bytes together, but not the whole of
  // the pixel data.
  Write("cut.png", file.str().substr(0, 50));

  Show(
      R"({"components": [{"type": "Sprite", "image": "whole.png"}, {"type": "Sprite", "image": "cut.png"}]})");
  // A second shot with the damaged image still in the scene: the error list must hold one entry,
  // not one per frame. The whole image is 100 pixels, so it ends at x = 0.5, between the two
  // probes.
  Shoot();
  EXPECT_THAT((List<int>{At(0.4f, 0), At(0.6f, 0)}), ElementsAre(kRed, kBlack));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cut.png")));
}

// Drives the renderer as the window does.
class RendererTest : public DrawingTest {
 protected:
  // Says whether the frame had to be drawn.
  bool Refresh() {
    // Textures come before the question of news, and without a time limit, since the tests look at
    // the picture or count the bytes straight after one call.
    world->Get<Stage>().Compose(frame);
    renderer.textures.Update(frame, TextureCache::Patience::Endless);
    const bool news = renderer.HasNews(frame);
    if (news) renderer.Draw(frame, &surface);
    return news;
  }

  // The context is declared before the renderer and the surface because GL objects need one both
  // when they are made and when they are deleted; members are destroyed in reverse order.
  std::unique_ptr<platform::Window> context = std::move(*platform::Window::OpenOffscreen());
  platform::GlRenderer renderer;
  platform::GlSurface surface{{100, 100}, platform::GlSurface::Stencil::With};
  Frame frame;
};

// Each change gets its own refresh, as two changes in one frame would hide that one of them went
// unnoticed.
TEST_F(RendererTest, OnlyAChangedFrameIsDrawnAgain) {
  const auto node = Build(R"({"components": [{"type": "Sprite", "image": "disc.svg"}]})");
  EXPECT_TRUE(Refresh());
  EXPECT_FALSE(Refresh());
  node->Get<Sprite>()->image = LoadAsset<Image>("corner.svg");
  EXPECT_TRUE(Refresh());
  node->Turn(1);
  EXPECT_TRUE(Refresh());
  EXPECT_FALSE(Refresh());
}

// The window has no stencil of its own, so its masks go through a surface that has one.
TEST_F(RendererTest, MasksInTheWindowGiveThePictureOfASurface) {
  Build(R"({"children": [
    {"components": [{"type": "Sprite", "size": 8, "color": "#ff0000", "maskInteraction": "VisibleInsideMask"}]},
    {"position": [2, 3], "components": [{"type": "Sprite", "size": 2, "color": "#0000ff"}]},
    {"components": [{"type": "SpriteMask", "image": "disc.svg"}]}]})");
  Refresh();
  const Bitmap expected = surface.Read();
  renderer.Draw(frame);
  Bitmap shown{{100, 100}, Bitmap::Format::Rgba, std::vector<std::uint8_t>(4 * 100 * 100)};
  // glReadPixels reads from the bound framebuffer, and 0 is the window's own.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  for (int row = 0; row < 100; ++row) {  // the window's rows run from the bottom
    glReadPixels(0, 99 - row, 100, 1, GL_RGBA, GL_UNSIGNED_BYTE, &shown.pixels[4 * 100 * row]);
  }
  EXPECT_EQ(shown.pixels, expected.pixels);
  // At reads from picture, so the surface's pixels are put there. Two equal pictures could both be
  // blank; these probes rule that out. The blue sprite lies outside the disc and takes no part in
  // masking.
  picture = expected;
  EXPECT_THAT((List<int>{At(0, 0), At(2, 3), At(3.5f, 0)}), ElementsAre(kRed, kBlue, kBlack));
}

// At 4 units and 10 pixels a unit the disc needs 40 by 40 pixels of 4 bytes. Scaled by 1.25 it
// needs 50 by 50, and the exact count shows that the smaller texture has gone.
TEST_F(RendererTest, TexturesFollowTheSeenSizeStayBoundedAndGoWithTheirImage) {
  const auto node = Build(R"({"components": [{"type": "Sprite", "image": "disc.svg"}]})");
  Refresh();
  EXPECT_EQ(renderer.textures.Bytes(), 4U * 40 * 40);
  node->SetLocalScale(Vec3(1.25f));
  Refresh();
  EXPECT_EQ(renderer.textures.Bytes(), 4U * 50 * 50);
  CurrentAssets().Unload("disc.svg");
  Refresh();
  EXPECT_EQ(renderer.textures.Bytes(), 0U);

  // The node keeps its scale, so a wall of 100 units would span 1250 pixels and take 6.25 million
  // bytes. Twenty would need 125 million, about twice the bound, so older ones have to be dropped.
  for (int i = 0; i < 20; ++i) {
    const std::string name = fmt::format("wall{}.svg", i);
    Write(name, R"(<svg width="10000" height="10000"/>)");
    node->Get<Sprite>()->image = LoadAsset<Image>(name);
    Refresh();
  }
  EXPECT_LE(renderer.textures.Bytes(), 56U << 20);
}

// Large enough to be shared out in bands. A viewBox that does not start at 0 shows a band drawn
// from the wrong place, a vertical gradient a band out of order, and edges that fall between rows
// a seam. Slanted edges would differ slightly anyway: the library steps along an edge from where
// it enters the raster, and so rounds differently when that is the top of a band.
TEST(RasteriserTest, ALargeDrawingInBandsMatchesItDrawnWhole) {
  // The delimiter svg is needed: url(#g) followed by a quote would end a plain raw string.
  const std::string bars = R"svg(<svg width="300" height="200" viewBox="-30 15 300 200">
    <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f" stop-opacity="0.5"/>
    </linearGradient></defs>
    <rect x="-30" y="15" width="300" height="200" fill="url(#g)"/>
    <rect x="0.3" y="47.27" width="20.1" height="6.2" fill="#0f0"/>
    <rect x="150" y="60.03" width="100.5" height="80.61" fill="#fff" fill-opacity="0.6"/></svg>)svg";
  const std::string plain =
      R"(<svg width="200" height="200"><rect x="10" y="49.95" width="180" height="100.1"/></svg>)";
  for (const auto& [file, natural] : {std::pair(bars, IVec2(300, 200)), {plain, {200, 200}}}) {
    Texture texture(Texture::Kind::Vector);
    texture.bitmap.size = natural;
    texture.file = std::make_shared<const std::string>(file);
    // Gives 1650 by 1100 and 1100 by 1100 pixels. The second drawing's top edge, 49.95 * 5.5 =
    // 274.725, falls within a row.
    const float scale = 5.5f;
    const Result<Bitmap> whole =
        platform::RasteriseSvg(file, natural, IVec2(Vec2(natural) * scale));
    // The temporary rasteriser lives to the end of this statement, so get() has returned before it
    // is destroyed.
    const Result<Bitmap> banded =
        platform::Rasteriser().Start(texture, scale, platform::Rasteriser::Urgency::Shown).get();
    ASSERT_TRUE(whole && banded) << banded.Error();
    ASSERT_EQ(banded->size, whole->size);
    int worst = 0;
    // Bytes are widened to int before the subtraction, so a negative difference is kept and abs
    // sees it. One step of rounding is allowed, and a seam would exceed it.
    for (std::size_t i = 0; i < whole->pixels.size(); ++i) {
      worst = std::max(worst, std::abs(whole->pixels[i] - banded->pixels[i]));
    }
    EXPECT_LE(worst, 1) << file;
  }
}

// One text is no SVG at all, the other has words where the viewBox needs numbers. However the work
// is divided, the caller gets a single future with a single failed result.
TEST(RasteriserTest, ALargeDrawingThatCannotBeDrawnFailsOnce) {
  for (const std::string file : {"<html/>", R"(<svg viewBox="0 0 wide tall"/>)"}) {
    Texture texture(Texture::Kind::Vector);
    texture.bitmap.size = {1000, 1000};
    texture.file = std::make_shared<const std::string>(file);
    const Result<Bitmap> pixels =
        platform::Rasteriser().Start(texture, 1, platform::Rasteriser::Urgency::Shown).get();
    EXPECT_FALSE(pixels) << file;
  }
}

TEST(RasteriserTest, WithFewerThreadsWorkingEveryImageStillComes) {
  Texture texture(Texture::Kind::Vector);
  texture.bitmap.size = {10, 10};
  texture.file = std::make_shared<const std::string>(R"(<svg width="10" height="10"/>)");
  platform::Rasteriser rasteriser;
  // One rasteriser goes through all three settings, so it also has to recover from 0. ~0U is the
  // largest unsigned value, a request for more threads than there can be.
  for (const unsigned working : {1U, 0U, ~0U}) {
    rasteriser.SetWorking(working);
    for (int i = 0; i < 40; ++i) {
      auto pixels = rasteriser.Start(texture, 1, platform::Rasteriser::Urgency::Shown);
      // The time limit turns a job that nobody takes into a failure; get() alone would wait for
      // ever.
      ASSERT_EQ(pixels.wait_for(std::chrono::seconds(10)), std::future_status::ready) << working;
      EXPECT_TRUE(pixels.get());
    }
  }
}

}  // namespace
}  // namespace tests
