/*
 * Wraps the GL objects that drawing needs: textures filled from bitmaps, surfaces that are a
 * texture behind a framebuffer, and programs that link on first use. The calls change the
 * context's bindings without putting them back, so a caller binds its own target again after
 * making, reading or copying a surface.
 */
#include "platform/desktop/drawing/gl_objects.h"

#include "platform/desktop/drawing/program_binaries.h"

namespace platform {

using namespace engine;

namespace {

// The program keeps an attached shader alive, so deleting it here only hands over its lifetime. A
// shader that fails to compile shows up when Link asks whether the program linked.
void AttachShader(GLuint program, GLenum kind, std::string_view body) {
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}", body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

}  // namespace

GlTexture Upload(const Bitmap& bitmap) {
  GlTexture texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const bool coverage = bitmap.format == Bitmap::Format::Coverage;
  // One byte of coverage is read back in all four channels: 128 gives about 0.5 in red, green,
  // blue and alpha, which is half-covered white with premultiplied alpha.
  if (coverage) {
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  // Rows follow each other without padding. At the default alignment of 4, a coverage bitmap 5
  // pixels wide would be read as if its rows took 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, bitmap.size.x, bitmap.size.y, 0,
               coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
  return texture;
}

GlSurface::GlSurface(IVec2 size, Stencil stencil)
    : size(size), texture(Upload({size, Bitmap::Format::Rgba, {}})) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  if (stencil == Stencil::Without) return;
  glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer);
}

void GlSurface::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

Bitmap GlSurface::Read() const {
  Bitmap bitmap{size, Bitmap::Format::Rgba, std::vector<std::uint8_t>(4UL * size.x * size.y)};
  Bind();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

void GlSurface::CopyToWindow() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlProgram::Use(Vec4 setting) {
  if (name == 0) Link();
  glUseProgram(name);
  // A program keeps its uniforms while others are in use, so an unchanged setting need not be
  // sent. The first comparison is with an empty optional, which equals no value.
  if (std::exchange(currentSetting, setting) != setting)
    glUniform4fv(settingLocation, 1, &setting.x);
}

void GlProgram::Link() {
  name = glCreateProgram();
  ProgramBinaries* const kept = ProgramBinaries::current;
  const std::string sources = fmt::format("{}\n\n{}", vertexSource, fragmentSource);
  if (!kept || !kept->Load(name, sources)) {
    // The hint takes effect at the next link, so it has to come before it.
    if (kept) glProgramParameteri(name, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    AttachShader(name, GL_VERTEX_SHADER, vertexSource);
    AttachShader(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
      std::array<char, 512> reason{};
      glGetProgramInfoLog(name, reason.size(), nullptr, reason.data());
      LogError("The graphics driver refuses a shader: {}", reason.data());
    } else if (kept) {
      kept->Keep(name, sources);
    }
  }
  settingLocation = glGetUniformLocation(name, "setting");
}

}  // namespace platform
