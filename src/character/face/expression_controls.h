#pragma once

#include <vector>

#include "character/face/expression_layout.h"
#include "engine/scene/component.h"

namespace velmo {

class SkinnedMeshRenderer;

// Holds named weights from 0 to 100, which clips, the blink and the lip sync write. In each update, those
// that have changed go to their blend shapes on the meshes below.
class ExpressionControlBase : public Component {
 public:
  // Null for an unknown name.
  float* Find(std::string_view name);
  float& Def_cl() { return m_values.front().now; }

  void Describe(FieldList& fields) override;

 protected:
  explicit ExpressionControlBase(std::span<const ExpressionValue> layout)
      : m_layout(layout), m_values(layout.size()) {}

  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Value {
    float now = 0;  // as clips write it; only its whole part counts
    int applied = 0;
  };
  struct Target {
    int part;
    Handle<SkinnedMeshRenderer> mesh;
  };

  std::span<const ExpressionValue> m_layout;
  std::vector<Value> m_values;
  std::vector<Target> m_targets;
};

class ExpressionControlEye : public ExpressionControlBase {
 public:
  ExpressionControlEye() : ExpressionControlBase(EyeExpressions()) {}
};

class ExpressionControlEyebrow : public ExpressionControlBase {
 public:
  ExpressionControlEyebrow() : ExpressionControlBase(EyebrowExpressions()) {}
};

class ExpressionControlMouth : public ExpressionControlBase {
 public:
  ExpressionControlMouth() : ExpressionControlBase(MouthExpressions()) {}
};

}  // namespace velmo
