/*
 * Drives float fields of components from the tracks of a clip. Play resolves the tracks to
 * pointers into the components and notes the values found there; Advance then moves the clock,
 * writes the fields and sends the events that were passed, in that order. OnAnimate feeds it the
 * frame's time scaled by the speed. Pose resolves the tracks afresh and writes once, without
 * touching the playback state.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/host/time.h"
#include "engine/scene/fields.h"

namespace velmo {
namespace {

Handle<Component> FindOwner(const FieldTrack& track, std::span<const Handle<Component>> candidates) {
  for (const Handle<Component>& candidate : candidates) {
    const Component& component = *candidate;
    if (!track.object.empty() && component.Object().name != track.object) continue;
    // The typeid is that of the object's actual class, so a track that names a base class finds
    // nothing.
    if (TypeName(typeid(component)) == track.component) return candidate;
  }
  return {};
}

}  // namespace

void ClipPlayer::Describe(FieldList& fields) {
  fields.Add("clips", clips);
  fields.Add("defaultClip", defaultClip);
  fields.Add("playAutomatically", playAutomatically);
  fields.Add("wrapMode", wrapMode);
}

void ClipPlayer::AddClip(std::shared_ptr<const FieldClip> clip) {
  std::erase(clips, FindClip(clip->name));
  clips.push_back(std::move(clip));
}

std::shared_ptr<const FieldClip> ClipPlayer::FindClip(std::string_view name) const {
  const auto found =
      std::ranges::find_if(clips, [&](const auto& clip) { return clip && clip->name == name; });
  return found == clips.end() ? nullptr : *found;
}

std::shared_ptr<const FieldClip> ClipPlayer::RequireClip(std::string_view name) const {
  std::shared_ptr<const FieldClip> clip = FindClip(name);
  if (!clip) Fail("{} has no clip \"{}\"", Object().Path(), name);
  return clip;
}

void ClipPlayer::Play(std::string_view name, float speed) {
  m_playing = RequireClip(name);
  // The targets point into the clip's tracks, which m_playing keeps alive.
  m_targets = FindTargets(*m_playing);
  m_speed = speed;
  m_time = m_fade = 0;
}

void ClipPlayer::Advance(float seconds) {
  const std::shared_ptr<const FieldClip> clip = m_playing;  // an event may play another
  if (!clip) return;
  const bool loops = Loops(*clip);
  const float from = m_time;
  const float to = m_time + seconds;
  const bool roundEnds = to >= clip->length;
  // With a length of 2, a step of 0.3 from 1.9 reaches 2.2: a loop goes on at 0.2, anything else
  // stays at 2.
  m_time = loops ? std::fmod(to, clip->length) : std::min(to, clip->length);
  m_fade = std::min(m_fade + seconds, clip->fadeIn);

  // Without a fade-in the weight is 1 at once, which also keeps smoothstep from two equal edges.
  const float weight = m_fade < clip->fadeIn ? glm::smoothstep(0.0f, clip->fadeIn, m_fade) : 1;
  for (const Target& target : m_targets) {
    // The pointer is good only while the owner lives, so a destroyed component is passed over.
    if (target.owner) *target.value = glm::mix(target.before, target.track->At(m_time), weight);
  }

  const float intoNextRound = loops && roundEnds ? m_time : 0;
  // Stopping comes before the events, or a clip that one of them plays would be stopped as well.
  if (roundEnds && !loops) Stop();
  // The open end takes in an event that lies exactly at the clip's length. In the example above
  // the two calls cover 1.9 to the end and then 0 to 0.2; without a new round the second range is
  // empty.
  RaiseEvents(*clip, from, roundEnds ? std::numeric_limits<float>::infinity() : to);
  RaiseEvents(*clip, 0, intoNextRound);
}

void ClipPlayer::Pose(std::string_view name, float normalizedTime) const {
  const std::shared_ptr<const FieldClip> clip = RequireClip(name);
  for (const Target& target : FindTargets(*clip)) {
    *target.value = target.track->At(normalizedTime * clip->length);
  }
}

void ClipPlayer::OnEnable() {
  if (playAutomatically && !defaultClip.empty()) Play(defaultClip);
}

void ClipPlayer::OnAnimate() { Advance(Time::Delta() * m_speed); }

std::vector<ClipPlayer::Target> ClipPlayer::FindTargets(const FieldClip& clip) const {
  const std::vector<Handle<Component>> components = Object().GetAllBelow<Component>(Inactive::Include);
  std::vector<Target> targets;
  for (const FieldTrack& track : clip.tracks) {
    const Handle<Component> owner = FindOwner(track, components);
    if (float* const value = owner ? FieldList(*owner).Find<float>(track.field) : nullptr) {
      // The value at this moment is what a fade-in starts from.
      targets.push_back({&track, owner, value, *value});
    } else {
      Log::Warning("{} has no {}.{} for \"{}\"", Object().Path(), track.component, track.field, clip.name);
    }
  }
  return targets;
}

void ClipPlayer::RaiseEvents(const FieldClip& clip, float from, float to) {
  for (const ClipEvent& event : clip.events) {
    // The range includes its start but not its end, so an event on the border of two frames is
    // sent once.
    if (event.time >= from && event.time < to) Object().SendMessage(event.message, event.text);
  }
}

}  // namespace velmo
