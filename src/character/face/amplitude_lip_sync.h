#pragma once

#include "character/face/lip_sync.h"

namespace velmo {

class SkinnedMeshRenderer;
class VelmoSequenceFrameControlHelper;

enum class SayLevel { Rest, Small, Medium, Large };

// Sorts the loudness of a voice into four levels, a dozen times a second.
class AmplitudeLipSync : public LipSync {
 public:
  float audioUpdateDelay = 0.08f;  // seconds between samples
  int sampleSize = 64;             // bins of the spectrum
  float average = 0;               // of the bins; without a source, whatever is written here
  float saySmallTrigger = 0.0005f;
  float sayMediumTrigger = 0.003f;
  float sayLargeTrigger = 0.0055f;
  // Blend shapes on a 3D face, mouth frames on a 2D one.
  int saySmallIndex = 0;
  int sayMediumIndex = 0;
  int sayLargeIndex = 0;

  SayLevel Level() const;
  void Describe(FieldList& fields) override;

 protected:
  using LipSync::LipSync;

  void OnEnable() override;
  // When a sample has had its time, before the next is taken.
  virtual void OnSampleHeard() {}

 private:
  Routine UpdateSample();

  RoutineId m_sampling = RoutineId::None;
};

// Three mouth shapes that rise and fall, or one shape with a weight for each level.
enum class ELipDataType { SingleBlend, MultiBlend };
std::span<const std::string_view> EnumNames(ELipDataType);

class VelmoBlendShapeLipSync3D : public AmplitudeLipSync {
 public:
  ELipDataType dataType = ELipDataType::SingleBlend;
  Handle<SkinnedMeshRenderer> skinnedMeshRenderer;
  float blendSpeed = 10;  // weight a frame
  float rangeOfMotion = 100;
  int sayShapeIndex = 0;  // of MultiBlend
  // Settings with MultiBlend; with SingleBlend, the weights as they are now.
  float saySmallValue = 0;
  float sayMediumValue = 0;
  float sayLargeValue = 0;

  VelmoBlendShapeLipSync3D() : AmplitudeLipSync("Vocra_OnTalkStatusChanged") {}

  // Both ignore a value outside 0 to 100.
  void SetBlendSpeed(float speed);
  void SetRangeOfMotion(float range);
  // Takes the shapes whose names begin with "sayS", "sayM" and "sayL", and the object's own mesh and source
  // where none is set.
  void AutoLinkMouth();

  void Describe(FieldList& fields) override;

 protected:
  void OnLateUpdate() override;

 private:
  // Whether any of the three is still above 0.
  bool BlendThreeShapes();
  void SetOneShape();

  bool m_lockShapes = false;  // otherwise the shapes are left to others
};

class VelmoSequenceFrameLipSync2D : public AmplitudeLipSync {
 public:
  Handle<VelmoSequenceFrameControlHelper> EmotionControl;
  int sayRestIndex = 0;

  VelmoSequenceFrameLipSync2D() : AmplitudeLipSync("_OnTalkStatusChanged") {}

  // The configured helper, else the object's own, else a new one.
  VelmoSequenceFrameControlHelper& FindEmotionControlHelper() const;
  void Describe(FieldList& fields) override;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnSampleHeard() override;
};

}  // namespace velmo
