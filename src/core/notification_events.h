#pragma once

namespace velmo {

enum class NotificationType { None, Sounds, Camera, LoadStream, Resources, End };

// The bounds of every channel's event ids.
enum class NotificationEvent { None = 0, End = 100 };

// Beside each event stands what it carries.
enum class SoundsEvent {
  PlayOver,   // Handle<AudioSourceHolder>
  PlayMusic,  // clip name
  PlayCv,     // voice path
  StopMusic,
  StopCv,
  PlaySound,  // clip name
  StopSound,  // clip name
  StopAllSounds,
  MuteMusic,       // bool
  MuteSound,       // bool
  MuteCv,          // bool
  SetMusicVolume,  // float, the level over 3
  SetSoundVolume,  // the same
  SetCvVolume,     // the same
  PlayCvQueue,     // voice path
  PlaySubtitle,    // voice path, float seconds
};

enum class CameraEvent { ChangeFinish };

enum class LoadStreamEvent {
  LoadStreamFinish,
  LoadStreamProgress,  // int done, int total
};

enum class ResourcesEvent { Refresh };

// A cell of the hub. An event's enumeration tells its channel.
struct EventId {
  NotificationType channel;
  int id;

  EventId(NotificationType type, int number) : channel(type), id(number) {}
  EventId(SoundsEvent event) : EventId(NotificationType::Sounds, static_cast<int>(event)) {}
  EventId(CameraEvent event) : EventId(NotificationType::Camera, static_cast<int>(event)) {}
  EventId(LoadStreamEvent event) : EventId(NotificationType::LoadStream, static_cast<int>(event)) {}
  EventId(ResourcesEvent event) : EventId(NotificationType::Resources, static_cast<int>(event)) {}
};

}  // namespace velmo
