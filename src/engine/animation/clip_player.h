#pragma once

#include <optional>

#include "engine/animation/field_clip.h"
#include "engine/scene/component.h"

namespace velmo {

// Plays one field clip at a time on the components at and below its object, in game time.
class ClipPlayer : public Component {
 public:
  std::vector<std::shared_ptr<const FieldClip>> clips;
  std::string defaultClip;
  bool playAutomatically = false;    // the default clip, whenever the player is enabled
  std::optional<WrapMode> wrapMode;  // in place of each clip's own

  void Describe(FieldList& fields) override;

  // Takes the place of a clip of the same name.
  void AddClip(std::shared_ptr<const FieldClip> clip);
  // Null when the player has none of that name.
  std::shared_ptr<const FieldClip> FindClip(std::string_view name) const;
  bool Loops(const FieldClip& clip) const { return wrapMode.value_or(clip.wrapMode) == WrapMode::Loop; }

  // From the start; fails on an unknown name. At a speed of 0 only Advance moves the clip.
  void Play(std::string_view name, float speed = 1);
  // Plays on by that much, with the events on the way. A clip that does not loop stops at its end.
  void Advance(float seconds);
  void Stop() { m_playing = nullptr; }
  bool IsPlaying(std::string_view name) const { return m_playing && m_playing->name == name; }
  // Writes one moment of a clip, without events, and leaves what is playing alone.
  void Pose(std::string_view name, float normalizedTime) const;

 private:
  struct Target {
    const FieldTrack* track;
    Handle<Component> owner;
    float* value;  // good while the owner lives
    float before;
  };

  void OnEnable() override;
  void OnAnimate() override;

  std::shared_ptr<const FieldClip> RequireClip(std::string_view name) const;
  // Leaves out, with a warning, the tracks whose field is not there.
  std::vector<Target> FindTargets(const FieldClip& clip) const;
  void RaiseEvents(const FieldClip& clip, float from, float to);

  std::shared_ptr<const FieldClip> m_playing;
  std::vector<Target> m_targets;
  float m_speed = 1;
  float m_time = 0;  // within the current round
  float m_fade = 0;  // seconds since the start, counted only as far as the fade goes
};

}  // namespace velmo
