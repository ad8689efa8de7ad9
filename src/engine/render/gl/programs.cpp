/*
 * Compiles shader variants into GL programs and gives them their uniforms from a look.
 * Programs::For packs the pass and the keywords that are on into a key and finds or builds the
 * Program under it. The Program compiles both stages from the one source and lists its active
 * uniforms once, when it links; SetUniforms walks that list at each draw. Use must come before
 * SetUniforms, because glUniform calls act on the program in use.
 */
#include "engine/render/gl/programs.h"

#include "engine/base/log.h"

namespace velmo::gl {
namespace {

constexpr GLsizei kLongestText = 1024;
constexpr const char* kVersion = "#version 300 es";

// A value that is missing or of another kind becomes zeros, or the identity for a matrix. Without
// that the uniform would keep what an earlier draw gave it, since uniforms stay with their
// program.
void SetNumbers(GLint location, GLenum type, const Properties::Value* value) {
  const Vec4* const set = std::get_if<Vec4>(value);
  const Vec4 vector = set ? *set : Vec4(0);
  if (type == GL_FLOAT) glUniform1fv(location, 1, &vector.x);
  if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, &vector.x);
  if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, &vector.x);
  if (type == GL_FLOAT_VEC4) glUniform4fv(location, 1, &vector.x);
  if (type == GL_FLOAT_MAT4) {
    const Mat4 matrix = std::get_if<Mat4>(value) ? std::get<Mat4>(*value) : Mat4(1);
    glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0].x);
  }
}

}  // namespace

std::string AttachStage(GLuint program, GLenum stage, const char* version, const std::string& defines,
                        const std::string& source) {
  const char* const pieces[] = {version,
                                "\nprecision highp float;\n",
                                stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "",
                                defines.c_str(),
                                "#line 1\n",
                                source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(pieces), pieces, nullptr);
  glCompileShader(shader);
  char complaint[kLongestText] = "";
  glGetShaderInfoLog(shader, kLongestText, nullptr, complaint);
  glAttachShader(program, shader);
  // This only marks the shader: it lives on while it is attached and goes with the program.
  glDeleteShader(shader);
  return complaint;
}

Program::Program(const Shader& shader, const std::string& defines) {
  std::string complaints = AttachStage(m_name, GL_VERTEX_SHADER, kVersion, defines, shader.source);
  complaints += AttachStage(m_name, GL_FRAGMENT_SHADER, kVersion, defines, shader.source);
  glLinkProgram(m_name);

  GLint linked = GL_FALSE;
  glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
  m_linked = linked == GL_TRUE;
  if (m_linked) {
    ListUniforms();
    return;
  }
  char complaint[kLongestText] = "";
  glGetProgramInfoLog(m_name, kLongestText, nullptr, complaint);
  Log::Error("the shader {} does not compile: {}{}", shader.name, complaints, complaint);
}

void Program::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[kLongestText];
    GLint length;
    GLenum type;
    glGetActiveUniform(m_name, i, kLongestText, nullptr, &length, &type, name);
    m_uniforms.push_back({name, glGetUniformLocation(m_name, name), type});
  }
}

bool Program::Use() const {
  if (m_linked) glUseProgram(m_name);
  return m_linked;
}

void Program::SetUniforms(const Look& look, Textures& textures) const {
  int unit = 0;
  for (const Uniform& uniform : m_uniforms) {
    const Properties::Value* const value = look.Find(uniform.name);
    if (uniform.type == GL_SAMPLER_2D) {
      const auto* const texture = std::get_if<std::shared_ptr<const Texture>>(value);
      textures.Bind(unit, texture ? texture->get() : nullptr);
      // Samplers take units in the order they are listed, from 0: sampler, float, sampler gives
      // units 0 and 1.
      glUniform1i(uniform.location, unit++);
    } else {
      SetNumbers(uniform.location, uniform.type, value);
    }
  }
}

const Program& Programs::For(const Look& look) {
  const std::vector<std::string>& keywords = look.shader.keywords;
  Variant variant{look.pass, 0};
  // Bit i stands for keyword i: of three keywords, the first and third on make 1 + 4 = 5.
  for (std::size_t i = 0; i < keywords.size(); ++i) variant.second |= look.HasKeyword(keywords[i]) << i;

  // A changed shader drops all its variants, and with them any Program reference handed out
  // before.
  auto& variants = m_twins.Of(look.shader.revision, [](auto& stale) { stale.clear(); });
  if (const auto known = variants.find(variant); known != variants.end()) return known->second;
  std::string defines = fmt::format("#define PASS {}\n", look.pass);
  for (const std::string& keyword : keywords) {
    if (look.HasKeyword(keyword)) defines += fmt::format("#define {}\n", keyword);
  }
  ++m_compiled;
  // Built in place, as a Program can be neither copied nor moved. One that failed to link is kept
  // too, so it is not compiled again at each draw.
  return variants.try_emplace(variant, look.shader, defines).first->second;
}

}  // namespace velmo::gl
