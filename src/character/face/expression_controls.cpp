/*
 * Carries named weights to blend shapes. Row i of m_layout describes m_values[i]; OnStart collects
 * the meshes by name, and OnUpdate writes the changed weights to them.
 */
#include "character/face/expression_controls.h"

#include <algorithm>

#include "character/face/blend_shapes.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/fields.h"

namespace velmo {

float* ExpressionControlBase::Find(std::string_view name) {
  const auto row = std::ranges::find(m_layout, name, &ExpressionValue::name);
  // The pointer stays valid as long as the component, because m_values never changes size.
  return row == m_layout.end() ? nullptr : &m_values[row - m_layout.begin()].now;
}

void ExpressionControlBase::Describe(FieldList& fields) {
  for (std::size_t i = 0; i < m_layout.size(); ++i) fields.Add(m_layout[i].name, m_values[i].now);
}

void ExpressionControlBase::OnStart() {
  for (Handle<SkinnedMeshRenderer> mesh : Object().GetAllBelow<SkinnedMeshRenderer>()) {
    for (int part = 0; part < kFacePartCount; ++part) {
      // Meshes added below later are not picked up.
      if (std::ranges::count(MeshNames(FacePart(part)), mesh->Object().name))
        m_targets.push_back({part, mesh});
    }
  }
}

void ExpressionControlBase::OnUpdate() {
  for (std::size_t i = 0; i < m_values.size(); ++i) {
    Value& value = m_values[i];
    const int weight = static_cast<int>(value.now);
    // Stores and compares in one step. A move from 40.2 to 40.9 writes nothing, as both count as
    // 40, and neither does an initial 0.
    if (std::exchange(value.applied, weight) == weight) continue;
    for (const Target& target : m_targets)
      SetShapeWeight(target.mesh, m_layout[i].shapes[target.part], weight);
  }
}

}  // namespace velmo
