#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace velmo {

class SkinnedMeshRenderer;

// A head may lack any mesh or shape, so these pass over an empty handle and an index that the mesh does not
// have.
void SetShapeWeight(Handle<SkinnedMeshRenderer> mesh, int index, float weight);
float ShapeWeight(Handle<SkinnedMeshRenderer> mesh, int index);
// -1 when there is none of that name.
int ShapeIndex(Handle<SkinnedMeshRenderer> mesh, std::string_view name);
std::vector<std::string> ShapeNames(Handle<SkinnedMeshRenderer> mesh);

// For guessing what an artist meant by a name.
std::string LowerCase(std::string name);

namespace ExpressionUtility {

enum class BlendDirection { Increment, Decrement };

float ClampValue(float value, float range);
// One step of `speed` within 0 to `range`. A value above the range comes down, whatever the direction.
float LerpRangeOfMotion(float value, float speed, float range, BlendDirection direction);
float Lerp3DEyeTracking(float value, float target, float speed);
Vec3 Lerp2DEyeTracking(Vec3 current, Vec3 target, float speed);
float ScaleRange(float value, float inMin, float inMax, float outMin, float outMax);

}  // namespace ExpressionUtility

// Gives the mesh beside it the weights of another. Eye motion drives one mesh, and each iris is a mesh of its
// own.
class BlendShapeFollower : public Component {
 public:
  Handle<SkinnedMeshRenderer> leader;

  void Describe(FieldList& fields) override;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Handle<SkinnedMeshRenderer> m_mesh;
};

}  // namespace velmo
