#pragma once

#include "engine/render/properties.h"

namespace velmo {

enum class Blend { Opaque, Alpha, Add, Multiply };
enum class Cull { Back, Front, Off };

// When a surface is drawn, in this order: the opaque from near to far, the backdrop into what is left, the
// transparent from far to near.
enum class Queue { Opaque, Backdrop, Transparent };

struct DrawState {
  Blend blend = Blend::Opaque;  // anything else writes no depth
  Cull cull = Cull::Back;
};

// One GLSL ES 3.00 text for both stages, which it tells apart by `#ifdef VERTEX`. These lines are ours:
//
//   #include "Common"              another file of Shaders/
//   #pragma blend Alpha            a Blend; the queue becomes Transparent
//   #pragma cull Off               a Cull
//   #pragma queue Backdrop         a Queue
//   #pragma tag Distortion         for cameras that pick objects by their shaders
//   #pragma casts_shadows          its surfaces do; a receiver has the keyword SHADOWS instead
//   #pragma keywords A B           each is defined in the variants in which it is on
//   #pragma passes 4               PASS is defined as 0 to 3; a surface is drawn with pass 0
//   #pragma hull KEYWORD           while that is on, a surface's back faces are drawn too, with pass 1
//   #pragma default _Color 1 1 1 1 the value of a uniform that nobody sets; else it is zero, or white
//
// The keyword TEXTURED is on by itself while "_MainTex" is set.
class Shader {
 public:
  static constexpr std::string_view kExtensions[] = {".glsl"};
  static std::shared_ptr<Shader> Decode(const ResourceFile& file);
  // By its name below Shaders/, such as "Hidden/Uber"; null when it is missing or broken.
  static std::shared_ptr<const Shader> Find(std::string_view shaderName);

  bool HasUniform(std::string_view uniform) const;

  std::string name;
  std::string source;  // with its includes, and without our lines
  DrawState state;
  Queue queue = Queue::Opaque;
  std::string tag;
  bool castsShadows = false;
  std::vector<std::string> keywords;
  int passes = 1;
  std::string hullKeyword;
  Properties defaults;
  Revision revision;

 private:
  void AddText(const std::string& text, int depth);

  std::vector<std::string> m_uniforms;
};

}  // namespace velmo
