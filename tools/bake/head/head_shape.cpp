/*
 * Loads the head's description and finds points and normals on its skin by casting rays at
 * sculpted fields. One field holds the skull alone, the other the skull with the nose, and their
 * difference is what the nose adds to the shading. Callers work in millimetres and the fields in
 * metres, so each query converts on the way in and out.
 */
#include "bake/head/head_shape.h"

#include "bake/job.h"
#include "engine/scene/fields.h"

namespace velmo::bake {

void Oval::Describe(FieldList& fields) {
  fields.Add("centre", centre);
  fields.Add("radii", radii);
}

void HeadDescription::Describe(FieldList& fields) {
  fields.Add("skull", skull);
  fields.Add("nose", nose);
  fields.Add("ear", ear);
  fields.Add("upperLid", upperLid);
  fields.Add("lowerLid", lowerLid);
  fields.Add("brow", brow);
  fields.Add("eyeSocket", eyeSocket);
  fields.Add("iris", iris);
  fields.Add("muzzle", muzzle);
  fields.Add("mouthHeight", mouthHeight);
}

Field InMetres(const std::vector<Lump>& lumps) {
  // The value is scaled as well as the point, so that it remains a distance: 2 mm comes out as
  // 0.002.
  return [sculpture = Sculpture(lumps)](Vec3 point) { return sculpture(point / kMillimetre) * kMillimetre; };
}

Surface MeshLumps(const std::vector<Lump>& lumps, float cell, std::size_t triangles) {
  const Box bounds = Sculpture(lumps).Bounds();
  Surface surface =
      MeshField(InMetres(lumps), {bounds.min * kMillimetre, bounds.max * kMillimetre}, cell * kMillimetre);
  surface.Simplify(triangles);
  for (Vec3& position : surface.positions) position /= kMillimetre;
  return surface;
}

HeadShape::HeadShape(const Workbench& bench)
    : HeadDescription(ParseFields<HeadDescription>(bench.Read("content/figures/head/shape.json"))),
      m_bare(InMetres(skull)) {
  // The ears are left out, so rays meet the skin beneath them.
  std::vector<Lump> all = skull;
  all.insert(all.end(), nose.begin(), nose.end());
  m_whole = InMetres(all);
}

Vec3 HeadShape::Front(Vec2 place, float lift) const {
  const Vec3 skin = Cast(m_whole, {Vec3(place, 120) * kMillimetre, -kForward}, 0.12f);
  // Keeps x and y and moves only z, further where the skin slopes: with a normal z of 0.5, a lift
  // of 1 mm takes 2. The floor of 0.4 caps that at 2.5 times.
  return Vec3(place, skin.z / kMillimetre + lift / std::max(NormalAt(m_whole, skin).z, 0.4f));
}

Vec3 HeadShape::Toward(Vec3 from, Vec3 direction) const {
  direction = glm::normalize(direction);
  // Starts 160 mm out and looks back, so the outer skin is met first.
  return Cast(m_whole, {(from + direction * 160.0f) * kMillimetre, -direction}) / kMillimetre;
}

Vec3 HeadShape::ShadingNormal(Vec3 point) const {
  const Vec3 egg = glm::normalize((point - Vec3(0, 40, -10)) * Vec3(1, 0.5f, 1));
  point *= kMillimetre;
  // Nearly zero away from the nose, where both fields agree.
  const Vec3 ofNose = NormalAt(m_whole, point, 0.0015f) - NormalAt(m_bare, point, 0.0015f);
  return glm::normalize(glm::mix(NormalAt(m_bare, point, 0.012f), egg, 0.5f) + 0.8f * ofNose);
}

}  // namespace velmo::bake
