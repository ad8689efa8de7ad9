#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gl/objects.h"

namespace velmo::gl {

// Resolves samples that are textures into the target that is bound, each pixel from the samples `shift`
// pixels up and to the right of it: in one drawing, where a resolving copy could only keep them in place.
class SampleResolve {
 public:
  SampleResolve();
  ~SampleResolve();
  SampleResolve(const SampleResolve&) = delete;
  SampleResolve& operator=(const SampleResolve&) = delete;

  // False when it did not compile.
  bool Ready() const;
  // With `depth` 0, only the colours. Leaves its own program and textures bound, and the depth test as it
  // needs it.
  void Draw(GLuint color, GLuint depth, glm::ivec2 shift);

 private:
  struct Variant {
    GLuint program = 0;
    GLint shift = -1;
  };

  Variant m_colour;
  Variant m_withDepth;
};

}  // namespace velmo::gl
