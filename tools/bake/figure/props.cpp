/*
 * Builds a prop as one coloured mesh. Its parts become rounded boxes or turned profiles, which are
 * moved to their places and appended to a single primitive, where colours per vertex tell them
 * apart under one material.
 */
#include "bake/figure/props.h"

#include "bake/geometry/meshing.h"
#include "engine/scene/fields.h"

namespace velmo::bake {
namespace {

// A ball whose eighths are pulled apart, so that it has triangles only where it curves.
Surface RoundedBox(Vec3 size, float rounding) {
  constexpr int kSteps = 4;  // vertices in a quarter turn
  // The last vertex of a quarter and the first of the next share an angle: 0 to 7 give 0, 30, 60,
  // 90, 90, 120, 150, 180 degrees. They differ only in the corner that they belong to, so the
  // quads between them form the flat faces.
  const auto angle = [](int vertex) {
    return glm::radians(90.0f) * (vertex - vertex / kSteps) / (kSteps - 1);
  };
  // The rounding must not exceed half the smallest side, or the core turns inside out.
  const Vec3 core = size / 2.0f - rounding;
  Surface box;
  constexpr int kColumns = 4 * kSteps;
  for (int row = 0; row < 2 * kSteps; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Vec3 normal(std::sin(angle(row)) * std::cos(angle(column)), std::cos(angle(row)),
                        std::sin(angle(row)) * std::sin(angle(column)));
      const int quarter = column / kSteps;
      const Vec3 corner(quarter == 0 || quarter == 3 ? 1 : -1, row < kSteps ? 1 : -1, quarter < 2 ? 1 : -1);
      box.AddVertex(core * corner + normal * rounding, normal);
    }
  }
  const auto at = [](int row, int column) { return row * kColumns + column % kColumns; };
  for (int row = 0; row + 1 < 2 * kSteps; ++row) {
    for (int i = 0; i < kColumns; ++i)
      box.AddQuad(at(row, i), at(row, i + 1), at(row + 1, i + 1), at(row + 1, i));
  }
  constexpr int kLast = 2 * kSteps - 1;
  // At the poles the sine is 0, so the vertices of a quarter meet in one point, and one from each
  // quarter is enough to close the face.
  box.AddQuad(at(0, 3 * kSteps), at(0, 2 * kSteps), at(0, kSteps), at(0, 0));
  box.AddQuad(at(kLast, 0), at(kLast, kSteps), at(kLast, 2 * kSteps), at(kLast, 3 * kSteps));
  return box;
}

}  // namespace

void PropPart::Describe(FieldList& fields) {
  fields.Add("size", size);
  fields.Add("rounding", rounding);
  fields.Add("profile", profile);
  fields.Add("sides", sides);
  fields.Add("at", at);
  fields.Add("euler", euler);
  fields.Add("color", color);
}

Model MakeProp(const std::string& name, const std::vector<PropPart>& parts) {
  Model::Primitive whole;
  for (const PropPart& part : parts) {
    for (const Vec3 place : part.at) {
      Surface solid =
          part.profile.empty() ? RoundedBox(part.size, part.rounding) : Lathe(part.profile, part.sides);
      solid.Apply(Transform{place, FromEuler(part.euler)}.Matrix());
      solid.uvs.assign(solid.uvs.size(), Vec2(0));
      whole.surface.Append(solid);
      // Only the newly added vertices take this colour, as resize leaves those of earlier solids
      // alone.
      whole.colors.resize(whole.surface.positions.size(), part.color);
    }
  }
  Model model;
  model.AddMaterial({.name = "Material/Prop"});
  model.AddNode({.name = name, .primitives = {whole}});
  return model;
}

}  // namespace velmo::bake
