/*
 * Builds one surface, with a colour and a finish for each vertex, out of a tree of parts. Add
 * places each copy of a part under its parent and passes matrix, colour and finish down;
 * AddContent then adds the part's own shape, its planks, its children and the parts of the thing
 * it names, which leads back to Add. Random variation comes from one generator with a fixed seed,
 * so the same input gives the same assembly.
 */
#include "bake/scenery/assembly.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <random>

#include "bake/scenery/shapes.h"
#include "engine/base/error.h"

namespace velmo::bake {
namespace {

// What a part takes over from its parent.
struct Context {
  Mat4 matrix{1};
  Color color = kWhite;
  Finish finish = Finish::Shaded;
  int depth = 0;
};

class Assembler {
 public:
  explicit Assembler(const std::vector<Thing>& things) : m_things(things) {}

  void Add(const Part& part, const Context& parent) {
    // Things may use other things, so a circle among them would never end. Every level of nesting
    // counts, that of plain child parts too.
    constexpr int kDeepest = 16;
    if (parent.depth > kDeepest) Fail("the thing \"{}\" is made of itself", part.use);
    for (int copy = 0; copy < part.repeat.count; ++copy) {
      // Drawn once for each copy, so its mirror image shares the same scatter, twist and stretch.
      const Mat4 local = PlaceOf(part, copy);
      // A list of colours goes round: with three of them, copy 4 gets the second. Without a list
      // the part's own colour counts, then the parent's.
      const Color color =
          part.colors.empty() ? part.color.value_or(parent.color) : part.colors[copy % part.colors.size()];
      Context context{parent.matrix * local, color, part.finish.value_or(parent.finish), parent.depth + 1};
      AddContent(part, context);
      // The flip comes after the local placement, so it mirrors across the parent's middle: a part
      // at x = 2 appears again at x = -2.
      context.matrix = parent.matrix * Transform{.scale = {-1, 1, 1}}.Matrix() * local;
      if (part.mirror) AddContent(part, context);
    }
  }

  Assembly result;

 private:
  // From 0 to 0.999. Each call moves the generator on, so an added draw changes all that is built
  // after it.
  float Chance() { return static_cast<float>(m_dice() % 1000) / 1000; }
  Vec3 UpTo(Vec3 most) { return Vec3{Chance(), Chance(), Chance()} * most; }

  Mat4 PlaceOf(const Part& part, float copy) {
    const Repeat& repeat = part.repeat;
    // Braces evaluate from left to right, which fixes the order of the draws.
    const Transform pose{part.at + repeat.step * copy + UpTo(repeat.scatter),
                         FromEuler(part.euler + UpTo(repeat.twist)),
                         part.scale + repeat.grow * copy + UpTo(repeat.stretch)};
    // The turn is applied last and about the parent's origin, so copies set off from it form a
    // ring: four of them with a turn of 90 degrees make a full circle. Copy 0 gets no step, growth
    // or turn.
    return glm::mat4_cast(FromEuler(repeat.turn * copy)) * pose.Matrix();
  }

  void AddContent(const Part& part, const Context& context) {
    AddShape(part, context);
    if (part.planks) AddPlanks(part, context);
    for (const Part& child : part.parts) Add(child, context);
    if (part.use.empty()) return;
    const auto thing = std::ranges::find(m_things, part.use, &Thing::name);
    if (thing == m_things.end()) Fail("there is no thing \"{}\"", part.use);
    for (const Part& child : thing->parts) Add(child, context);
  }

  void AddShape(const Part& part, const Context& context) {
    Surface shape = ShapeOf(part);
    if (part.inside) shape.TurnInsideOut();
    shape.Apply(context.matrix);
    result.surface.Append(shape);
    // One entry for each vertex, in the order of the surface, so the three lists stay in step.
    for (const Vec2 uv : shape.uvs) {
      result.colors.push_back(part.shades.empty() ? context.color : ShadeAt(part.shades, uv.y));
      result.finishes.push_back(context.finish);
    }
  }

  // Rows along y with staggered ends. Each plank runs from one shade to another, and a darker seam lies
  // beside each row.
  void AddPlanks(const Part& part, Context context) {
    constexpr float kSeam = 0.006f;
    constexpr Color kSeamShade{0.8f, 0.76f, 0.72f, 1};
    const Vec2 half = Vec2(*part.planks) / 2.0f;
    const Vec2 plank{part.planks->z, part.planks->w};
    for (float x = -half.x; x < half.x; x += plank.x) {
      // Each row begins up to one plank before the edge and is cut to the area. With a half length
      // of 1, planks of 0.8 and a chance of 0.5 it begins at -1.4, so the first plank shows only
      // from -1 to -0.6.
      for (float y = -half.y - Chance() * plank.y; y < half.y; y += plank.y) {
        const float from = std::max(y, -half.y);
        const float to = std::min(y + plank.y, half.y);
        const Color color = part.colors.empty() ? context.color : part.colors[m_dice() % part.colors.size()];
        // The far end has 0.96 to 1.03 times the brightness of the near one.
        AddShape({.quad = Vec2(plank.x, to - from),
                  .shades = {color, color * Color(Vec3(0.96f + 0.07f * Chance()), 1)}},
                 Moved(context, {x + plank.x / 2, (from + to) / 2, 0}));
      }
      // Shifted a little along z, so that it does not share a plane with the planks.
      AddShape({.quad = Vec2(kSeam, 2 * half.y), .shades = {context.color * kSeamShade}},
               Moved(context, {x, 0, -0.001f}));
    }
  }

  // Multiplied from the right, so the offset is in the part's own space and turns and scales with
  // it.
  static Context Moved(Context context, Vec3 offset) {
    context.matrix *= Transform{offset}.Matrix();
    return context;
  }

  const std::vector<Thing>& m_things;
  std::mt19937 m_dice;
};

}  // namespace

Color ShadeAt(const std::vector<Color>& shades, float place) {
  // Three shades at place 0.75 give key 1.5, halfway between the second and the third. The clamp
  // keeps both indices in the list, which must not be empty.
  const float key = glm::clamp(place, 0.0f, 1.0f) * (shades.size() - 1);
  return glm::mix(shades[std::floor(key)], shades[std::ceil(key)], glm::fract(key));
}

Assembly Assemble(const Part& part, const std::vector<Thing>& things) {
  Assembler assembler(things);
  assembler.Add(part, {});
  return std::move(assembler.result);
}

}  // namespace velmo::bake
