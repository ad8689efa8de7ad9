#pragma once

#include "bake/geometry/meshing.h"

// The head is modelled in millimetres, in the space of its socket. What comes in pairs is described on the
// coach's right, which is +x.
namespace velmo::bake {

class Workbench;

inline constexpr float kMillimetre = 0.001f;

// An oval of the front view within which the skin is laid in rings around an opening.
struct Oval {
  Vec2 centre{0};
  Vec2 radii{1};

  void Describe(FieldList& fields);
  float Level(Vec2 point) const { return glm::length((point - centre) / radii); }
  Vec2 At(Vec2 direction) const { return centre + radii * direction; }
};

struct HeadDescription {
  std::vector<Lump> skull;
  std::vector<Lump> nose;
  std::vector<Lump> ear;
  // Curves of the front view, from the inner end to the outer.
  std::vector<Vec2> upperLid;
  std::vector<Vec2> lowerLid;
  std::vector<Vec2> brow;
  Oval eyeSocket;
  Oval iris;
  Oval muzzle;
  float mouthHeight = 0;

  void Describe(FieldList& fields);
};

class HeadShape : public HeadDescription {
 public:
  explicit HeadShape(const Workbench& bench);

  // The skin at a place of the front view, or a point that far above it.
  Vec3 Front(Vec2 place, float lift = 0) const;
  // The skin in a direction from a point inside the head.
  Vec3 Toward(Vec3 from, Vec3 direction) const;
  // Rounder than the true one, so that light and shadow meet in one calm line.
  Vec3 ShadingNormal(Vec3 point) const;

 private:
  Field m_bare;  // these two in metres
  Field m_whole;
};

// A sculpture in millimetres as a field in metres, the scale that the geometry's tolerances are made for.
Field InMetres(const std::vector<Lump>& lumps);
Surface MeshLumps(const std::vector<Lump>& lumps, float cell, std::size_t triangles);

// The part of the front view that a texture covers.
struct Canvas {
  Vec2 low;
  Vec2 high;
  glm::ivec2 pixels;

  Vec2 Uv(Vec2 place) const { return Vec2(place.x - low.x, high.y - place.y) / (high - low); }
};

// Both halves of the face share one texture, which runs on round the side of the head.
inline constexpr Canvas kFaceCanvas{{0, -60}, {128, 132}, {384, 576}};
inline constexpr Canvas kLidCanvas{{6, 20}, {70, 68}, {256, 192}};
inline constexpr Canvas kBrowCanvas{{4, 58}, {68, 90}, {256, 128}};
// About the middle of the iris, and not mirrored, so that the light falls alike on both eyes.
inline constexpr Canvas kIrisCanvas{{-14, -14}, {14, 14}, {128, 128}};

}  // namespace velmo::bake
