#pragma once

#include "character/face/auto_blink.h"
#include "engine/resource/resource_store.h"
#include "engine/scene/scene_object.h"

// A flat face: two eye quads and a mouth quad that each show one cell of a grid of drawings. Their shader,
// "SequenceFrame", counts the cells from 1, row by row from the top left.
namespace velmo {

class ClipPlayer;
class Texture;

struct EmotionItem {
  std::shared_ptr<Texture> EmotionTexture;
  int row = 4;     // cells in a row
  int column = 4;  // cells in a column

  void Describe(FieldList& fields);
};

struct EmotionAtlasProvider {
  std::vector<EmotionItem> items;

  void Describe(FieldList& fields);
};

struct KeyData {
  // Atlas items, then frames within them.
  int UseImageIndex_Eye_L = 0;
  int UseImageIndex_Eye_R = 0;
  int UseImageIndex_Mouth = 0;
  int index_Eye_L = 0;
  int index_Eye_R = 0;
  int index_Mouth = 0;
  float waitTime = 0;  // seconds that the key lasts

  void Describe(FieldList& fields);
};

struct ExpressionsData {
  std::string animationName;
  float timelength = 0;
  std::vector<KeyData> list;

  void Describe(FieldList& fields);
};

struct Animation2Expression {
  static constexpr std::string_view kExtensions[] = {".json"};
  static std::shared_ptr<Animation2Expression> Decode(const ResourceFile& file);

  std::string Name = "Express";
  std::vector<ExpressionsData> AnimatorExpressionList;

  void Describe(FieldList& fields);
};

class VelmoSequenceFrameControlHelper : public Component {
 public:
  Handle<SceneObject> Eye_L;
  Handle<SceneObject> Eye_R;
  Handle<SceneObject> Mouth;
  std::optional<EmotionAtlasProvider> Atlas_Eye;
  std::optional<EmotionAtlasProvider> Atlas_Mouth;
  // Floats, so that a clip can key them.
  float Index_Eye_L = 1;
  float Index_Eye_R = 2;
  float Index_Mouth = 1;
  float AtlasIndex_Eye_L = 0;
  float AtlasIndex_Eye_R = 0;
  float AtlasIndex_Mouth = 0;

  bool IsAttathBone = false;  // the root of the quads follows HeadBone
  Handle<SceneObject> HeadBone;
  Handle<SceneObject> Root_Eye_Mouth;

  std::shared_ptr<Animation2Expression> animation2ExpressionData;
  Handle<ClipPlayer>
      animation;  // a timeline plays only if this has a clip of its name, and loops as that does
  float AutoPlaySpeed = 1;

  // While one of these is set, that part shows only what is written over it.
  bool isAutoBlink = false;
  bool isLipSyncOverWriteMouth = false;

  void OverWriteMouth(int index, int atlasIndex);
  void OverWriteEye(int indexL, int indexR, int atlasL, int atlasR);
  void PlayExpression(std::string_view animName);
  // Goes back to the frames that the face was created with.
  void StopExpression();

  void Describe(FieldList& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Follow();
  void ExpressionUpdate();
  void SetEmotion(const KeyData& key);
  void ShowEyes() const;
  void ShowMouth() const;

  Vec3 m_defaultFrames{0};
  Transform m_rootOrigin;
  bool m_rootAtOrigin = true;
  std::optional<ExpressionsData> m_playing;
  bool m_loops = false;
  float m_runningTime = 0;
};

// A cycle of closed, half closed and open runs all the time; a blink shows what is left of the current one.
class VelmoSequenceFrameAutoBlink : public AutoBlink {
 public:
  Handle<VelmoSequenceFrameControlHelper> emotionControl;  // without one, the object's own
  int Eye_Open_L = 1;
  int Eye_Open_R = 2;
  int Eye_HalfClose_L = 15;
  int Eye_HalfClose_R = 16;
  int Eye_Close_L = 7;
  int Eye_Close_R = 8;

  void SetCloseEyes() { emotionControl->OverWriteEye(Eye_Close_L, Eye_Close_R, 0, 0); }
  void SetHalfCloseEyes() { emotionControl->OverWriteEye(Eye_HalfClose_L, Eye_HalfClose_R, 0, 0); }
  void SetOpenEyes() { emotionControl->OverWriteEye(Eye_Open_L, Eye_Open_R, 0, 0); }

  void Describe(FieldList& fields) override;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
};

}  // namespace velmo
