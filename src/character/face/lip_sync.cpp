/*
 * Holds what lip syncs have in common: control of an audio source, and messages when talking
 * starts or stops. FollowTalking is the regular step; it compares isTalking with the state before,
 * sends the change if broadcast is on, and then reads the source again.
 */
#include "character/face/lip_sync.h"

#include "engine/scene/fields.h"

namespace velmo {

void Broadcast(std::span<const Handle<SceneObject>> receivers, bool toDescendants, std::string_view message,
               const std::any& argument) {
  const auto send = [&](SceneObject& object) { object.SendMessage(message, argument); };
  for (const Handle<SceneObject>& receiver : receivers) {
    // Empty entries in the list are skipped.
    if (receiver) toDescendants ? receiver->Visit(Inactive::Skip, send) : send(*receiver);
  }
}

void LipSync::Describe(FieldList& fields) {
  fields.Add("audioSource", audioSource);
  fields.Add("audioClip", audioClip);
  fields.Add("playOnAwake", playOnAwake);
  fields.Add("broadcast", broadcast);
  fields.Add("broadcastReceivers", broadcastReceivers);
  fields.Add("propagateToChildren", propagateToChildren);
}

void LipSync::OnCreate() {
  m_wasTalking = isTalking;
  if (!audioSource) return;
  // Whichever side has a clip passes it to the other; if both have one, each keeps its own.
  if (!audioSource->clip) audioSource->clip = audioClip;
  if (!audioClip) audioClip = audioSource->clip;
  // A source further down the tree is not live yet.
  if (playOnAwake) After(NextFrame(), [this] { Play(); });
}

void LipSync::LoadAudioClip(std::string_view path) {
  if (path.empty()) return SetAudioClip(nullptr);
  if (auto clip = Resources().Load<AudioClip>(path)) SetAudioClip(std::move(clip));
}

void LipSync::SetAudioClip(std::shared_ptr<AudioClip> clip) {
  audioClip = std::move(clip);
  if (audioSource) audioSource->clip = audioClip;
}

void LipSync::Play() {
  if (audioSource) audioSource->Play();
}

void LipSync::Pause() {
  if (audioSource) audioSource->Pause();
}

void LipSync::Stop() {
  if (audioSource) audioSource->Stop();
}

// The source found or added is not stored in audioSource, so Play, Pause and Stop do not use it
// until a caller assigns it.
AudioSource& LipSync::FindAudioSource() const {
  return audioSource ? *audioSource : Object().GetOrAdd<AudioSource>();
}

void LipSync::FollowTalking() {
  // The old state is replaced even with broadcast off, so switching it on later does not send a
  // stale change. Without a source, isTalking is left to whoever sets it, and changes are still
  // reported.
  if (std::exchange(m_wasTalking, isTalking) != isTalking && broadcast) TalkStatusChanged();
  if (audioSource) isTalking = audioSource->IsPlaying();
}

// Sends whatever broadcast says; only FollowTalking checks that flag.
void LipSync::TalkStatusChanged() {
  const std::string clipName = audioSource && audioSource->clip ? audioSource->clip->Name() : "";
  Broadcast(broadcastReceivers, propagateToChildren, m_statusMessage,
            ExpressionStatus{this, Object().name, isTalking, clipName});
}

}  // namespace velmo
