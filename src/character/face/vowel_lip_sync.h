#pragma once

#include "character/face/lip_sync.h"
#include "character/face/vowel_recognizer.h"

namespace velmo {

class ExpressionControlMouth;
class LipSyncLive2DHelper;
class SkinnedMeshRenderer;
class VelmoSequenceFrameControlHelper;

enum class ETargetType { BlendShape, Live2D, SequenceFrame, MultiBlendShape, ExpressionControlMouth };
std::span<const std::string_view> EnumNames(ETargetType);

// With `Baked`, only the talking flag follows the voice.
enum class ELipSyncMethod { Runtime, Baked };
std::span<const std::string_view> EnumNames(ELipSyncMethod);

// Shapes a mouth to the vowel that is being spoken. Settings "by vowel" are in the order of CurrentVowels,
// and may leave the last ones out.
class VelmoVowelsLipSyncAdvanced : public LipSync {
 public:
  ELipSyncMethod lipSyncMethod = ELipSyncMethod::Runtime;
  ERecognizerLanguage recognizerLanguage = ERecognizerLanguage::Japanese;
  ETargetType targetType = ETargetType::SequenceFrame;
  int windowSize = 1024;
  float amplitudeThreshold = 0.01f;
  float moveTowardsSpeed = 8;  // of a weight from 0 to 1, in a second

  Handle<SkinnedMeshRenderer> targetBlendShapeObject;  // for BlendShape, Live2D and MultiBlendShape
  Handle<ExpressionControlMouth> targetExpressionControlMouthObject;
  std::vector<std::string> propertyNames;  // by vowel: a blend shape, or a value of the mouth control
  float propertyMinValue = 0;
  float propertyMaxValue = 100;

  std::vector<std::string> propertySetNames;          // the blend shapes of MultiBlendShape
  std::vector<std::vector<int>> propertyMultiValues;  // by vowel: the percentage of each

  Handle<LipSyncLive2DHelper> targetLive2DHelper;
  std::string paramXName;
  std::string paramYName;
  std::vector<Vec2> paramMaxValues;  // by vowel

  Handle<VelmoSequenceFrameControlHelper> targetEmotionControlHelper;
  std::vector<int> paramIndexValues;  // by vowel: a mouth frame
  int paramIndexValueShut = 1;
  int paramIndexImage = 0;

  VelmoVowelsLipSyncAdvanced() : LipSync("_OnTalkStatusChanged") {}

  std::string_view CurrentVowels() const { return VowelsOf(recognizerLanguage); }
  // Runs at the start; to be called again after a change of the settings.
  void InitializeRecognizer();

  void Describe(FieldList& fields) override;

 protected:
  void OnEnable() override { ClaimMouthFrame(true); }
  void OnStart() override { InitializeRecognizer(); }
  void OnLateUpdate() override;
  void OnDisable() override { ClaimMouthFrame(false); }

 private:
  // One for each vowel or, with MultiBlendShape, for each shape of the set.
  struct Channel {
    int shape = -1;
    float* mouthValue = nullptr;  // good while the mouth control lives
    float weight = 0;
  };

  void ClaimMouthFrame(bool claim);
  // A `slot` is a place in CurrentVowels; in silence it is beyond them.
  void MoveWeights(std::size_t slot);
  void ShowFrame(std::size_t slot);
  void WriteWeights();
  void WriteLive2D();

  std::optional<LipSyncRuntimeRecognizer> m_recognizer;
  std::vector<Channel> m_channels;
};

// Hands a lip sync from one mesh to another as a clip plays.
class LipSyncSwitcher : public Component {
 public:
  Handle<AudioSource> audioSource;
  Handle<VelmoVowelsLipSyncAdvanced> lipSync;
  std::vector<Handle<SkinnedMeshRenderer>> targets;
  std::vector<float> keyTimePoints;  // seconds, ascending: where each stretch ends
  std::vector<int> targetIndexs;     // for each stretch

  void Describe(FieldList& fields) override;

 protected:
  void OnUpdate() override;

 private:
  std::size_t m_currentProgress = 0;
};

}  // namespace velmo
