#pragma once

#include "bake/gltf/model.h"
#include "bake/head/drawing.h"

namespace velmo::bake {

// Places on the scalp are angles from the middle of the skull: round from the nose toward the coach's right,
// and up from the level of the brows. A third number lets the hair hang that many millimetres below the
// place.

// Hair that lies close to the whole scalp, so that no skin shows between the locks.
struct HairCap {
  std::vector<float> hairline;  // a spline of its height, from the forehead round to the nape
  std::vector<float> lift;      // a spline from the crown to the hairline
  float shade = 0.8f;

  void Describe(FieldList& fields);
};

// Locks side by side, each blended from the guides nearest to it.
struct Locks {
  std::vector<std::vector<Vec3>> guides;  // places on the scalp, from root to tip
  int count = 1;
  // Splines from root to tip.
  std::vector<float> width;
  std::vector<float> lift;
  float flatness = 0.3f;  // thickness over width
  float ragged = 0;       // how far the tips stray, in degrees
  float wave = 0;         // millimetres to either side
  int segments = 8;
  bool mirror = false;
  std::string color = "hair";

  void Describe(FieldList& fields);
};

// Strands round a path through the head's space: a tail, a bun, a braid; with one strand, a tie or a wire.
struct Bundle {
  std::vector<Vec3> path;
  std::vector<float> radius;  // a spline along it
  int strands = 1;
  float twist = 0;  // turns from end to end
  bool braided = false;
  float ragged = 0;  // the share of its length that a strand may lack
  int segments = 10;
  int sides = 6;
  int joints = 0;  // with any, it swings; with -1, it goes along with the bundle before it
  bool mirror = false;
  std::string color = "hair";

  void Describe(FieldList& fields);
};

// An ellipsoid covered in round curls.
struct Curls {
  Vec3 at{0};
  Vec3 radii{1};
  int count = 0;
  float size = 0;

  void Describe(FieldList& fields);
};

struct HairStyle {
  std::optional<HairCap> cap;
  std::vector<Locks> locks;
  std::vector<Bundle> bundles;
  std::vector<Curls> curls;

  void Describe(FieldList& fields);
};

struct Hair {
  Model model;
  std::vector<std::string> chains;  // the first bone of each that swings
};

// The single hairs across a lock, for the shader "Hair".
Image StrandTexture();

// `socket` is where the bone that carries the hair lies in the head.
Hair BuildHair(const HairStyle& style, const Palette& palette, const HeadShape& head, const Mat4& socket);

}  // namespace velmo::bake
