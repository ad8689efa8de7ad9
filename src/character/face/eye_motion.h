#pragma once

#include <variant>

#include "engine/scene/scene_object.h"

namespace velmo {

class SkinnedMeshRenderer;
class VelmoBlendShapeLipSync3D;

struct EyeMotionBlendAmounts {
  float blink = 0;
  float lookDown = 0;
  float lookLeft = 0;
  float lookRight = 0;
  float lookUp = 0;
};

// Any blend shape that eye motion raises and lowers besides those of the eyes.
struct EyeMotionCustomShape {
  int shapeIndex = 0;
  std::string shapeName;
  float blendSpeed = 5;  // weight a frame
  float rangeOfMotion = 100;
  bool notRandom = false;
  bool overrideOn = false;  // held up
  bool isOn = false;        // has reached its range, and is not yet back at 0
  float shapeValue = 0;
  bool reportedOn = false;

  void Describe(FieldList& fields);
};

// The argument of the message "EyeMotion_OnCustomShapeChanged".
struct EyeMotionCustomShapeStatus : EyeMotionCustomShape {
  Handle<Component> instance;
};

// Marks the object from which the eyes look.
class EyeMotion3DGizmo : public Component {};

// Blinks, glances about, follows a target and plays small expressions at random, all with blend shapes.
// Weights run from 0 to 100, and times are seconds of game time.
class EyeMotion3D : public Component {
 public:
  // A custom shape, by blend-shape index or by name.
  using ShapeKey = std::variant<int, std::string>;

  std::vector<Handle<SkinnedMeshRenderer>> skinnedMeshRenderers;  // what the three skin indexes count in
  bool useCustomShapesOnly = false;
  EyeMotionBlendAmounts lookAmount;  // as last applied

  bool randomBlink = true;
  int blinkSkinIndex = 0;
  int blinkIndex = 0;
  float blinkDuration = 0.05f;  // held closed
  float blinkSpeed = 50;        // weight a frame
  float closeMax = 100;
  float openMax = 5;
  float maxBlinkInterval = 5;

  bool randomGlance = true;
  int lookSkinIndex = 0;
  int lookUpIndex = 0;
  int lookDownIndex = 0;
  int lookLeftIndex = 0;
  int lookRightIndex = 0;
  float blendSpeed =
      15;  // the rate a second toward a look, and the weight that the opposite one loses a frame
  float rangeOfMotion = 50;
  float maxRandomInterval = 3;

  Handle<SceneObject> eyePosition;
  Handle<SceneObject> lookTarget;
  Handle<SceneObject> lookTargetTracking;  // followed now: the look target, unless the affinity says not
  bool trackBehind = true;
  bool invertTracking = false;  // for a face that looks along -z
  bool targetAffinity = false;  // follows the target only part of the time
  float targetAffinityPercentage = 0.5f;
  Vec2 targetAffinityTimerRange{1, 5};

  bool randomCustomShapes = true;
  int CustomSkinIndex = 0;
  std::vector<EyeMotionCustomShape> customShapes;
  float maxCustomShapeInterval = 3;
  // The least and the most for a random shape.
  Vec2 randomCSBlendSpeed{0.75f, 2};
  Vec2 randomCSRangeOfMotion{10, 40};
  Vec2 randomCSDuration{0.25f, 2.5f};
  bool broadcastCS = false;
  std::vector<Handle<SceneObject>> broadcastCSReceivers;
  bool propagateToChildrenCS = false;
  // What AutoLinkCustomShapes was last told to leave out.
  bool excludeEyeShapes = true;
  Handle<VelmoBlendShapeLipSync3D> velmoBlendShapeLipSync3D;

  // Does nothing during a blink.
  void Blink(float duration);
  void SetBlendSpeed(float speed) { blendSpeed = glm::clamp(speed, 0.0f, 100.0f); }
  void SetRangeOfMotion(float range) { rangeOfMotion = glm::clamp(range, 0.0f, 100.0f); }
  void SetAffinityPercentage(float chance) { targetAffinityPercentage = glm::clamp(chance, 0.0f, 1.0f); }
  void SetRandomGlance(bool glance);
  void SetLookTarget(Handle<SceneObject> target) { lookTarget = std::move(target); }
  // Only while there is a look target; null stops the following.
  void SetLookTargetTracking(Handle<SceneObject> tracked);
  // Whether the last check of the affinity chose the target.
  bool HasAffinity() const { return m_hasAffinity; }

  // A key stands for every custom shape of that blend-shape index or name.
  // Raises these shapes in place of those chosen before; a key that finds none lets them fall.
  void SetCustomShape(ShapeKey key) { m_selectedShape = std::move(key); }
  void SetCustomShapeDuration(ShapeKey key, float duration);
  void SetCustomShapeOverride(const ShapeKey& key, bool on);
  // Holds them up for that long.
  void SetCustomShapeOverride(std::string_view name, float duration);
  void SetCustomShapeOverrideDuration(const ShapeKey& key, float duration);
  void SetCustomShapeBlendSpeed(std::string_view name, float speed);
  void SetCustomShapeRangeOfMotion(const ShapeKey& key, float range);
  // The first random shape is picked a frame later.
  void SetCustomShapeRandom(bool random);
  void SetCustomShapesAllNotRandom(bool notRandom);
  void SetCustomShapeExcludeEyes(bool exclude) { excludeEyeShapes = exclude; }
  void SetCustomShapeExcludeMouth(Handle<VelmoBlendShapeLipSync3D> lipSync) {
    velmoBlendShapeLipSync3D = std::move(lipSync);
  }
  void DisableAllCustomShapes();

  // These three fill in the settings from the names of shapes and bones.
  // Finds "blink", "lookUp" and the like; without meshes, among all that are below this object.
  void AutoLinkEyes();
  // Every shape of the custom mesh but, if so wished, those of the eyes and those of a lip sync.
  void AutoLinkCustomShapes(bool excludeEyes, Handle<VelmoBlendShapeLipSync3D> lipSync);
  void FindOrCreateEyePositionGizmo();

  void Describe(FieldList& fields) override;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Handle<SkinnedMeshRenderer> Skin(int index) const;
  template <class Action>
  void ForEachCustomShape(const ShapeKey& key, Action action);
  Routine DoBlink(float duration);
  Routine TargetAffinityUpdate();
  bool IsInFront(Vec3 direction) const;
  Vec2 ChooseLook();
  void LookTracking(Vec2 look);
  void ReportCustomShapes();
  void MoveCustomShapes();
  void PickRandomCustomShape();

  RoutineId m_blinking = RoutineId::None;
  // When the next of each is due.
  double m_blinkTimer = 0;
  double m_glanceTimer = 0;
  double m_customShapeTimer = 0;
  Vec2 m_glance{0};
  bool m_hasAffinity = false;
  Vec3 m_lookDirection{0};  // toward the tracked object, in world axes
  bool m_wasRandomCustomShapes = false;
  ShapeKey m_selectedShape = -1;
};

}  // namespace velmo
