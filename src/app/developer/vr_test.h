#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace velmo {

class Label;

// Shows the accelerometer on a label, and lets it push the object about as a free body of mass 1.
class VrTest : public Component {
 public:
  Handle<Label> label;

  void Describe(FieldList& fields) override;

 private:
  void OnUpdate() override;

  Vec3 m_velocity{0};
};

}  // namespace velmo
