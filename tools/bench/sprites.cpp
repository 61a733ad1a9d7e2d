// A crowded frame drawn to the end: from scene nodes, and by hand in one call.
#include <benchmark/benchmark.h>

#include "app/build_info.h"
#include "bench/rig.h"

namespace bench {
namespace {

constexpr int kDiscs = 500;
constexpr int kDiscSide = 64;
constexpr float kPixelsPerUnit = 100;

// In pixels from the middle of the screen, y up. The discs start scattered by strides of primes
// and drift at one of five speeds across and three down, each wrapping round within the screen.
Vec2 DiscCentre(int disc, int frame) {
  const IVec2 room = Screen().size - kDiscSide;
  const IVec2 topLeft{(disc * 97 + frame * (1 + disc % 5)) % room.x,
                      (disc * 57 + frame * (1 + disc % 3)) % room.y};
  return Vec2(topLeft.x, -topLeft.y) + Vec2(-room.x, room.y) / 2.0f;
}

// Both draw into the window and present it, as a game does.
void Sprites(benchmark::State& state) {
  const auto window = OpenWindow();
  Viewer viewer(*window);
  lab::Player player;
  player.Mount(app::SourceFolder() + "/tools/bench/content");
  player.mainScene = "bench/sprites.json";
  const List<Ref<Node>> discs = player.Require("Discs")->Children();
  player.Frames(1);
  if (!player.errors.empty()) throw Fault(player.errors.front());
  viewer.Show(player.Game());
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < kDiscs; ++i) discs[i]->SetPositionXY(DiscCentre(i, frame) / kPixelsPerUnit);
    player.Frames(1);
    viewer.Show(player.Game());
  }
}
BENCHMARK(Sprites)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

constexpr std::string_view kCorners = R"(
uniform vec4 setting;  // xy: from pixels to clip space; zw: from texels to texture coordinates
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() {
  uv = corner.zw * setting.zw;
  gl_Position = vec4(corner.xy * setting.xy, 0, 1);
})";
constexpr std::string_view kPixels =
    "uniform sampler2D image; in vec2 uv; out vec4 pixel;"
    "void main() { pixel = texture(image, uv); }";

// One texture for the one call: the opaque background, and above it a translucent strip.
platform::GlTexture UploadAtlas(IVec2 size, int opaqueRows) {
  std::vector<std::uint32_t> texels(size.x * size.y, 0x80808080);
  std::fill_n(texels.begin(), size.x * opaqueRows, 0xff604020);
  platform::GlTexture atlas;
  glBindTexture(GL_TEXTURE_2D, atlas);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return atlas;
}

void AddQuad(std::vector<Vec4>& corners, Vec2 centre, Vec2 size, Vec2 firstTexel) {
  for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    corners.emplace_back(centre + (at - 0.5f) * size, firstTexel + at * size);
  }
}

void SpritesBare(benchmark::State& state) {
  const auto window = OpenWindow();
  const IVec2 screen = Screen().size;
  const IVec2 atlasSize{screen.x, screen.y + kDiscSide};
  const platform::GlTexture atlas = UploadAtlas(atlasSize, screen.y);
  const platform::GlBuffer buffer;
  platform::GlProgram program(kCorners, kPixels);
  program.Use(Vec4(2.0f / Vec2(screen), 1.0f / Vec2(atlasSize)));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  std::vector<Vec4> corners;
  const auto draw = [&](int frame) {
    corners.clear();
    AddQuad(corners, Vec2(0), screen, Vec2(0));
    for (int i = 0; i < kDiscs; ++i) {
      AddQuad(corners, DiscCentre(i, frame), Vec2(kDiscSide), Vec2(0, screen.y));
    }
    glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Vec4), corners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    window->Present();
    glFinish();
  };
  int frame = 0;
  draw(frame);
  for (auto _ : state) draw(++frame);
}
BENCHMARK(SpritesBare)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
