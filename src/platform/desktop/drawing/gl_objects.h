#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

#include "engine/graphics/texture.h"

namespace platform {

// Owns one GL object. The context must outlive it.
template <auto generate, auto release>
class GlObject {
 public:
  GlObject() { generate(1, &name); }
  GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~GlObject() { release(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;

// A bitmap without pixels gives a blank texture. The texture is left bound.
GlTexture Upload(const engine::Bitmap& bitmap);

// A texture that can be drawn into.
class GlSurface {
 public:
  enum class Stencil { Without, With };

  GlSurface(engine::IVec2 size, Stencil stencil);

  // Directs drawing to all of it.
  void Bind() const;
  engine::Bitmap Read() const;
  // Copies it into the window, whose rows run the other way, and leaves the window bound.
  void CopyToWindow() const;
  engine::IVec2 Size() const { return size; }
  GLuint Texture() const { return texture; }

 private:
  engine::IVec2 size;
  GlTexture texture;
  GlObject<glGenRenderbuffers, glDeleteRenderbuffers> stencilBuffer;
  GlObject<glGenFramebuffers, glDeleteFramebuffers> framebuffer;
};

// Two shaders, compiled when they are first used, with one uniform vec4 named `setting`.
class GlProgram {
 public:
  GlProgram(std::string_view vertexSource, std::string_view fragmentSource)
      : vertexSource(vertexSource), fragmentSource(fragmentSource) {}
  GlProgram(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(name); }

  void Use(engine::Vec4 setting);

 private:
  void Link();

  std::string_view vertexSource, fragmentSource;
  GLuint name = 0;
  GLint settingLocation = -1;
  std::optional<engine::Vec4> currentSetting;
};

}  // namespace platform
