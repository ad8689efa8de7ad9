#pragma once

#include <map>

#include "engine/render/gl/textures.h"
#include "engine/render/look.h"

namespace velmo::gl {

// Compiles one stage of the source and attaches it to the program, after the version line, the defines and,
// for the vertex stage, VERTEX. Answers the compiler's complaint, if it has one.
std::string AttachStage(GLuint program, GLenum stage, const char* version, const std::string& defines,
                        const std::string& source);

// One variant of a shader, compiled. One that does not compile logs why, once, and draws nothing.
class Program {
 public:
  Program(const Shader& shader, const std::string& defines);
  ~Program() { glDeleteProgram(m_name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // False when it did not compile.
  bool Use() const;
  void SetUniforms(const Look& look, Textures& textures) const;

 private:
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
  };

  void ListUniforms();

  GLuint m_name = glCreateProgram();
  bool m_linked = false;
  std::vector<Uniform> m_uniforms;
};

// Compiles each variant when it is first drawn with.
class Programs {
 public:
  const Program& For(const Look& look);
  void ForgetTheDead() { m_twins.ForgetTheDead(); }
  // Variants, dead ones included.
  std::size_t Compiled() const { return m_compiled; }

 private:
  using Variant = std::pair<int, unsigned>;  // the pass, and a bit for each of the shader's keywords

  Twins<std::map<Variant, Program>> m_twins;
  std::size_t m_compiled = 0;
};

}  // namespace velmo::gl
