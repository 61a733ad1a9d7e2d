/*
 * Blurs a surface by shrinking it in halves and then running one Gaussian across and one down.
 * Each step is a pass that draws into the next of the kept surfaces and becomes the source of the
 * following one.
 */
#include "platform/desktop/drawing/blur.h"

namespace platform {

using namespace engine;

namespace {

constexpr int kTaps = 6;  // on each side; the shader has the same number

// One triangle that covers the surface.
constexpr std::string_view kCover = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

constexpr std::string_view kCopy = R"(
uniform sampler2D image;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(image, uv); })";

constexpr std::string_view kGaussian = R"(
uniform sampler2D image;
uniform vec4 setting;  // xy: from one tap to the next
in vec2 uv;
out vec4 pixel;
void main() {
  vec3 sum = vec3(0);
  float weights = 0.0;
  for (int tap = -6; tap <= 6; ++tap) {
    float weight = exp(-float(tap * tap) / 14.0);
    sum += weight * texture(image, uv + setting.xy * float(tap)).rgb;
    weights += weight;
  }
  pixel = vec4(sum / weights, 1);
})";

}  // namespace

Blur::Blur() : copy(kCover, kCopy), gaussian(kCover, kGaussian) {}

GLuint Blur::Apply(const GlSurface& source, float radius) {
  for (const GLenum test : {GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST}) glDisable(test);
  glBindVertexArray(noVertices);
  passes = 0;

  const GlSurface* small = &source;
  copy.Use({});
  // With a radius of 0.05 and a height of 1080, the radius spans 54 pixels, then 27, 13.5 and
  // 6.75, and the loop ends at a height of 68, where it spans 3.4.
  while (radius * static_cast<float>(small->Size().y) > kTaps && small->Size().y > 1) {
    small = &Pass(*small, (small->Size() + 1) / 2);
  }

  const Vec2 size = small->Size();
  const float step = radius / kTaps;
  // The radius is a fraction of the height, so a picture twice as wide as high takes half the step
  // across.
  gaussian.Use({step * size.y / size.x, 0, 0, 0});
  const GlSurface& across = Pass(*small, size);
  gaussian.Use({0, step, 0, 0});
  return Pass(across, size).Texture();
}

const GlSurface& Blur::Pass(const GlSurface& source, IVec2 size) {
  // A deque, unlike a vector, leaves its elements in place as it grows, so `source` may be one of
  // them.
  if (passes == surfaces.size()) surfaces.emplace_back(size, GlSurface::Stencil::Without);
  GlSurface& target = surfaces[passes++];
  if (target.Size() != size) target = GlSurface(size, GlSurface::Stencil::Without);
  target.Bind();
  glBindTexture(GL_TEXTURE_2D, source.Texture());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  return target;
}

}  // namespace platform
