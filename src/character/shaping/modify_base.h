#pragma once

#include <map>

#include "character/shaping/shape_values.h"
#include "engine/scene/scene_object.h"

namespace velmo {

// Shapes the bones below its object. A writer only assigns a value: the next frame applies what has changed.
class ModifyBase : public Component {
 public:
  ShapeValues values;

  // Logs every shaped bone's angles and scale.
  void SaveBoneInfo() const;

 protected:
  explicit ModifyBase(ShapeParameters parameters) : values(parameters) {}

  // Those of `values`, with the effects that suit this object's bones.
  virtual ShapeParameters Parameters() const { return values.Parameters(); }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Apply(const ShapeParameter& parameter, int value) const;

  ShapeParameters m_parameters;
  std::map<std::string_view, Handle<SceneObject>> m_bones;
  std::vector<std::optional<int>> m_applied;
};

// On the skeleton's root.
class ModifyBody : public ModifyBase {
 public:
  ModifyBody() : ModifyBase(BodyParameters()) {}

 private:
  ShapeParameters Parameters() const override;
};

// On the head's root.
class ModifyHead : public ModifyBase {
 public:
  ModifyHead() : ModifyBase(FaceParameters()) {}
};

}  // namespace velmo
