/*
 * Opens a mouth by the loudness of a voice. A routine averages the spectrum at intervals, and
 * Level sorts that average by three triggers. The 3D class reads the level in each late update and
 * moves blend shapes; the 2D class reads it after each sample's delay and hands a mouth frame to
 * its helper. Both call FollowTalking before they read isTalking, which decides whether the mouth
 * is theirs.
 */
#include "character/face/amplitude_lip_sync.h"

#include <numeric>

#include "character/face/blend_shapes.h"
#include "character/face/sequence_frame_face.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/fields.h"

namespace velmo {

void AmplitudeLipSync::Describe(FieldList& fields) {
  LipSync::Describe(fields);
  fields.Add("audioUpdateDelay", audioUpdateDelay);
  fields.Add("sampleSize", sampleSize);
  fields.Add("saySmallTrigger", saySmallTrigger);
  fields.Add("sayMediumTrigger", sayMediumTrigger);
  fields.Add("sayLargeTrigger", sayLargeTrigger);
  fields.Add("saySmallIndex", saySmallIndex);
  fields.Add("sayMediumIndex", sayMediumIndex);
  fields.Add("sayLargeIndex", sayLargeIndex);
}

SayLevel AmplitudeLipSync::Level() const {
  // The triggers must rise from small to large, or a level is never reached. A value equal to a
  // trigger belongs to the louder level: with the defaults, 0.002 is Small and 0.003 is Medium.
  if (average < saySmallTrigger) return SayLevel::Rest;
  if (average < sayMediumTrigger) return SayLevel::Small;
  return average < sayLargeTrigger ? SayLevel::Medium : SayLevel::Large;
}

void AmplitudeLipSync::OnEnable() {
  // Enabling again while the routine still runs must not start a second sampler.
  if (!IsRunning(m_sampling)) m_sampling = StartRoutine(UpdateSample());
}

Routine AmplitudeLipSync::UpdateSample() {
  // Sized once, so a new sampleSize counts only when the routine starts again. The minimum also
  // keeps the division below from dividing by zero.
  std::vector<float> bins(std::max(sampleSize, 2));
  // Once the voice stops, the silence is written once, so that the mouth comes to rest; after that the
  // average is left to whoever sets it.
  bool writeAverage = false;
  for (;;) {
    if (audioSource) {
      const bool playing = audioSource->IsPlaying();
      if (playing || writeAverage) {
        audioSource->GetSpectrumData(bins);
        average = std::accumulate(bins.begin(), bins.end(), 0.0f) / bins.size();
      }
      writeAverage = playing;
    }
    co_await Seconds(audioUpdateDelay);
    // Runs without a source too, so an average written from outside still reaches the mouth.
    OnSampleHeard();
  }
}

std::span<const std::string_view> EnumNames(ELipDataType) {
  static constexpr std::string_view kNames[] = {"SingleBlend", "MultiBlend"};
  return kNames;
}

void VelmoBlendShapeLipSync3D::Describe(FieldList& fields) {
  AmplitudeLipSync::Describe(fields);
  fields.Add("dataType", dataType);
  fields.Add("skinnedMeshRenderer", skinnedMeshRenderer);
  fields.Add("blendSpeed", blendSpeed);
  fields.Add("rangeOfMotion", rangeOfMotion);
  fields.Add("sayShapeIndex", sayShapeIndex);
  fields.Add("saySmallValue", saySmallValue);
  fields.Add("sayMediumValue", sayMediumValue);
  fields.Add("sayLargeValue", sayLargeValue);
}

void VelmoBlendShapeLipSync3D::SetBlendSpeed(float speed) {
  // NaN fails both comparisons and is ignored as well.
  if (speed >= 0 && speed <= 100) blendSpeed = speed;
}

void VelmoBlendShapeLipSync3D::SetRangeOfMotion(float range) {
  if (range >= 0 && range <= 100) rangeOfMotion = range;
}

void VelmoBlendShapeLipSync3D::AutoLinkMouth() {
  audioSource = FindAudioSource();
  if (!skinnedMeshRenderer) skinnedMeshRenderer = Object().Get<SkinnedMeshRenderer>();
  const std::vector<std::string> names = ShapeNames(skinnedMeshRenderer);
  // Case does not matter, and the last match wins. An index without a match keeps its value.
  for (int i = 0; i < std::ssize(names); ++i) {
    const std::string name = LowerCase(names[i]);
    if (name.starts_with("says")) saySmallIndex = i;
    if (name.starts_with("saym")) sayMediumIndex = i;
    if (name.starts_with("sayl")) sayLargeIndex = i;
  }
}

void VelmoBlendShapeLipSync3D::OnLateUpdate() {
  bool stillOpen = false;
  if (dataType == ELipDataType::SingleBlend) {
    stillOpen = BlendThreeShapes();
  } else {
    SetOneShape();
  }
  FollowTalking();
  // The blending above used the lock of the frame before. So when a closing shape goes from 10 to
  // 0, that 0 is still written to the mesh, and only then are the shapes released.
  m_lockShapes = isTalking || stillOpen;
}

bool VelmoBlendShapeLipSync3D::BlendThreeShapes() {
  using enum ExpressionUtility::BlendDirection;
  const auto blend = [&](SayLevel level, int shape, float& weight) {
    // Only the shape of the current level rises while the others fall, so levels cross-fade: with
    // the defaults, three frames after a change from a full Small to Medium the weights are 70 and
    // 30. At Rest all three fall.
    weight = ExpressionUtility::LerpRangeOfMotion(weight, blendSpeed, rangeOfMotion,
                                                  level == Level() ? Increment : Decrement);
    if (m_lockShapes) SetShapeWeight(skinnedMeshRenderer, shape, weight);
  };
  blend(SayLevel::Small, saySmallIndex, saySmallValue);
  blend(SayLevel::Medium, sayMediumIndex, sayMediumValue);
  blend(SayLevel::Large, sayLargeIndex, sayLargeValue);
  return saySmallValue > 0 || sayMediumValue > 0 || sayLargeValue > 0;
}

void VelmoBlendShapeLipSync3D::SetOneShape() {
  // In the order of SayLevel, which is the index.
  const float weights[] = {0, saySmallValue, sayMediumValue, sayLargeValue};
  if (m_lockShapes) SetShapeWeight(skinnedMeshRenderer, sayShapeIndex, weights[static_cast<int>(Level())]);
}

void VelmoSequenceFrameLipSync2D::Describe(FieldList& fields) {
  AmplitudeLipSync::Describe(fields);
  fields.Add("EmotionControl", EmotionControl);
  fields.Add("sayRestIndex", sayRestIndex);
}

VelmoSequenceFrameControlHelper& VelmoSequenceFrameLipSync2D::FindEmotionControlHelper() const {
  // The result is not stored in EmotionControl, and the methods below work only through that
  // field.
  return EmotionControl ? *EmotionControl : Object().GetOrAdd<VelmoSequenceFrameControlHelper>();
}

void VelmoSequenceFrameLipSync2D::OnEnable() {
  AmplitudeLipSync::OnEnable();
  // The mouth stays free until a late update finds the voice talking.
  if (EmotionControl) EmotionControl->isLipSyncOverWriteMouth = false;
}

void VelmoSequenceFrameLipSync2D::OnLateUpdate() {
  FollowTalking();
  if (EmotionControl) EmotionControl->isLipSyncOverWriteMouth = isTalking;
}

void VelmoSequenceFrameLipSync2D::OnSampleHeard() {
  // In the order of SayLevel. The frame is sent in silence too; the flag from OnLateUpdate tells
  // the helper whether there is talk.
  const int frames[] = {sayRestIndex, saySmallIndex, sayMediumIndex, sayLargeIndex};
  if (EmotionControl) EmotionControl->OverWriteMouth(frames[static_cast<int>(Level())], 0);
}

}  // namespace velmo
