/*
 * Gives the face code access to blend shapes by index, and the arithmetic that steps a weight from
 * frame to frame. The reads and writes go through HasShape, so callers need no checks of their
 * own. BlendShapeFollower builds on this to copy one mesh's weights to another.
 */
#include "character/face/blend_shapes.h"

#include <algorithm>

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/fields.h"

namespace velmo {
namespace {

// Turns away -1 as well, so a result of ShapeIndex can be passed on unchecked.
bool HasShape(Handle<SkinnedMeshRenderer> mesh, int index) {
  return mesh && mesh->mesh && index >= 0 && index < std::ssize(mesh->mesh->blendShapes);
}

}  // namespace

void SetShapeWeight(Handle<SkinnedMeshRenderer> mesh, int index, float weight) {
  if (HasShape(mesh, index)) mesh->SetBlendShapeWeight(index, weight);
}

float ShapeWeight(Handle<SkinnedMeshRenderer> mesh, int index) {
  return HasShape(mesh, index) ? mesh->BlendShapeWeight(index) : 0;
}

int ShapeIndex(Handle<SkinnedMeshRenderer> mesh, std::string_view name) {
  return HasShape(mesh, 0) ? mesh->mesh->FindBlendShape(name).value_or(-1) : -1;
}

std::vector<std::string> ShapeNames(Handle<SkinnedMeshRenderer> mesh) {
  std::vector<std::string> names;
  for (int i = 0; HasShape(mesh, i); ++i) names.push_back(mesh->mesh->blendShapes[i].name);
  return names;
}

std::string LowerCase(std::string name) {
  // std::tolower is undefined for negative values, which a plain char may hold for letters beyond
  // ASCII.
  for (char& letter : name) letter = std::tolower(static_cast<unsigned char>(letter));
  return name;
}

namespace ExpressionUtility {

float ClampValue(float value, float range) { return std::min(std::max(value, 0.0f), range); }

float LerpRangeOfMotion(float value, float speed, float range, BlendDirection direction) {
  value = ClampValue(value, 100);
  // A full step without a clamp: with range 50 and speed 10, 80 goes to 70, but 55 goes to 45.
  if (value > range) return value - speed;
  return ClampValue(direction == BlendDirection::Increment ? value + speed : value - speed, range);
}

float Lerp3DEyeTracking(float value, float target, float speed) {
  value = ClampValue(value, 100);
  if (value < target) value += speed;
  if (value > target) value -= speed;
  return ClampValue(value, target);
}

// A speed of 5 covers a quarter of the way in each call, and 20 all of it.
Vec3 Lerp2DEyeTracking(Vec3 current, Vec3 target, float speed) { return Lerp(current, target, speed / 20); }

float ScaleRange(float value, float inMin, float inMax, float outMin, float outMax) {
  // inMin and inMax must differ, and outMin must not exceed outMax. 5 in 0 to 10 becomes 50 in 0
  // to 100.
  return glm::clamp(std::abs(Lerp(outMin, outMax, (value - inMin) / (inMax - inMin))), outMin, outMax);
}

}  // namespace ExpressionUtility

void BlendShapeFollower::Describe(FieldList& fields) { fields.Add("leader", leader); }

void BlendShapeFollower::OnStart() { m_mesh = Object().Get<SkinnedMeshRenderer>(); }

void BlendShapeFollower::OnLateUpdate() {
  if (!leader) return;
  int index = 0;
  // Matches shapes by position, not by name, so both meshes need them in the same order; surplus
  // ones are passed over. In the late update, weights that the leader got during this frame's
  // updates are already there.
  for (float weight : leader->BlendShapeWeights()) SetShapeWeight(m_mesh, index++, weight);
}

}  // namespace velmo
