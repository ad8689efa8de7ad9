#pragma once

#include "character/effects/velmo_reflection_root.h"

namespace velmo {

// Beside the MeshRenderer of a surface that lies in its root's mirror.
class VelmoReflectionObj : public Component {
 public:
  // Unless it is set, the one on the parent or, without a parent, on this object.
  Handle<VelmoReflectionRoot> reflection;

  void Describe(FieldList& fields) override;

 protected:
  // Rather than at the start, so that the mirror shows in a frame drawn as soon as it is switched on.
  void OnEnable() override;
  void OnMessage(std::string_view name, const std::any& argument) override;
};

}  // namespace velmo
