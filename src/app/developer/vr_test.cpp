/*
 * Each frame shows the accelerometer's reading and integrates it into a velocity and a position.
 */
#include "app/developer/vr_test.h"

#include "engine/host/time.h"
#include "engine/input/motion.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"

namespace velmo {

void VrTest::Describe(FieldList& fields) { fields.Add("label", label); }

void VrTest::OnUpdate() {
  constexpr float kForcePerG = 10;
  const Vec3 acceleration = Motion().Acceleration();
  label->SetText(fmt::format("x:{:.2f} y:{:.2f} z:{:.2f}", acceleration.x, acceleration.y, acceleration.z));
  // From rest, a reading of 1 over 0.1 s gives a velocity of 1 and a move of 0.1.
  m_velocity += acceleration * kForcePerG * Time::Delta();
  Object().SetPosition(Object().Position() + m_velocity * Time::Delta());
}

}  // namespace velmo
