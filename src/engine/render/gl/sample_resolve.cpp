/*
 * Averages multisample textures into the bound framebuffer by drawing one triangle larger than the
 * target. The constructor builds two programs from the one source, with and without DEPTH, and
 * ties their samplers to units 0 and 1. Draw picks the program by whether it was given a depth
 * texture and binds to those same units; Ready must have answered true before.
 */
#include "engine/render/gl/sample_resolve.h"

#include <GLES3/gl31.h>

#include <string>

#include "engine/base/log.h"
#include "engine/render/gl/programs.h"

namespace velmo::gl {
namespace {

// The mean of the samples, as a resolving copy makes it; the depth of the first, as it keeps it. A driver may
// give more samples than were asked for; those that were asked for stand for all.
constexpr const char* kSource = R"(
#ifdef VERTEX
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  gl_Position = vec4(corner, 0.0, 1.0);
}
#else
uniform highp sampler2DMS u_color;
#ifdef DEPTH
uniform highp sampler2DMS u_depth;
#endif
uniform ivec2 u_shift;
out vec4 o_color;

void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy) + u_shift;
  vec4 sum = vec4(0.0);
  for (int i = 0; i < SAMPLES; ++i) sum += texelFetch(u_color, texel, i);
  o_color = sum / float(SAMPLES);
#ifdef DEPTH
  gl_FragDepth = texelFetch(u_depth, texel, 0).r;
#endif
}
#endif
)";

}  // namespace

SampleResolve::SampleResolve() {
  for (const bool depth : {false, true}) {
    Variant& variant = depth ? m_withDepth : m_colour;
    const std::string defines =
        fmt::format("#define SAMPLES {}\n{}", Textures::kSamples, depth ? "#define DEPTH\n" : "");
    const GLuint program = glCreateProgram();
    std::string complaints;
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER})
      complaints += AttachStage(program, stage, "#version 310 es", defines, kSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
      Log::Error("the resolve of samples does not compile: {}", complaints);
      // The variant keeps program 0, by which Ready tells the failure; the destructor may still
      // pass it on, as glDeleteProgram ignores 0.
      glDeleteProgram(program);
      continue;
    }
    variant = {program, glGetUniformLocation(program, "u_shift")};
    // A sampler's unit is stored in the program, so setting it once here lasts, but glUniform1i
    // needs the program in use.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_color"), 0);
    if (depth) glUniform1i(glGetUniformLocation(program, "u_depth"), 1);
  }
}

SampleResolve::~SampleResolve() {
  glDeleteProgram(m_colour.program);
  glDeleteProgram(m_withDepth.program);
}

bool SampleResolve::Ready() const { return m_colour.program && m_withDepth.program; }

void SampleResolve::Draw(GLuint color, GLuint depth, glm::ivec2 shift) {
  const Variant& variant = depth ? m_withDepth : m_colour;
  glUseProgram(variant.program);
  glUniform2i(variant.shift, shift.x, shift.y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, color);
  if (depth) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, depth);
  }
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // GL writes depth only while the depth test is on, so it is enabled with a comparison that
  // always passes.
  if (depth) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  // The vertices come from gl_VertexID alone: (-1, -1), (3, -1) and (-1, 3), which cover the whole
  // clip square without a diagonal seam.
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace velmo::gl
