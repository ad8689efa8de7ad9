/*
 * Turns the vowel heard in an audio source into a mouth shape. Each late update finds the vowel's
 * slot among the current vowels. A sequence frame face then gets one picture for it, while the
 * other targets have a weight per channel that glides towards its goal and is written out.
 * InitializeRecognizer must have built the channels and the recogniser before that. The switcher
 * below changes the mesh being driven as a clip plays.
 */
#include "character/face/vowel_lip_sync.h"

#include <algorithm>

#include "character/face/blend_shapes.h"
#include "character/face/expression_controls.h"
#include "character/face/live2d_helper.h"
#include "character/face/sequence_frame_face.h"
#include "engine/host/time.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/fields.h"

namespace velmo {
namespace {

// Covers settings that leave out the last vowels, and also the slot for silence, which lies beyond
// any list.
template <class T>
T EntryOr(const std::vector<T>& entries, std::size_t index, T otherwise) {
  return index < entries.size() ? entries[index] : otherwise;
}

}  // namespace

// The names keep the order of the enumerators.
std::span<const std::string_view> EnumNames(ETargetType) {
  static constexpr std::string_view kNames[] = {"BlendShape", "Live2D", "SequenceFrame", "MultiBlendShape",
                                                "ExpressionControlMouth"};
  return kNames;
}

std::span<const std::string_view> EnumNames(ELipSyncMethod) {
  static constexpr std::string_view kNames[] = {"Runtime", "Baked"};
  return kNames;
}

void VelmoVowelsLipSyncAdvanced::Describe(FieldList& fields) {
  LipSync::Describe(fields);
  fields.Add("lipSyncMethod", lipSyncMethod);
  fields.Add("recognizerLanguage", recognizerLanguage);
  fields.Add("targetType", targetType);
  fields.Add("windowSize", windowSize);
  fields.Add("amplitudeThreshold", amplitudeThreshold);
  fields.Add("moveTowardsSpeed", moveTowardsSpeed);
  fields.Add("targetBlendShapeObject", targetBlendShapeObject);
  fields.Add("targetExpressionControlMouthObject", targetExpressionControlMouthObject);
  fields.Add("propertyNames", propertyNames);
  fields.Add("propertyMinValue", propertyMinValue);
  fields.Add("propertyMaxValue", propertyMaxValue);
  fields.Add("propertySetNames", propertySetNames);
  fields.Add("propertyMultiValues", propertyMultiValues);
  fields.Add("targetLive2DHelper", targetLive2DHelper);
  fields.Add("paramXName", paramXName);
  fields.Add("paramYName", paramYName);
  fields.Add("paramMaxValues", paramMaxValues);
  fields.Add("targetEmotionControlHelper", targetEmotionControlHelper);
  fields.Add("paramIndexValues", paramIndexValues);
  fields.Add("paramIndexValueShut", paramIndexValueShut);
  fields.Add("paramIndexImage", paramIndexImage);
}

// Without the mesh it needs, it returns before building anything: on the first call no recogniser
// exists and OnLateUpdate stops after the talking flag.
void VelmoVowelsLipSyncAdvanced::InitializeRecognizer() {
  const bool needsMesh =
      targetType != ETargetType::SequenceFrame && targetType != ETargetType::ExpressionControlMouth;
  if (needsMesh && !targetBlendShapeObject) return;
  amplitudeThreshold = std::max(amplitudeThreshold, 0.0f);
  // Written back to the setting. A full change of weight thus takes between 0.2 seconds, at 5, and
  // 0.04 seconds, at 25.
  moveTowardsSpeed = std::clamp(moveTowardsSpeed, 5.0f, 25.0f);
  // The channels are built anew, so each weight starts again from 0.
  m_channels.clear();
  for (const std::string& name :
       targetType == ETargetType::MultiBlendShape ? propertySetNames : propertyNames) {
    const auto& mouth = targetExpressionControlMouthObject;
    m_channels.push_back({ShapeIndex(targetBlendShapeObject, name), mouth ? mouth->Find(name) : nullptr});
  }
  m_recognizer.emplace(recognizerLanguage, windowSize, amplitudeThreshold);
}

void VelmoVowelsLipSyncAdvanced::ClaimMouthFrame(bool claim) {
  if (targetEmotionControlHelper) targetEmotionControlHelper->isLipSyncOverWriteMouth = claim;
}

// The claim follows isTalking, so timelines get the mouth back in pauses. It comes before
// ShowFrame, because the helper ignores an overwrite of an unclaimed mouth.
void VelmoVowelsLipSyncAdvanced::OnLateUpdate() {
  FollowTalking();
  ClaimMouthFrame(isTalking);
  if (lipSyncMethod != ELipSyncMethod::Runtime || !m_recognizer) return;
  const Vowel vowel = audioSource ? m_recognizer->RecognizeByAudioSource(*audioSource) : std::nullopt;
  // No vowel gives npos, which matches no channel and no setting.
  const std::size_t slot = vowel ? CurrentVowels().find(*vowel) : std::string_view::npos;
  if (targetType == ETargetType::SequenceFrame) return ShowFrame(slot);
  MoveWeights(slot);
  targetType == ETargetType::Live2D ? WriteLive2D() : WriteWeights();
}

// Moves each weight by at most one step. At speed 8 and 0.02 seconds a step is 0.16: a weight of 0
// goes to 0.16, while 0.9 lands on 1 without overshooting. In silence each goal is 0, so the mouth
// closes gradually.
void VelmoVowelsLipSyncAdvanced::MoveWeights(std::size_t slot) {
  const float step = moveTowardsSpeed * Time::Delta();
  for (std::size_t i = 0; i < m_channels.size(); ++i) {
    float target = i == slot;
    // Here the channels are shapes, not vowels, so the vowel picks a row of percentages: 70
    // becomes a goal of 0.7. A vowel without a row, or a shape without an entry, gets 0.
    if (targetType == ETargetType::MultiBlendShape)
      target = slot < propertyMultiValues.size() ? EntryOr(propertyMultiValues[slot], i, 0) * 0.01f : 0;
    float& weight = m_channels[i].weight;
    weight = std::clamp(target, weight - step, weight + step);
  }
}

void VelmoVowelsLipSyncAdvanced::WriteWeights() {
  for (const Channel& channel : m_channels) {
    // With the default range a weight of 0.5 writes 50.
    const float value = Lerp(propertyMinValue, propertyMaxValue, channel.weight);
    // The mouth control gets whole numbers, with the fraction cut off.
    if (targetType != ETargetType::ExpressionControlMouth) {
      SetShapeWeight(targetBlendShapeObject, channel.shape, value);
    } else if (targetExpressionControlMouthObject && channel.mouthValue) {
      *channel.mouthValue = std::trunc(value);
    }
  }
}

// Blends the vowels' points by weight: (1, 0) and (0, 1) at 0.5 each give (0.5, 0.5). A vowel
// whose shape index is negative adds nothing, though the mesh itself is not written here.
void VelmoVowelsLipSyncAdvanced::WriteLive2D() {
  if (!targetLive2DHelper) return;
  Vec2 sum{0};
  for (std::size_t i = 0; i < m_channels.size(); ++i) {
    if (m_channels[i].shape >= 0) sum += m_channels[i].weight * EntryOr(paramMaxValues, i, Vec2(0));
  }
  targetLive2DHelper->SetParamFloat(paramXName, sum.x);
  targetLive2DHelper->SetParamFloat(paramYName, sum.y);
}

// Silence and a vowel without a frame both show paramIndexValueShut. There is no glide between
// frames.
void VelmoVowelsLipSyncAdvanced::ShowFrame(std::size_t slot) {
  if (!isTalking || !targetEmotionControlHelper) return;
  // Also when the helper has that frame already: a timeline key may have put it there without showing it.
  targetEmotionControlHelper->OverWriteMouth(EntryOr(paramIndexValues, slot, paramIndexValueShut),
                                             paramIndexImage);
}

void LipSyncSwitcher::Describe(FieldList& fields) {
  fields.Add("audioSource", audioSource);
  fields.Add("lipSync", lipSync);
  fields.Add("targets", targets);
  fields.Add("keyTimePoints", keyTimePoints);
  fields.Add("targetIndexs", targetIndexs);
}

// Sets the mesh handle and nothing else. The shape indices stay those that InitializeRecognizer
// looked up, so the targets need their shapes at the same indices.
void LipSyncSwitcher::OnUpdate() {
  if (!audioSource || !lipSync || targets.empty()) return;
  const float time = audioSource->PlaybackTime();
  // Loops, so that a jump in the clip is caught up in one update. With end points 2, 5 and 9, time
  // 3 moves on to stretch 1; past 9 the last stretch stays.
  while (m_currentProgress + 1 < keyTimePoints.size() && time > keyTimePoints[m_currentProgress])
    ++m_currentProgress;
  while (m_currentProgress > 1 && time < keyTimePoints.at(m_currentProgress - 1)) --m_currentProgress;
  // A stretch without an index uses the first mesh, and an index out of range is held to the
  // nearest valid one.
  const int target = EntryOr(targetIndexs, m_currentProgress, 0);
  lipSync->targetBlendShapeObject = targets[std::clamp<int>(target, 0, targets.size() - 1)];
}

}  // namespace velmo
