#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"

namespace velmo {

// What a lip sync sends when talking starts or ends.
struct ExpressionStatus {
  Handle<Component> instance;
  std::string talkerName;
  bool isTalking = false;
  std::string clipName;
};

void Broadcast(std::span<const Handle<SceneObject>> receivers, bool toDescendants, std::string_view message,
               const std::any& argument);

// What all lip syncs share: the voice they follow, and the news of it.
class LipSync : public Component {
 public:
  Handle<AudioSource> audioSource;
  std::shared_ptr<AudioClip> audioClip;  // kept in step with the source's
  bool playOnAwake = false;
  bool isTalking = false;
  bool broadcast = false;
  std::vector<Handle<SceneObject>> broadcastReceivers;
  bool propagateToChildren = false;

  // An empty path clears the clip; one that leads nowhere changes nothing.
  void LoadAudioClip(std::string_view path);
  void SetAudioClip(std::shared_ptr<AudioClip> clip);
  void Play();
  void Pause();
  void Stop();
  // The configured source, else the object's own, else a new one.
  AudioSource& FindAudioSource() const;
  void TalkStatusChanged();

  void Describe(FieldList& fields) override;

 protected:
  explicit LipSync(std::string_view statusMessage) : m_statusMessage(statusMessage) {}

  void OnCreate() override;
  // Reports what the frame before found, then looks at the source again.
  void FollowTalking();

 private:
  std::string_view m_statusMessage;
  bool m_wasTalking = false;
};

}  // namespace velmo
