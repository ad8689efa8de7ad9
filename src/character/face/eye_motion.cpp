#include "character/face/eye_motion.h"

#include <algorithm>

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

}  // namespace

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
}

void EyeMotion3D::OnEnable() {
  m_blinkTimer = Time::Now() + Random::Between(kShortestBlinkInterval, maxBlinkInterval);
  m_glanceTimer = Time::Now() + Random::Between(kShortestInterval, maxRandomInterval);
  m_customShapeTimer = Time::Now() + Random::Between(kShortestInterval, maxCustomShapeInterval);
  lookAmount.blink = openMax;
  StartRoutine(TargetAffinityUpdate());
}

void EyeMotion3D::OnLateUpdate() {
  if (!useCustomShapesOnly) {
    if (randomBlink && Time::Now() > m_blinkTimer) {
      m_blinkTimer = Time::Now() + Random::Between(kShortestBlinkInterval, maxBlinkInterval);
      Blink(blinkDuration);
    }
    LookTracking(ChooseLook());
  }
  if (broadcastCS) ReportCustomShapes();
  MoveCustomShapes();
  if (!randomCustomShapes || customShapes.empty()) {
    m_customShapeTimer = Time::Now();
  } else if (Time::Now() > m_customShapeTimer) {
    PickRandomCustomShape();
  }
}

Handle<SkinnedMeshRenderer> EyeMotion3D::Skin(int index) const {
  return index >= 0 && index < std::ssize(skinnedMeshRenderers) ? skinnedMeshRenderers[index] : nullptr;
}

void EyeMotion3D::Blink(float duration) {
  if (!IsRunning(m_blinking)) m_blinking = StartRoutine(DoBlink(duration));
}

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

void EyeMotion3D::SetRandomGlance(bool glance) {
  randomGlance = glance;
  m_blinkTimer = m_glanceTimer = Time::Now();
}

Routine EyeMotion3D::TargetAffinityUpdate() {
  for (;;) {
    m_hasAffinity = targetAffinity && Random::Value() <= targetAffinityPercentage && TargetIsInSight();
    co_await Seconds(Within(targetAffinityTimerRange));
  }
}

Vec3 EyeMotion3D::LookDirection() const {
  const Vec3 way = lookTarget->Position() - eyePosition->Position();
  return way / std::max(glm::length(way), 1e-6f);
}

bool EyeMotion3D::TargetIsInSight() const {
  return lookTarget && eyePosition && (trackBehind || (invertTracking ? -1 : 1) * LookDirection().z > 0);
}

Vec2 EyeMotion3D::ChooseLook() {
  if (targetAffinity ? m_hasAffinity && lookTarget && eyePosition : TargetIsInSight()) return LookDirection();
  if (!randomGlance) return Vec2(0);
  if (Time::Now() > m_glanceTimer) {
    m_glanceTimer = Time::Now() + Random::Between(kShortestInterval, maxRandomInterval);
    const float range = rangeOfMotion / 100;
    m_glance = {Random::Between(-range, range), Random::Between(-range, range)};
  }
  return m_glance;
}

void EyeMotion3D::LookTracking(Vec2 look) {
  const float t = Time::Delta() * blendSpeed;
  const auto turn = [&](float toward, float& positive, float& negative) {
    if (toward == 0) return;
    float& rising = toward > 0 ? positive : negative;
    rising = Lerp(rising, std::abs(100 * toward), t);
    (toward > 0 ? negative : positive) -= blendSpeed;
  };
  turn(look.y, lookAmount.lookUp, lookAmount.lookDown);
  if (!invertTracking) {
    turn(look.x, lookAmount.lookRight, lookAmount.lookLeft);
  } else if (look.x != 0) {
    (look.x < 0 ? lookAmount.lookRight : lookAmount.lookLeft) = std::abs(100 * look.x);
  }

  const auto apply = [&](int shape, float& amount) {
    amount = ExpressionUtility::ClampValue(look == Vec2(0) ? Lerp(amount, 0, t) : amount, rangeOfMotion);
    SetShapeWeight(Skin(lookSkinIndex), shape, amount);
  };
  apply(lookUpIndex, lookAmount.lookUp);
  apply(lookDownIndex, lookAmount.lookDown);
  apply(lookRightIndex, lookAmount.lookRight);
  apply(lookLeftIndex, lookAmount.lookLeft);
}

EyeMotionCustomShape* EyeMotion3D::FindCustomShape(const ShapeKey& key) {
  const int* const index = std::get_if<int>(&key);
  const auto shape =
      index ? std::ranges::find(customShapes, *index, &EyeMotionCustomShape::shapeIndex)
            : std::ranges::find(customShapes, std::get<std::string>(key), &EyeMotionCustomShape::shapeName);
  return shape == customShapes.end() ? nullptr : &*shape;
}

void EyeMotion3D::SetCustomShapeDuration(ShapeKey key, float duration) {
  SetCustomShape(std::move(key));
  After(Seconds(duration), [this] { SetCustomShape(-1); });
}

void EyeMotion3D::SetCustomShapeOverride(const ShapeKey& key, bool on) {
  if (EyeMotionCustomShape* const shape = FindCustomShape(key)) shape->overrideOn = on;
}

void EyeMotion3D::SetCustomShapeOverrideDuration(const ShapeKey& key, float duration) {
  SetCustomShapeOverride(key, true);
  After(Seconds(duration), [this, key] { SetCustomShapeOverride(key, false); });
}

void EyeMotion3D::SetCustomShapesAllNotRandom(bool notRandom) {
  for (EyeMotionCustomShape& shape : customShapes) shape.notRandom = notRandom;
}

void EyeMotion3D::DisableAllCustomShapes() {
  for (EyeMotionCustomShape& shape : customShapes) shape.overrideOn = false;
}

void EyeMotion3D::ReportCustomShapes() {
  for (std::size_t i = 0; i < customShapes.size(); ++i) {  // a receiver may change the list
    EyeMotionCustomShape& shape = customShapes[i];
    if (std::exchange(shape.reportedOn, shape.isOn) == shape.isOn) continue;
    Broadcast(broadcastCSReceivers, propagateToChildrenCS, "EyeMotion_OnCustomShapeChanged",
              EyeMotionCustomShapeStatus{shape, this});
  }
}

void EyeMotion3D::MoveCustomShapes() {
  using namespace ExpressionUtility;
  const EyeMotionCustomShape* const selected = FindCustomShape(m_selectedShape);
  for (EyeMotionCustomShape& shape : customShapes) {
    if (shape.overrideOn || &shape == selected) {
      shape.shapeValue = LerpRangeOfMotion(shape.shapeValue, shape.blendSpeed, shape.rangeOfMotion,
                                           BlendDirection::Increment);
      if (shape.shapeValue == shape.rangeOfMotion) shape.isOn = true;
    } else if (shape.shapeValue > 0) {
      shape.shapeValue = std::max(shape.shapeValue - shape.blendSpeed, 0.0f);
      if (shape.shapeValue == 0) shape.isOn = false;
    } else {
      continue;
    }
    SetShapeWeight(Skin(CustomSkinIndex), shape.shapeIndex, shape.shapeValue);
  }
}

void EyeMotion3D::PickRandomCustomShape() {
  EyeMotionCustomShape& shape = customShapes[Random::Between(0, static_cast<int>(customShapes.size()))];
  if (shape.shapeName.empty() || shape.overrideOn || shape.notRandom) return;
  shape.blendSpeed = Within(randomCSBlendSpeed);
  shape.rangeOfMotion = Within(randomCSRangeOfMotion);
  SetCustomShapeOverrideDuration(shape.shapeName, Within(randomCSDuration));
  m_customShapeTimer += Random::Between(kShortestInterval, maxCustomShapeInterval);
}

}  // namespace velmo
