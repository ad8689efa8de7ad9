#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/resource/resource_store.h"

namespace velmo {

class FieldList;

enum class WrapMode { Once, Loop };
std::span<const std::string_view> EnumNames(WrapMode);

// One float that a component describes, over time.
struct FieldTrack {
  std::string object;  // by name, at or below the player's object; without it, the first with the component
  std::string component;  // its class name
  std::string field;
  std::vector<Vec2> keys;  // seconds, rising, and value; it eases from one to the next

  void Describe(FieldList& fields);
  float At(float time) const;
};

// Sent to the player's object as a message, with the text (a std::string) as its argument.
struct ClipEvent {
  float time = 0;
  std::string message = "OnAnimationEvent";
  std::string text;

  void Describe(FieldList& fields);
};

struct FieldClip {
  static constexpr std::string_view kExtensions[] = {".json"};
  static constexpr bool kDecodesOnAnyThread = true;
  static std::shared_ptr<FieldClip> Decode(const ResourceFile& file);

  std::string name;                    // of its file
  float length = 1;                    // seconds
  float fadeIn = 0;                    // seconds over which the fields leave the values they had
  WrapMode wrapMode = WrapMode::Once;  // unless the player has its own
  std::vector<FieldTrack> tracks;
  std::vector<ClipEvent> events;

  void Describe(FieldList& fields);
};

}  // namespace velmo
