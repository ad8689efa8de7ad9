/*
 * Plays a clip on the source beside it and reports when it is over. Play starts a routine that
 * waits for the end, while Stop cancels that routine and reports at once.
 */
#include "core/sound/audio_source_holder.h"

#include "core/notification.h"
#include "engine/scene/scene_object.h"

namespace velmo {
namespace {

constexpr float kOffest = 0.5f;  // seconds between two looks at a sound that should have ended

}  // namespace

void AudioSourceHolder::OnCreate() { audioSource = Object().GetOrAdd<AudioSource>(); }

void AudioSourceHolder::Play(const std::string& name, std::shared_ptr<AudioClip> clip) {
  clipName = name;
  audioSource->clip = std::move(clip);
  audioSource->Play();
  StartRoutine(AwaitEnd());
}

void AudioSourceHolder::Stop() {
  // The routine is cancelled first, or it would later report the same sound a second time.
  StopAllRoutines();
  ReportOver();
  audioSource->Stop();
}

Routine AudioSourceHolder::AwaitEnd() {
  // Waits for the clip's full length before the first look, so the report can come up to about
  // kOffest after the real end.
  co_await Seconds(audioSource->clip->Length());
  while (audioSource->IsPlaying()) co_await Seconds(kOffest);
  ReportOver();
}

void AudioSourceHolder::ReportOver() { Notification::Push(SoundsEvent::PlayOver, Handle(*this)); }

}  // namespace velmo
