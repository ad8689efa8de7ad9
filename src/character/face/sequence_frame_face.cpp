/*
 * Draws a flat face by writing texture, grid size and cell number into the first material of each
 * quad. Timelines, clips and callers change the index fields of the control helper, and its
 * OnUpdate draws them. A part whose claim flag is set is skipped there and drawn at the moment it
 * is overwritten instead. The blink component claims the eyes while it is enabled and overwrites
 * them from its late update.
 */
#include "character/face/sequence_frame_face.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/host/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace velmo {
namespace {

// Without atlas items only the cell number is written, and the material keeps the texture and grid
// it has. A quad with no renderer or no first material is passed over.
void SetMatData(Handle<SceneObject> quad, const std::optional<EmotionAtlasProvider>& atlas, float atlasIndex,
                float frame) {
  const Handle<MeshRenderer> renderer = quad ? quad->Get<MeshRenderer>() : nullptr;
  if (!renderer || renderer->materials.empty() || !renderer->materials[0]) return;
  Properties& properties = renderer->materials[0]->properties;
  if (atlas && !atlas->items.empty()) {
    // The index may come from a clip as a fraction or out of range: it is cut to a whole number,
    // then held to the list. With two items, 1.7 and 5 both pick item 1.
    const EmotionItem& item = atlas->items[std::clamp<int>(atlasIndex, 0, atlas->items.size() - 1)];
    properties.Set("_SizeX", static_cast<float>(item.row));
    properties.Set("_SizeY", static_cast<float>(item.column));
    // An item without a texture still sets its grid, over whatever texture the material already
    // shows.
    if (item.EmotionTexture) properties.Set("_MainTex", item.EmotionTexture);
  }
  properties.Set("_Index", frame);
}

}  // namespace

void EmotionItem::Describe(FieldList& fields) {
  fields.Add("EmotionTexture", EmotionTexture);
  fields.Add("row", row);
  fields.Add("column", column);
}

void EmotionAtlasProvider::Describe(FieldList& fields) { fields.Add("items", items); }

void KeyData::Describe(FieldList& fields) {
  fields.Add("UseImageIndex_Eye_L", UseImageIndex_Eye_L);
  fields.Add("UseImageIndex_Eye_R", UseImageIndex_Eye_R);
  fields.Add("UseImageIndex_Mouth", UseImageIndex_Mouth);
  fields.Add("index_Eye_L", index_Eye_L);
  fields.Add("index_Eye_R", index_Eye_R);
  fields.Add("index_Mouth", index_Mouth);
  fields.Add("waitTime", waitTime);
}

void ExpressionsData::Describe(FieldList& fields) {
  fields.Add("animationName", animationName);
  fields.Add("timelength", timelength);
  fields.Add("list", list);
}

void Animation2Expression::Describe(FieldList& fields) {
  fields.Add("Name", Name);
  fields.Add("AnimatorExpressionList", AnimatorExpressionList);
}

std::shared_ptr<Animation2Expression> Animation2Expression::Decode(const ResourceFile& file) {
  return std::make_shared<Animation2Expression>(ParseFields<Animation2Expression>(file.bytes));
}

void VelmoSequenceFrameControlHelper::Describe(FieldList& fields) {
  fields.Add("Eye_L", Eye_L);
  fields.Add("Eye_R", Eye_R);
  fields.Add("Mouth", Mouth);
  fields.Add("Atlas_Eye", Atlas_Eye);
  fields.Add("Atlas_Mouth", Atlas_Mouth);
  fields.Add("Index_Eye_L", Index_Eye_L);
  fields.Add("Index_Eye_R", Index_Eye_R);
  fields.Add("Index_Mouth", Index_Mouth);
  fields.Add("AtlasIndex_Eye_L", AtlasIndex_Eye_L);
  fields.Add("AtlasIndex_Eye_R", AtlasIndex_Eye_R);
  fields.Add("AtlasIndex_Mouth", AtlasIndex_Mouth);
  fields.Add("IsAttathBone", IsAttathBone);
  fields.Add("HeadBone", HeadBone);
  fields.Add("Root_Eye_Mouth", Root_Eye_Mouth);
  fields.Add("animation2ExpressionData", animation2ExpressionData);
  fields.Add("animation", animation);
  fields.Add("AutoPlaySpeed", AutoPlaySpeed);
}

// Missing parts are only logged here; OnUpdate tests them again and draws nothing until all five
// are there.
void VelmoSequenceFrameControlHelper::OnCreate() {
  const std::pair<const char*, bool> parts[] = {{"Eye_L", !Eye_L},
                                                {"Eye_R", !Eye_R},
                                                {"Mouth", !Mouth},
                                                {"Atlas_Eye", !Atlas_Eye},
                                                {"Atlas_Mouth", !Atlas_Mouth}};
  for (const auto& [part, missing] : parts) {
    if (missing) Log::Error("{} == null", part);
  }
  if (!animation) animation = Object().Get<ClipPlayer>();
  // Taken before a timeline or an overwrite can change the fields, as StopExpression restores
  // these values.
  m_defaultFrames = {Index_Eye_L, Index_Eye_R, Index_Mouth};
}

// The timeline starts along with the clip that the player starts by itself, provided there is one
// of that name.
void VelmoSequenceFrameControlHelper::OnEnable() {
  if (animation && animation->playAutomatically && animation2ExpressionData)
    PlayExpression(animation->defaultClip);
}

void VelmoSequenceFrameControlHelper::OnStart() { Follow(); }

// The root follows the head even when parts are missing. The timeline advances before anything is
// drawn, so a new key shows in the same frame.
void VelmoSequenceFrameControlHelper::OnUpdate() {
  Follow();
  if (!Atlas_Eye || !Atlas_Mouth || !Eye_L || !Eye_R || !Mouth) return;
  if (m_playing) ExpressionUpdate();
  if (!isAutoBlink) ShowEyes();
  if (!isLipSyncOverWriteMouth) ShowMouth();
}

// m_rootAtOrigin tells whether the root stood in its own place after the last call. It makes the
// saving and the restoring of that place happen once per change, not in each frame.
void VelmoSequenceFrameControlHelper::Follow() {
  if (!Root_Eye_Mouth) return;
  // Losing the bone ends the attachment, which sends the root back to its saved place below.
  if (!HeadBone) IsAttathBone = false;
  if (IsAttathBone) {
    // Has to come before the move, or the head's place would be saved as the root's own.
    if (m_rootAtOrigin) m_rootOrigin = Root_Eye_Mouth->Local();
    Root_Eye_Mouth->SetPosition(HeadBone->Position());
    Root_Eye_Mouth->SetRotation(HeadBone->Rotation());
  } else if (!m_rootAtOrigin) {
    Root_Eye_Mouth->SetLocal(m_rootOrigin);
  }
  m_rootAtOrigin = !IsAttathBone;
}

// Whatever was playing ends first, so a failed lookup leaves no timeline running. The frame shown
// last stays, since the index fields are not touched.
void VelmoSequenceFrameControlHelper::PlayExpression(std::string_view animName) {
  m_playing.reset();
  if (!animation2ExpressionData) return Log::Error("animation2Expression is null,please check!");
  const auto& timelines = animation2ExpressionData->AnimatorExpressionList;
  const auto timeline = std::ranges::find(timelines, animName, &ExpressionsData::animationName);
  if (timeline == timelines.end()) return Log::Info("{}表情数据不能存在", animName);
  const auto clip = animation ? animation->FindClip(animName) : nullptr;
  if (!clip) return;
  // A copy, so playback does not depend on the shared data staying unchanged.
  m_playing = *timeline;
  m_loops = animation->Loops(*clip);
  m_runningTime = 0;
}

void VelmoSequenceFrameControlHelper::StopExpression() {
  m_playing.reset();
  Index_Eye_L = m_defaultFrames[0];
  Index_Eye_R = m_defaultFrames[1];
  Index_Mouth = m_defaultFrames[2];
}

// Picks the key whose stretch holds the running time, by adding up waitTime. With keys of 0.2 and
// 0.3 seconds, time 0.1 gives the first and 0.2 already the second. A key of zero length is never
// picked.
void VelmoSequenceFrameControlHelper::ExpressionUpdate() {
  m_runningTime += AutoPlaySpeed * Time::Delta();
  const bool ended = m_runningTime >= m_playing->timelength;
  // Time beyond the end is dropped, not carried into the next round. The search below then starts
  // from 0, so a timeline that does not loop also finishes on its first key.
  if (ended) m_runningTime = 0;
  float keyEnd = 0;
  const auto key = std::ranges::find_if(
      m_playing->list, [&](const KeyData& each) { return (keyEnd += each.waitTime) > m_runningTime; });
  // When timelength is longer than the keys together, no key matches near the end and the last one
  // stays.
  if (key != m_playing->list.end()) SetEmotion(*key);
  if (ended && !m_loops) m_playing.reset();
}

// Only stores the values. OnUpdate draws the parts that are not claimed.
void VelmoSequenceFrameControlHelper::SetEmotion(const KeyData& key) {
  AtlasIndex_Eye_L = key.UseImageIndex_Eye_L;
  AtlasIndex_Eye_R = key.UseImageIndex_Eye_R;
  AtlasIndex_Mouth = key.UseImageIndex_Mouth;
  Index_Eye_L = key.index_Eye_L;
  Index_Eye_R = key.index_Eye_R;
  Index_Mouth = key.index_Mouth;
}

// Ignored unless the mouth has been claimed through isLipSyncOverWriteMouth. Draws at once,
// because OnUpdate leaves a claimed mouth alone.
void VelmoSequenceFrameControlHelper::OverWriteMouth(int index, int atlasIndex) {
  if (!isLipSyncOverWriteMouth) return;
  Index_Mouth = index;
  AtlasIndex_Mouth = atlasIndex;
  ShowMouth();
}

// The counterpart of OverWriteMouth for both eyes; isAutoBlink has to be set first.
void VelmoSequenceFrameControlHelper::OverWriteEye(int indexL, int indexR, int atlasL, int atlasR) {
  if (!isAutoBlink) return;
  Index_Eye_L = indexL;
  Index_Eye_R = indexR;
  AtlasIndex_Eye_L = atlasL;
  AtlasIndex_Eye_R = atlasR;
  ShowEyes();
}

void VelmoSequenceFrameControlHelper::ShowEyes() const {
  SetMatData(Eye_L, Atlas_Eye, AtlasIndex_Eye_L, Index_Eye_L);
  SetMatData(Eye_R, Atlas_Eye, AtlasIndex_Eye_R, Index_Eye_R);
}

void VelmoSequenceFrameControlHelper::ShowMouth() const {
  SetMatData(Mouth, Atlas_Mouth, AtlasIndex_Mouth, Index_Mouth);
}

void VelmoSequenceFrameAutoBlink::Describe(FieldList& fields) {
  AutoBlink::Describe(fields);
  fields.Add("emotionControl", emotionControl);
  fields.Add("Eye_Open_L", Eye_Open_L);
  fields.Add("Eye_Open_R", Eye_Open_R);
  fields.Add("Eye_HalfClose_L", Eye_HalfClose_L);
  fields.Add("Eye_HalfClose_R", Eye_HalfClose_R);
  fields.Add("Eye_Close_L", Eye_Close_L);
  fields.Add("Eye_Close_R", Eye_Close_R);
}

void VelmoSequenceFrameAutoBlink::OnEnable() {
  AutoBlink::OnEnable();
  if (!emotionControl) emotionControl = Object().Get<VelmoSequenceFrameControlHelper>();
  if (!emotionControl) return;
  // Must precede SetOpenEyes, as OverWriteEye does nothing while the flag is off.
  emotionControl->isAutoBlink = true;
  SetOpenEyes();  // or they would show nothing of the atlas until the first blink
}

// Hands the eyes back: from its next update the helper draws them from its own fields, which still
// hold the last blink frame until something else sets them.
void VelmoSequenceFrameAutoBlink::OnDisable() {
  if (emotionControl) emotionControl->isAutoBlink = false;
}

void VelmoSequenceFrameAutoBlink::OnUpdate() {
  RunTimer(0.2f);
  m_timerStarted = true;
  // The timer starts over whenever the eyes are open, whether or not a blink is wanted;
  // OnLateUpdate decides if the status is shown.
  if (m_eyeStatus == Status::Open) ResetTimer();
}

// isBlink stays set through the closed and half closed states and is cleared once the open eyes
// are drawn. A blink that begins at half closed therefore shows half closed, then open.
void VelmoSequenceFrameAutoBlink::OnLateUpdate() {
  if (!isActive || !isBlink || !emotionControl) return;
  if (m_eyeStatus == Status::Close) return SetCloseEyes();
  if (m_eyeStatus == Status::HalfClose) return SetHalfCloseEyes();
  SetOpenEyes();
  isBlink = false;
}

}  // namespace velmo
