#pragma once

#include "character/face/expression_controls.h"

namespace velmo {

// Throws the dice for a blink every few seconds, and times its phases.
class AutoBlink : public Component {
 public:
  enum class Status { Close, HalfClose, Open };

  bool isActive = true;  // while it is off, the eyes stay as they are
  bool isBlink = false;
  float timeBlink = 0.4f;  // seconds
  float threshold = 0.3f;  // the chance that a throw brings no blink
  float interval = 3;      // seconds between throws

  void ResetTimer();
  void Describe(FieldList& fields) override;

 protected:
  void OnEnable() override;
  // The eyes are half closed for the last `halfShare` of the timer.
  void RunTimer(float halfShare);

  bool m_timerStarted = false;
  Status m_eyeStatus = Status::Close;

 private:
  Routine RandomChange();

  float m_timeRemaining = 0;
  RoutineId m_dice = RoutineId::None;
};

// Blinks through "Def_cl" of the eyes and the eyebrows.
class VelmoBlendShapeAutoBlink : public AutoBlink {
 public:
  Handle<ExpressionControlEye> ecEye;
  Handle<ExpressionControlEyebrow> ecEyeBrow;
  float ratio_Close = 85;  // below 100 the eyes never count as closed, and so never open again
  float ratio_HalfClose = 20;
  float ratio_Open = 0;
  float speed = 0.5f;  // the part of the way that a frame covers

  void Describe(FieldList& fields) override;

 protected:
  void OnUpdate() override { RunTimer(0.3f); }
  void OnLateUpdate() override;
};

}  // namespace velmo
