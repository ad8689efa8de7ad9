/*
 * Decodes clips that animate described float fields, and evaluates their tracks. Decode checks or
 * establishes what playback relies on: a length above zero, at least one key in each track, and
 * keys and events in the order of time.
 */
#include "engine/animation/field_clip.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace velmo {
namespace {

float TimeOf(Vec2 key) { return key.x; }

}  // namespace

std::span<const std::string_view> EnumNames(WrapMode) {
  // In the order of the enumerators.
  static constexpr std::string_view kNames[] = {"once", "loop"};
  return kNames;
}

void FieldTrack::Describe(FieldList& fields) {
  fields.Add("object", object);
  fields.Add("component", component);
  fields.Add("field", field);
  fields.Add("keys", keys);
}

float FieldTrack::At(float time) const {
  // The first key after `time`, so the gap below is never zero. Of two keys at the same time the
  // later one holds from then on, which makes a step. Between (0, 0) and (2, 10), time 0.5 gives
  // about 1.56.
  const auto next = std::ranges::upper_bound(keys, time, {}, TimeOf);
  if (next == keys.begin()) return keys.front().y;
  if (next == keys.end()) return keys.back().y;
  return Lerp(next[-1].y, next->y, glm::smoothstep(next[-1].x, next->x, time));
}

void ClipEvent::Describe(FieldList& fields) {
  fields.Add("time", time);
  fields.Add("message", message);
  fields.Add("text", text);
}

void FieldClip::Describe(FieldList& fields) {
  fields.Add("length", length);
  fields.Add("fadeIn", fadeIn);
  fields.Add("wrapMode", wrapMode);
  fields.Add("tracks", tracks);
  fields.Add("events", events);
}

std::shared_ptr<FieldClip> FieldClip::Decode(const ResourceFile& file) {
  auto clip = std::make_shared<FieldClip>(ParseFields<FieldClip>(file.bytes));
  clip->name = file.Name();
  if (clip->length < 0.01f) Fail("the clip has no length");
  for (const FieldTrack& track : clip->tracks) {
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, TimeOf)) {
      Fail("\"{}\" needs keys in the order of their times", track.field);
    }
  }
  // Events at the same time keep the file's order, in which they are sent.
  std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
  return clip;
}

}  // namespace velmo
