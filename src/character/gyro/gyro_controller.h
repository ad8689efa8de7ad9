#pragma once

#include "core/scene_singleton.h"

namespace velmo {

// Turns its object with the device. The way both faced when it was attached counts as straight ahead.
class GyroController : public Component {
 public:
  Handle<SceneObject> VrCameraCorrect;  // optional: turned back by the heading whenever this is enabled

  void AttachGyro();
  void DetachGyro() { m_gyroEnabled = false; }

  void Describe(FieldList& fields) override;

 private:
  void OnEnable() override;
  void OnStart() override { AttachGyro(); }
  void OnUpdate() override;

  Quat Target() const;
  void CorrectCamera();

  Quat m_cameraBase = kNoRotation;
  Quat m_referanceRotation = kNoRotation;
  bool m_gyroEnabled = true;
};

// Marks the gyroscope object, which does nothing but follow the device: its pitch is the player's tilt.
class Gyro : public SceneSingleton<Gyro> {
 public:
  // Degrees from 0 up to 360: 0 upright, 90 on its back, 270 on its face.
  float Pitch() const { return Object().LocalEuler().x; }
};

}  // namespace velmo
