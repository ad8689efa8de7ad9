#pragma once

#include "engine/scene/scene_object.h"

namespace velmo {

// Eases the head below it toward the main camera, or back to its rest pose.
class HeadCortrol : public Component {
 public:
  bool headLook = false;
  int headAngelLimit = 70;  // degrees from the rest pose; beyond them the head lets the camera go

  // One frame's step.
  void LerpLookByLimit(SceneObject& bone, int angleLimit, bool enabled) const;
  // A step that stops at the limits instead of letting go.
  static void LerpLookByLimitNoSpring(SceneObject& bone, int leftRightLimit, int upLimit, int downLimit,
                                      bool enabled);

  void Describe(FieldList& fields) override;

 protected:
  void OnUpdate() override;

 private:
  Handle<SceneObject> m_headBone;
  Quat m_restRotation = kNoRotation;  // local
};

}  // namespace velmo
