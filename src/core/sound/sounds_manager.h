#pragma once

#include <deque>

#include "core/scene_singleton.h"
#include "core/sound/audio_source_holder.h"

namespace velmo {

// Plays music, the coach's voice and sound effects, as asked on the hub's sound channel.
class SoundsManager : public SceneSingleton<SoundsManager> {
 public:
  enum class Channel { Music, Sound, Cv };

  Handle<AudioSource> musicSource;
  Handle<AudioSource> cvSource;

  // From now on the voice comes from this source, at the stored volume and mute.
  void AdoptVoiceSource(AudioSource& source);

  // The player's choice, which is stored; the mute events only silence the sources.
  bool IsMuted(Channel channel) const;
  void SetMuted(Channel channel, bool muted);
  // From all on to no music, to neither music nor effects, and round again.
  void ChangeSoundToggle();

  void Describe(FieldList& fields) override;

 private:
  using Holder = Handle<AudioSourceHolder>;

  void OnAwake() override { m_ownCvSource = cvSource; }
  void OnStart() override;
  void OnUpdate() override;
  void RegisterNotificationListener(bool listen) override;

  void OnPlayMusic(const std::string& name);
  void OnStopMusic() { musicSource->Stop(); }
  void MuteMusic(bool mute) { musicSource->mute = mute; }
  void OnSetMusicVolume(float volume);

  void OnPlayCv(const std::string& path);
  void OnPlayCvQueue(const std::string& path) { m_cvQueue.push_back(path); }
  void OnStopCv();
  void MuteCv(bool mute) { Voice().mute = mute; }
  void OnSetCvVolume(float volume);
  void Speak(const std::string& path);
  // The manager's own source speaks for a head that is gone.
  AudioSource& Voice();

  void OnPlaySound(const std::string& name);
  void OnPlayOver(Holder holder);
  void OnStopSound(const std::string& name);
  void OnStopAllSounds();
  void MuteSound(bool mute);
  void OnSetSoundVolume(float volume);
  Holder TakeHolder();

  Handle<AudioSource> m_ownCvSource;
  std::deque<std::string> m_cvQueue;
  std::deque<Holder> m_idleHolders;
  std::vector<Holder> m_playingHolders;
  float m_soundVolume = 1;
};

}  // namespace velmo
