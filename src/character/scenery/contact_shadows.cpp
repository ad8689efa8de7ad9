/*
 * Rebuilds a mesh of flat quads at every late update, with one at floor height below each bone
 * that was found and is low enough.
 */
#include "character/scenery/contact_shadows.h"

#include "engine/scene/fields.h"

namespace velmo {

void ContactShadows::Spot::Describe(FieldList& fields) {
  fields.Add("bone", bone);
  fields.Add("radius", radius);
  fields.Add("height", height);
  fields.Add("strength", strength);
}

void ContactShadows::Describe(FieldList& fields) {
  fields.Add("materials", materials);
  fields.Add("spots", spots);
}

// Both pointers share one mesh, so refilling m_quads changes what the renderer holds.
void ContactShadows::OnCreate() { mesh = m_quads = std::make_shared<Mesh>(); }

void ContactShadows::OnLateUpdate() {
  // The first bone stands for the whole skeleton: once it is gone or inactive, all are looked up
  // again.
  if (m_bones.empty() || !m_bones[0] || !m_bones[0]->IsActive()) FindBones();
  m_quads->ClearQuads();
  for (std::size_t i = 0; i < m_bones.size(); ++i) {
    if (m_bones[i]) AddSpot(spots.at(i), m_bones[i]->Position());
  }
}

void ContactShadows::FindBones() {
  m_bones.clear();
  const Handle<SceneObject> top = spots.empty() ? nullptr : SceneObject::FindInScene(spots[0].bone);
  if (!top) return;
  // A bone that is not found still takes its place, since bones and spots are paired by index.
  for (const Spot& spot : spots) m_bones.push_back(top->Find(spot.bone));
}

void ContactShadows::AddSpot(const Spot& spot, Vec3 bonePosition) {
  const float floor = Object().Position().y;
  // For a height of 0.5, a bone 0.25 above the floor gives 0.5, so a strength of 0.3 is drawn as
  // 0.15.
  const float nearness = 1 - glm::smoothstep(0.0f, spot.height, bonePosition.y - floor);
  if (nearness <= 0) return;
  const float edge = 2 * spot.radius;
  m_quads->AddQuad({bonePosition.x, floor, bonePosition.z}, kRight * edge, kForward * edge,
                   ToPixel({1, 1, 1, spot.strength * nearness}));
}

}  // namespace velmo
