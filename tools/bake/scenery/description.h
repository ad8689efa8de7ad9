#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace velmo {
class FieldList;
}

// What the files in content/scenery say. Lengths are in metres.
namespace velmo::bake {

// Copies of a part. Each is moved by `step`, and then turned about its parent's origin by `turn`, once more
// than the one before.
struct Repeat {
  int count = 1;
  Vec3 step{0};
  Vec3 turn{0};
  float grow = 0;  // added to the scale of each further copy
  // The most by which chance adds to a copy's position, angles and scale.
  Vec3 scatter{0};
  Vec3 twist{0};
  Vec3 stretch{0};

  void Describe(FieldList& fields);
};

enum class Finish {
  Shaded,
  Open,  // nothing shades it: for long parts, whose only vertices are buried in their neighbours
  Glow   // neither takes light nor blocks it
};
inline std::span<const std::string_view> EnumNames(Finish) {
  static constexpr std::string_view kNames[] = {"Shaded", "Open", "Glow"};
  return kNames;
}

// One shape, or a thing by its name, or more parts.
struct Part {
  std::optional<Vec3> box;     // its size; `round` takes the edges off
  std::optional<Vec3> ball;    // its radii
  std::optional<Vec2> quad;    // its size; faces -z, like the next two
  std::optional<Vec2> disc;    // its inner and outer radius
  std::optional<Vec4> planks;  // the size of the floor, then of one plank
  std::optional<Vec2> leaf;    // its width and length; rises along y and bends toward z by `round`
  std::vector<Vec2> lathe;     // radius and height, from the top down; a point given twice is an edge
  std::vector<Vec3> rod;       // straight from point to point, of `radius`
  std::vector<Vec3> tube;      // the same, in a curve
  std::string use;
  std::vector<Part> parts;

  float round = 0;
  float radius = 0.02f;
  int sides = 8;
  bool inside = false;  // seen from within

  Vec3 at{0};
  Vec3 euler{0};
  Vec3 scale{1};
  Repeat repeat;
  bool mirror = false;  // once more, across the parent's x = 0

  // A part with none of these has its parent's colour.
  std::optional<Color> color;
  std::vector<Color> colors;     // for its copies, or its planks, in turn
  std::vector<Color> shades;     // blended from its top to its bottom, or from the middle of a disc outward
  std::optional<Finish> finish;  // likewise

  void Describe(FieldList& fields);
};

struct Thing {
  std::string name;
  std::vector<Part> parts;

  void Describe(FieldList& fields);
};

// Becomes one object of the model, and so is drawn or left out as a whole.
struct Group {
  std::string name;
  Part content;
  std::string material = "Material/Scenery/Props";
  // With a size, the content is flat: it lies in its own x-y plane, faces -z, and gets its light from a
  // texture of that extent instead of from its vertices. It is then drawn with `shader`.
  std::optional<Vec2> sheet;
  float texelsPerMetre = 24;
  std::string shader = "Scenery/Wall";

  void Describe(FieldList& fields);
};

struct Lamp {
  Vec3 at{0};
  Color color = kWhite;
  float reach = 1;

  void Describe(FieldList& fields);
};

// Each colour is the share of a surface's own colour that it brings out.
struct Lighting {
  Color sky = kWhite;     // on what faces up
  Color ground = kWhite;  // on what faces down
  Color fill{0};          // from the sun's side, through everything
  Color sun{0};
  Vec3 sunEuler{45, 0, 0};
  Color occluded = kWhite;  // what is left of the first three in a closed corner
  float occlusionReach = 1;
  std::vector<Lamp> lamps;  // these cast no shadows
  Color haze{0};            // its alpha is how much of it lies over what is at the far end of the range
  Vec2 hazeRange{0, 1};

  void Describe(FieldList& fields);
};

struct SceneryDescription {
  Lighting lighting;
  std::vector<Thing> things;
  std::vector<Group> groups;
  // From the top down. With a sky, the scenery is far away and becomes a panorama instead of a model.
  std::vector<Color> sky;

  void Describe(FieldList& fields);
};

}  // namespace velmo::bake
