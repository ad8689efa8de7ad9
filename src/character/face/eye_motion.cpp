/*
 * Drives blend-shape weights for blinking, looking and custom shapes, once per late update. Timers
 * hold the game time at which the next random blink, glance or custom shape is due. Two routines
 * run beside the updates: one carries a blink through closing, holding and opening, the other
 * decides from time to time whether the target is followed. ChooseLook reduces the tracked
 * direction or a random glance to a Vec2, and LookTracking eases four directional weights toward
 * it. Custom shapes are only marked by the setters, through overrideOn or m_selectedShape;
 * MoveCustomShapes then raises or lowers them frame by frame.
 */
#include "character/face/eye_motion.h"

#include <algorithm>

#include "character/face/amplitude_lip_sync.h"
#include "character/face/blend_shapes.h"
#include "character/face/lip_sync.h"
#include "engine/host/random.h"
#include "engine/host/time.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/fields.h"

namespace velmo {
namespace {

constexpr float kShortestBlinkInterval = 1.5f;
constexpr float kShortestInterval = 0.25f;

float Within(Vec2 range) { return Random::Between(range.x, range.y); }

// An empty name matches nothing, or it would pick out every unnamed shape at once. The index -1
// likewise fits no shape counted from 0, which is why it serves as "none selected".
bool Matches(const EyeMotionCustomShape& shape, const EyeMotion3D::ShapeKey& key) {
  if (const int* const index = std::get_if<int>(&key)) return shape.shapeIndex == *index;
  const std::string& name = std::get<std::string>(key);
  return !name.empty() && shape.shapeName == name;
}

}  // namespace

// Only settings are listed; the running state in isOn, shapeValue and reportedOn stays out.
void EyeMotionCustomShape::Describe(FieldList& fields) {
  fields.Add("shapeIndex", shapeIndex);
  fields.Add("shapeName", shapeName);
  fields.Add("blendSpeed", blendSpeed);
  fields.Add("rangeOfMotion", rangeOfMotion);
  fields.Add("notRandom", notRandom);
  fields.Add("overrideOn", overrideOn);
}

void EyeMotion3D::Describe(FieldList& fields) {
  fields.Add("skinnedMeshRenderers", skinnedMeshRenderers);
  fields.Add("useCustomShapesOnly", useCustomShapesOnly);
  fields.Add("randomBlink", randomBlink);
  fields.Add("blinkSkinIndex", blinkSkinIndex);
  fields.Add("blinkIndex", blinkIndex);
  fields.Add("blinkDuration", blinkDuration);
  fields.Add("blinkSpeed", blinkSpeed);
  fields.Add("closeMax", closeMax);
  fields.Add("openMax", openMax);
  fields.Add("maxBlinkInterval", maxBlinkInterval);
  fields.Add("randomGlance", randomGlance);
  fields.Add("lookSkinIndex", lookSkinIndex);
  fields.Add("lookUpIndex", lookUpIndex);
  fields.Add("lookDownIndex", lookDownIndex);
  fields.Add("lookLeftIndex", lookLeftIndex);
  fields.Add("lookRightIndex", lookRightIndex);
  fields.Add("blendSpeed", blendSpeed);
  fields.Add("rangeOfMotion", rangeOfMotion);
  fields.Add("maxRandomInterval", maxRandomInterval);
  fields.Add("eyePosition", eyePosition);
  fields.Add("lookTarget", lookTarget);
  fields.Add("lookTargetTracking", lookTargetTracking);
  fields.Add("trackBehind", trackBehind);
  fields.Add("invertTracking", invertTracking);
  fields.Add("targetAffinity", targetAffinity);
  fields.Add("targetAffinityPercentage", targetAffinityPercentage);
  fields.Add("targetAffinityTimerRange", targetAffinityTimerRange);
  fields.Add("randomCustomShapes", randomCustomShapes);
  fields.Add("CustomSkinIndex", CustomSkinIndex);
  fields.Add("customShapes", customShapes);
  fields.Add("maxCustomShapeInterval", maxCustomShapeInterval);
  fields.Add("randomCSBlendSpeed", randomCSBlendSpeed);
  fields.Add("randomCSRangeOfMotion", randomCSRangeOfMotion);
  fields.Add("randomCSDuration", randomCSDuration);
  fields.Add("broadcastCS", broadcastCS);
  fields.Add("broadcastCSReceivers", broadcastCSReceivers);
  fields.Add("propagateToChildrenCS", propagateToChildrenCS);
  fields.Add("excludeEyeShapes", excludeEyeShapes);
  fields.Add("velmoBlendShapeLipSync3D", velmoBlendShapeLipSync3D);
}

// The waits count from the moment of enabling, so times left from before a pause cannot fire at
// once. Disabling stops all routines, so the affinity routine has to be started anew here, and the
// blink amount returns to open for the next blink to rise from.
void EyeMotion3D::OnEnable() {
  m_blinkTimer = Time::Now() + Random::Between(kShortestBlinkInterval, maxBlinkInterval);
  m_glanceTimer = Time::Now() + Random::Between(kShortestInterval, maxRandomInterval);
  m_customShapeTimer = Time::Now() + Random::Between(kShortestInterval, maxCustomShapeInterval);
  lookAmount.blink = openMax;
  // Without this the first update would take the setting for one just switched on and cut the
  // first random wait short.
  m_wasRandomCustomShapes = randomCustomShapes;
  StartRoutine(TargetAffinityUpdate());
}

void EyeMotion3D::OnStart() { lookTargetTracking = lookTarget; }

void EyeMotion3D::OnLateUpdate() {
  if (!useCustomShapesOnly) {
    if (randomBlink && Time::Now() > m_blinkTimer) {
      // The timer moves on even if a blink is still running and Blink ignores the call.
      m_blinkTimer = Time::Now() + Random::Between(kShortestBlinkInterval, maxBlinkInterval);
      Blink(blinkDuration);
    }
    if (!lookTarget) {
      lookTargetTracking = {};
    } else if (!targetAffinity) {
      // Without affinity this overrides what SetLookTargetTracking stored, so another tracked
      // object lasts only while targetAffinity is on.
      lookTargetTracking = lookTarget;
    }
    LookTracking(ChooseLook());
  }
  // Reporting comes before moving, so a change of isOn goes out in the update after the one that
  // made it.
  if (broadcastCS) ReportCustomShapes();
  MoveCustomShapes();
  if (randomCustomShapes && !customShapes.empty()) {
    if (!m_wasRandomCustomShapes) {
      // The comparison below is strict, so a shape is picked in a later frame, once time has
      // passed this mark.
      m_customShapeTimer = Time::Now();
    } else if (Time::Now() > m_customShapeTimer) {
      PickRandomCustomShape();
    }
  }
  m_wasRandomCustomShapes = randomCustomShapes;
}

template <class Action>
void EyeMotion3D::ForEachCustomShape(const ShapeKey& key, Action action) {
  for (EyeMotionCustomShape& shape : customShapes) {
    if (Matches(shape, key)) action(shape);
  }
}

Handle<SkinnedMeshRenderer> EyeMotion3D::Skin(int index) const {
  return index >= 0 && index < std::ssize(skinnedMeshRenderers) ? skinnedMeshRenderers[index] : nullptr;
}

// Two blinks at once would step the same amount against each other, hence the check of the running
// routine.
void EyeMotion3D::Blink(float duration) {
  if (!IsRunning(m_blinking)) m_blinking = StartRoutine(DoBlink(duration));
}

// Each step adds to the amount, writes the weight and waits a frame. With the defaults it closes
// in two frames, 5 to 55 to 100, holds for 0.05 seconds, then opens in two, 100 to 50 to 5. The
// clamp makes both loops end exactly on their limits, but blinkSpeed must be above 0 for them to
// end at all.
Routine EyeMotion3D::DoBlink(float duration) {
  const auto step = [this](float change) {
    lookAmount.blink = glm::clamp(lookAmount.blink + change, openMax, closeMax);
    SetShapeWeight(Skin(blinkSkinIndex), blinkIndex, lookAmount.blink);
    return NextFrame();
  };
  while (lookAmount.blink < closeMax) co_await step(blinkSpeed);
  co_await Seconds(duration);
  while (lookAmount.blink > openMax) co_await step(-blinkSpeed);
}

// Both timers fall due now, so with randomBlink on a blink accompanies the change, even when
// glances are being switched off.
void EyeMotion3D::SetRandomGlance(bool glance) {
  randomGlance = glance;
  m_blinkTimer = m_glanceTimer = Time::Now();
}

void EyeMotion3D::SetLookTargetTracking(Handle<SceneObject> tracked) {
  lookTargetTracking = lookTarget ? std::move(tracked) : nullptr;
}

// The eyes keep to the target, or to the rest of the world, for whole periods.
Routine EyeMotion3D::TargetAffinityUpdate() {
  // The choice comes first and the wait after it, so the first one is made as soon as the routine
  // starts. A new wait is drawn for every round.
  for (float wait = Within(targetAffinityTimerRange);; wait = Within(targetAffinityTimerRange)) {
    if (!targetAffinity) {
      m_hasAffinity = false;
    } else {
      if (lookTarget) {
        m_hasAffinity = Random::Value() <= targetAffinityPercentage;
        SetLookTargetTracking(m_hasAffinity ? lookTarget : nullptr);
      }
      if (m_hasAffinity && !trackBehind && lookTargetTracking && !IsInFront(m_lookDirection))
        SetLookTargetTracking(nullptr);
    }
    co_await Seconds(wait);
  }
}

// Only the sign of z counts, and a z of exactly 0 is not in front either way.
bool EyeMotion3D::IsInFront(Vec3 direction) const {
  return invertTracking ? direction.z < 0 : direction.z > 0;
}

// The result runs from -1 to 1 on each axis, x sideways and y upward. Zero on both means rest,
// which LookTracking takes as the sign to ease everything back.
Vec2 EyeMotion3D::ChooseLook() {
  if (lookTargetTracking && eyePosition) {
    const Vec3 way = lookTargetTracking->Position() - eyePosition->Position();
    // The lower bound avoids a division by zero when target and eyes coincide. A target 3 to the
    // side and 4 ahead gives (0.6, 0, 0.8); dropping z leaves a look of (0.6, 0), a sideways
    // weight of 60 before the clamp to rangeOfMotion.
    m_lookDirection = way / std::max(glm::length(way), 1e-6f);
    // With affinity on, the routine's choice alone decides; otherwise a target behind counts only
    // if trackBehind allows it. A refused target falls through to the glance.
    if (targetAffinity ? m_hasAffinity : trackBehind || IsInFront(m_lookDirection)) return m_lookDirection;
  }
  if (!randomGlance) return Vec2(0);
  if (Time::Now() > m_glanceTimer) {
    m_glanceTimer = Time::Now() + Random::Between(kShortestInterval, maxRandomInterval);
    // A rangeOfMotion of 50 gives glances within 0.5 either way, which become weights of at most
    // 50.
    const float range = rangeOfMotion / 100;
    m_glance = {Random::Between(-range, range), Random::Between(-range, range)};
  }
  return m_glance;
}

void EyeMotion3D::LookTracking(Vec2 look) {
  const float t = Time::Delta() * blendSpeed;
  // The side looked toward eases in while its opposite loses a fixed weight a frame. For look.y
  // 0.3, blendSpeed 15 and a frame of 0.02 seconds, t is 0.3, so lookUp goes from 0 to 9 of its 30
  // and lookDown drops by 15.
  const auto turn = [&](float toward, float& positive, float& negative) {
    if (toward == 0) return;
    float& rising = toward > 0 ? positive : negative;
    rising = Lerp(rising, std::abs(100 * toward), t);
    (toward > 0 ? negative : positive) -= blendSpeed;
  };
  turn(look.y, lookAmount.lookUp, lookAmount.lookDown);
  // For a face along -z, right lies toward negative x, so the sides swap; here the amount is set
  // at once, not eased.
  if (!invertTracking) {
    turn(look.x, lookAmount.lookRight, lookAmount.lookLeft);
  } else if (look.x != 0) {
    (look.x < 0 ? lookAmount.lookRight : lookAmount.lookLeft) = std::abs(100 * look.x);
  }

  // The clamped amount is stored back, so the next frame eases from what was really written to the
  // mesh.
  const auto apply = [&](int shape, float& amount) {
    amount = ExpressionUtility::ClampValue(look == Vec2(0) ? Lerp(amount, 0, t) : amount, rangeOfMotion);
    SetShapeWeight(Skin(lookSkinIndex), shape, amount);
  };
  apply(lookUpIndex, lookAmount.lookUp);
  apply(lookDownIndex, lookAmount.lookDown);
  apply(lookRightIndex, lookAmount.lookRight);
  apply(lookLeftIndex, lookAmount.lookLeft);
}

void EyeMotion3D::SetCustomShapeDuration(ShapeKey key, float duration) {
  SetCustomShape(std::move(key));
  After(Seconds(duration), [this] { SetCustomShape(-1); });
}

void EyeMotion3D::SetCustomShapeOverride(const ShapeKey& key, bool on) {
  ForEachCustomShape(key, [on](EyeMotionCustomShape& shape) { shape.overrideOn = on; });
}

void EyeMotion3D::SetCustomShapeOverride(std::string_view name, float duration) {
  const ShapeKey key{std::string(name)};
  // A name that fits no shape starts no timer.
  if (std::ranges::any_of(customShapes,
                          [&](const EyeMotionCustomShape& shape) { return Matches(shape, key); }))
    SetCustomShapeOverrideDuration(key, duration);
}

void EyeMotion3D::SetCustomShapeBlendSpeed(std::string_view name, float speed) {
  ForEachCustomShape(std::string(name), [speed](EyeMotionCustomShape& shape) { shape.blendSpeed = speed; });
}

void EyeMotion3D::SetCustomShapeRangeOfMotion(const ShapeKey& key, float range) {
  ForEachCustomShape(key, [range](EyeMotionCustomShape& shape) { shape.rangeOfMotion = range; });
}

void EyeMotion3D::SetCustomShapeRandom(bool random) {
  randomCustomShapes = random;
  m_customShapeTimer = Time::Now();
}

void EyeMotion3D::SetCustomShapeOverrideDuration(const ShapeKey& key, float duration) {
  SetCustomShapeOverride(key, true);
  // The key is captured by copy because the caller's may be gone by then, and the shapes are
  // looked up afresh in case the list has changed.
  After(Seconds(duration), [this, key] { SetCustomShapeOverride(key, false); });
}

void EyeMotion3D::SetCustomShapesAllNotRandom(bool notRandom) {
  for (EyeMotionCustomShape& shape : customShapes) shape.notRandom = notRandom;
}

// A shape chosen through SetCustomShape stays up; the others sink at their own blendSpeed in
// MoveCustomShapes.
void EyeMotion3D::DisableAllCustomShapes() {
  for (EyeMotionCustomShape& shape : customShapes) shape.overrideOn = false;
}

void EyeMotion3D::ReportCustomShapes() {
  for (std::size_t i = 0; i < customShapes.size(); ++i) {  // a receiver may change the list
    EyeMotionCustomShape& shape = customShapes[i];
    // The new state is stored before sending, so each change is reported once. The message holds a
    // copy of the shape, and the reference is not used after the broadcast, when it may no longer
    // be valid.
    if (std::exchange(shape.reportedOn, shape.isOn) == shape.isOn) continue;
    Broadcast(broadcastCSReceivers, propagateToChildrenCS, "EyeMotion_OnCustomShapeChanged",
              EyeMotionCustomShapeStatus{shape, this});
  }
}

void EyeMotion3D::MoveCustomShapes() {
  using namespace ExpressionUtility;
  for (EyeMotionCustomShape& shape : customShapes) {
    if (shape.overrideOn || Matches(shape, m_selectedShape)) {
      shape.shapeValue = LerpRangeOfMotion(shape.shapeValue, shape.blendSpeed, shape.rangeOfMotion,
                                           BlendDirection::Increment);
      // isOn changes only at the two ends, so a shape that turns back halfway reports nothing.
      if (shape.shapeValue == shape.rangeOfMotion) shape.isOn = true;
    } else if (shape.shapeValue > 0) {
      // Stopping at 0 makes the test below exact: from 40 at 1.5 a frame, the 27th step lands on
      // 0.
      shape.shapeValue = std::max(shape.shapeValue - shape.blendSpeed, 0.0f);
      if (shape.shapeValue == 0) shape.isOn = false;
    } else {
      // A shape at rest is not written, which leaves its weight to whatever else drives it.
      continue;
    }
    SetShapeWeight(Skin(CustomSkinIndex), shape.shapeIndex, shape.shapeValue);
  }
}

void EyeMotion3D::PickRandomCustomShape() {
  const EyeMotionCustomShape& shape = customShapes[Random::Between(0, static_cast<int>(customShapes.size()))];
  // The timer is left as it is, so another shape is drawn in the next update until one is
  // suitable. Shapes already held are passed over, so their time is not cut short.
  if (shape.shapeName.empty() || shape.overrideOn || shape.notRandom) return;
  const std::string name = shape.shapeName;
  // The drawn speed and range replace the shape's own and remain after it has sunk. Going by name,
  // shapes that share it move together.
  SetCustomShapeBlendSpeed(name, Within(randomCSBlendSpeed));
  SetCustomShapeRangeOfMotion(name, Within(randomCSRangeOfMotion));
  SetCustomShapeOverride(name, Within(randomCSDuration));
  m_customShapeTimer += Random::Between(kShortestInterval, maxCustomShapeInterval);
}

}  // namespace velmo
