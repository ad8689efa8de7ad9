/*
 * Answers the sound events by driving one source for music, one for the voice and a growing pool
 * of holders for effects. OnStart applies the stored levels before it registers the listeners.
 * Voice lines are spoken at once or wait in a queue, from which OnUpdate takes the next when the
 * voice source is silent. A holder is listed as playing when its sound starts and goes back to the
 * idle list when it pushes PlayOver.
 */
#include "core/sound/sounds_manager.h"

#include <algorithm>

#include "core/notification.h"
#include "core/player_utility.h"
#include "core/resources_manager.h"
#include "core/sound/sounds.h"
#include "engine/scene/fields.h"

namespace velmo {
namespace {

using enum SoundsManager::Channel;

constexpr int kLoudestLevel = 3;
constexpr float kSecondsWithoutClip = 2;  // how long a voice line counts for whose clip is missing

struct ChannelSettings {
  const char* volumeKey;
  const char* muteKey;
  // The source volume that a request of 1 is turned into.
  float loudest;
};

const ChannelSettings& SettingsOf(SoundsManager::Channel channel) {
  using namespace GlobalDefine;
  // Indexed by the value of the enum, so the rows must keep the order Music, Sound, Cv.
  static constexpr ChannelSettings kChannels[] = {
      {kMusicVolumePrefKey, kMusicMutePrefKey, 0.2f},
      {kSoundVolumePrefKey, kSoundMutePrefKey, 0.4f},
      {kCvVolumePrefKey, kCvMutePrefKey, 1},
  };
  return kChannels[static_cast<int>(channel)];
}

float StoredVolume(SoundsManager::Channel channel) {
  // The cast must come before the division, or levels 1 and 2 would both give 0. As it stands,
  // level 2 gives about 0.67.
  return static_cast<float>(PlayerUtility::GetInt(SettingsOf(channel).volumeKey, kLoudestLevel)) /
         kLoudestLevel;
}

float Scaled(SoundsManager::Channel channel, float volume) {
  // For music, whose loudest value is 0.2, a request of 0.5 gives 0.1. The clamp catches requests
  // that would leave the range from 0 to 1.
  return std::clamp(volume * SettingsOf(channel).loudest, 0.0f, 1.0f);
}

std::shared_ptr<AudioClip> LoadClip(const std::string& name) {
  return ResourcesManager::instance().Load<AudioClip>(GlobalDefine::kSoundRoot + name);
}

}  // namespace

void SoundsManager::Describe(FieldList& fields) {
  fields.Add("musicSource", musicSource);
  fields.Add("cvSource", cvSource);
}

void SoundsManager::OnStart() {
  MuteMusic(IsMuted(Music));
  OnSetMusicVolume(StoredVolume(Music));
  OnSetSoundVolume(StoredVolume(Sound));
  // Voice() adopts a source only while the handle is empty, so one that the scene has already set
  // gets its stored volume and mute from this call.
  AdoptVoiceSource(Voice());
  RegisterNotificationListener(true);
}

void SoundsManager::RegisterNotificationListener(bool listen) {
  // One table serves both adding, from OnStart, and removing, from the base's OnDestroy, so a
  // listener entered here is also taken out again.
  const std::pair<SoundsEvent, Notification::Listener> listeners[] = {
      {SoundsEvent::PlayOver, {this, &SoundsManager::OnPlayOver}},
      {SoundsEvent::PlayMusic, {this, &SoundsManager::OnPlayMusic}},
      {SoundsEvent::PlayCv, {this, &SoundsManager::OnPlayCv}},
      {SoundsEvent::StopMusic, {this, &SoundsManager::OnStopMusic}},
      {SoundsEvent::StopCv, {this, &SoundsManager::OnStopCv}},
      {SoundsEvent::PlaySound, {this, &SoundsManager::OnPlaySound}},
      {SoundsEvent::StopSound, {this, &SoundsManager::OnStopSound}},
      {SoundsEvent::StopAllSounds, {this, &SoundsManager::OnStopAllSounds}},
      {SoundsEvent::MuteMusic, {this, &SoundsManager::MuteMusic}},
      {SoundsEvent::MuteSound, {this, &SoundsManager::MuteSound}},
      {SoundsEvent::MuteCv, {this, &SoundsManager::MuteCv}},
      {SoundsEvent::SetMusicVolume, {this, &SoundsManager::OnSetMusicVolume}},
      {SoundsEvent::SetSoundVolume, {this, &SoundsManager::OnSetSoundVolume}},
      {SoundsEvent::SetCvVolume, {this, &SoundsManager::OnSetCvVolume}},
      {SoundsEvent::PlayCvQueue, {this, &SoundsManager::OnPlayCvQueue}},
  };
  for (const auto& [event, listener] : listeners) {
    listen ? Notification::AddListener(event, listener) : Notification::RemoveListener(event, listener);
  }
}

bool SoundsManager::IsMuted(Channel channel) const {
  return PlayerUtility::GetInt(SettingsOf(channel).muteKey) != 0;
}

void SoundsManager::SetMuted(Channel channel, bool muted) {
  PlayerUtility::SetInt(SettingsOf(channel).muteKey, muted);
  if (channel == Music) MuteMusic(muted);
  if (channel == Sound) MuteSound(muted);
  if (channel == Cv) MuteCv(muted);
}

void SoundsManager::ChangeSoundToggle() {
  const bool wereBothMuted = IsMuted(Music) && IsMuted(Sound);
  // Sound is set before music because its new value depends on music's old one. With the order
  // turned round, the first step from all on would mute both. If only the effects are muted, the
  // next step is music muted and effects on.
  SetMuted(Sound, IsMuted(Music) && !wereBothMuted);
  SetMuted(Music, !wereBothMuted);
}

void SoundsManager::OnPlayMusic(const std::string& name) {
  if (musicSource->clip && musicSource->clip->Name() == name) return;
  const std::shared_ptr<AudioClip> clip = LoadClip(name);
  // A missing clip leaves the current music as it is.
  if (!clip) return;
  musicSource->clip = clip;
  musicSource->Play();
}

void SoundsManager::OnSetMusicVolume(float volume) { musicSource->volume = Scaled(Music, volume); }

void SoundsManager::AdoptVoiceSource(AudioSource& source) {
  // Must come first: MuteCv and OnSetCvVolume reach the source through Voice(), which calls back
  // here while the handle is empty and would then never end.
  cvSource = source;
  MuteCv(IsMuted(Cv));
  OnSetCvVolume(StoredVolume(Cv));
}

AudioSource& SoundsManager::Voice() {
  // Falls back on the source saved in OnAwake and applies the stored volume and mute to it again.
  if (!cvSource) AdoptVoiceSource(*m_ownCvSource);
  return *cvSource;
}

void SoundsManager::OnPlayCv(const std::string& path) {
  m_cvQueue.clear();
  Speak(path);
}

void SoundsManager::OnUpdate() {
  if (m_cvQueue.empty() || Voice().IsPlaying()) return;
  const std::string path = std::move(m_cvQueue.front());
  // Taken off the queue before it is spoken, so the next frame does not speak the same line again.
  m_cvQueue.pop_front();
  Speak(path);
}

void SoundsManager::Speak(const std::string& path) {
  const std::shared_ptr<AudioClip> clip = LoadClip(path);
  // Without a clip the source is left alone, but the subtitle is still pushed, for
  // kSecondsWithoutClip.
  if (clip) {
    Voice().clip = clip;
    Voice().Play();
  }
  Notification::Push(SoundsEvent::PlaySubtitle, path, clip ? clip->Length() : kSecondsWithoutClip);
}

void SoundsManager::OnStopCv() {
  m_cvQueue.clear();
  Voice().Stop();
}

void SoundsManager::OnSetCvVolume(float volume) { Voice().volume = Scaled(Cv, volume); }

void SoundsManager::OnPlaySound(const std::string& name) {
  const std::shared_ptr<AudioClip> clip = LoadClip(name);
  if (!clip) return;
  // The holder is listed before it plays, so that OnPlayOver finds it whenever the report comes.
  const Holder holder = m_playingHolders.emplace_back(TakeHolder());
  holder->audioSource->volume = m_soundVolume;
  holder->Play(name, clip);
}

// Gives the holder that has been idle longest, or makes a new one when none is idle. The pool
// therefore grows with the number of sounds playing at the same time.
SoundsManager::Holder SoundsManager::TakeHolder() {
  if (m_idleHolders.empty()) {
    auto& made = SceneObject::Create("Effect", Object()).Add<AudioSourceHolder>();
    // A new holder has missed earlier calls of MuteSound, so it starts from the stored choice.
    made.audioSource->mute = IsMuted(Sound);
    return made;
  }
  const Holder holder = m_idleHolders.front();
  m_idleHolders.pop_front();
  return holder;
}

void SoundsManager::OnPlayOver(Holder holder) {
  // Only a holder still listed as playing becomes idle, so a repeated report cannot put it into
  // the idle list twice.
  if (std::erase(m_playingHolders, holder) > 0) m_idleHolders.push_back(holder);
}

void SoundsManager::OnStopSound(const std::string& name) {
  // Runs over a copy, because Stop pushes PlayOver and OnPlayOver then erases the holder from
  // m_playingHolders.
  for (const Holder& holder : std::vector(m_playingHolders)) {
    if (holder->clipName == name) holder->Stop();
  }
}

void SoundsManager::OnStopAllSounds() {
  for (const Holder& holder : std::vector(m_playingHolders)) holder->Stop();
}

void SoundsManager::MuteSound(bool mute) {
  // Idle holders are included, since they keep their mute for the next sound. Volume is set again
  // at each play, so OnSetSoundVolume needs only the playing ones.
  for (const Holder& holder : Object().GetAllBelow<AudioSourceHolder>()) holder->audioSource->mute = mute;
}

void SoundsManager::OnSetSoundVolume(float volume) {
  m_soundVolume = Scaled(Sound, volume);
  for (const Holder& holder : m_playingHolders) holder->audioSource->volume = m_soundVolume;
}

}  // namespace velmo
