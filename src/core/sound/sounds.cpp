/*
 * Turns plain calls into pushes on the sound channel. They are heard only while something listens,
 * as SoundsManager does once its OnStart has run.
 */
#include "core/sound/sounds.h"

#include "core/notification.h"

namespace velmo {

void PlayMusic(std::string_view name) { Notification::Push(SoundsEvent::PlayMusic, name); }
void PlaySound(std::string_view name) { Notification::Push(SoundsEvent::PlaySound, name); }
void PlayCv(std::string_view path) { Notification::Push(SoundsEvent::PlayCv, path); }
void PlayCvQueue(std::string_view path) { Notification::Push(SoundsEvent::PlayCvQueue, path); }
void StopCv() { Notification::Push(SoundsEvent::StopCv); }

}  // namespace velmo
