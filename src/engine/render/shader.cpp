#include "engine/render/shader.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/base/error.h"

namespace velmo {
namespace {

constexpr std::string_view kFolder = "Shaders/";

// A quoted name may hold spaces and comes back without its quotes; at the end of the line the
// result is empty.
std::string NextWord(std::istream& words) {
  std::string word;
  words >> std::quoted(word);
  return word;
}

// The names must stand in the order of the enum's values, since the position of the match is cast:
// "Add" is found at 2, which is Blend::Add.
template <class E>
E NextChoice(std::istream& words, std::initializer_list<std::string_view> names) {
  const std::string word = NextWord(words);
  const auto found = std::ranges::find(names, word);
  if (found == names.end()) Fail("\"{}\" is not a choice here", word);
  return static_cast<E>(found - names.begin());
}

void ReadPragma(std::istream& words, Shader& shader) {
  const std::string pragma = NextWord(words);
  if (pragma == "blend") {
    shader.state.blend = NextChoice<Blend>(words, {"Opaque", "Alpha", "Add", "Multiply"});
    shader.queue = Queue::Transparent;
  } else if (pragma == "cull") {
    shader.state.cull = NextChoice<Cull>(words, {"Back", "Front", "Off"});
  } else if (pragma == "queue") {
    shader.queue = NextChoice<Queue>(words, {"Opaque", "Backdrop", "Transparent"});
  } else if (pragma == "tag") {
    words >> shader.tag;
  } else if (pragma == "casts_shadows") {
    shader.castsShadows = true;
  } else if (pragma == "keywords") {
    for (std::string keyword; words >> keyword;) shader.keywords.push_back(keyword);
  } else if (pragma == "passes") {
    words >> shader.passes;
  } else if (pragma == "hull") {
    words >> shader.hullKeyword;
  } else if (pragma == "default") {
    const std::string uniform = NextWord(words);
    Vec4 value{0};
    words >> value.x >> value.y >> value.z >> value.w;
    shader.defaults.Set(uniform, value);
  } else {
    Fail("unknown pragma \"{}\"", pragma);
  }
}

}  // namespace

std::shared_ptr<Shader> Shader::Decode(const ResourceFile& file) {
  auto shader = std::make_shared<Shader>();
  shader->name = file.path.starts_with(kFolder) ? file.path.substr(kFolder.size()) : file.path;
  shader->AddText(file.bytes, 0);
  return shader;
}

std::shared_ptr<const Shader> Shader::Find(std::string_view shaderName) {
  return Resources().Load<Shader>(fmt::format("{}{}", kFolder, shaderName));
}

bool Shader::HasUniform(std::string_view uniform) const {
  return std::ranges::find(m_uniforms, uniform) != m_uniforms.end();
}

void Shader::AddText(const std::string& text, int depth) {
  constexpr int kDeepestInclude = 8;
  // The shader's own text has depth 0, so eight levels of includes pass and the ninth fails, which
  // ends a circle.
  if (depth > kDeepestInclude) Fail("its includes go round in a circle");

  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    const std::string first = NextWord(words);
    if (first == "#include") {
      AddText(Resources().Require<TextResource>(fmt::format("{}{}", kFolder, NextWord(words)))->text,
              depth + 1);
    } else if (first == "#pragma") {
      ReadPragma(words, *this);
    } else {
      source += line + '\n';
    }
    if (first == "uniform") {
      // From "uniform vec4 _Color;" the semicolon is cut off and what follows the last space,
      // "_Color", is kept.
      const std::string declaration = line.substr(0, line.find(';'));
      m_uniforms.push_back(declaration.substr(declaration.rfind(' ') + 1));
    }
  }
}

}  // namespace velmo
