#pragma once

#include <deque>

#include "platform/desktop/drawing/gl_objects.h"

namespace platform {

// Makes a blurred copy of a surface. It first halves the picture until the radius spans only a few
// pixels, so that a wide blur costs less than a narrow one.
class Blur {
 public:
  Blur();

  // `radius` is a fraction of the height. The texture that it gives holds until the next call.
  GLuint Apply(const GlSurface& source, float radius);

 private:
  const GlSurface& Pass(const GlSurface& source, engine::IVec2 size);

  GlProgram copy, gaussian;
  GlVertexArray noVertices;
  std::deque<GlSurface> surfaces;  // one for each pass
  std::size_t passes = 0;
};

}  // namespace platform
