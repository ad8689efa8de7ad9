#pragma once

#include "bake/figure/body.h"

namespace velmo::bake {

// What garments have besides cloth that is cut from a shell. Each is made to fit a shell, given as its field.

// Cloth that hangs from the waist and clears the hips.
struct Drape {
  Vec2 y{0.75f, 1};     // of the hem and of the top
  Vec2 arc{-180, 180};  // from the front, toward the right
  float gap = 0.006f;   // from the shell
  float flare = 0.2f;   // how far it stands out for each metre that it falls
  int pleats = 8;
  float pleatDepth = 0.01f;
  float foldShade = 0.92f;

  void Describe(FieldList& fields);
  Surface Make(const Field& shell) const;
  // Negative on the side of each pleat that is turned into its fold.
  float FoldSide(Vec3 point) const;
};

// A lace, a zip, a collar or a knotted sleeve: a tube through points that are moved to the shell's surface.
struct Cord {
  std::vector<Vec3> path;          // in the T pose
  std::string bone = "cf_j_root";  // that the path moves with
  std::vector<Vec2> radii;         // along the surface and away from it, from end to end
  std::vector<float> lift{0};      // above the surface, likewise
  glm::ivec2 grid{6, 8};           // sides and segments
  bool mirror = false;
  int ink = 0;

  void Describe(FieldList& fields);
  Surface Make(const Field& shell, const Stance& stance) const;
};

// Both soles of a pair of shoes: wider than the upper, with a thick heel and a toe that curves up.
Surface MakeSoles(const Field& shell, const Stance& stance);

}  // namespace velmo::bake
