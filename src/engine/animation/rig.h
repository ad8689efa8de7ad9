#pragma once

#include "engine/animation/skeletal_clip.h"
#include "engine/scene/scene_object.h"

namespace velmo {

// A clip, and where its tracks go in one rig's poses.
struct BoundClip {
  std::shared_ptr<const SkeletalClip> clip;
  std::vector<int> joints;
};

// The objects that an animator's clips move. It grows by the joints of each clip that is played.
class Rig {
 public:
  // Loads the clip the first time, and looks for its joints by name; those that `root` lacks are skipped.
  // Fails when the clip does not load. The result lives as long as the rig.
  const BoundClip& Bind(const std::string& clipPath, const SceneObject& root);

  // The clip's pose at that time, with what it does not key at rest.
  void Sample(const BoundClip& clip, float time, std::vector<Transform>& pose) const;
  // Writes the channels that the clip keys.
  void Show(const BoundClip& clip, std::span<const Transform> pose) const;

 private:
  int PlaceOf(Handle<SceneObject> joint);

  std::map<std::string, BoundClip> m_clips;
  std::vector<Handle<SceneObject>> m_joints;
  std::vector<Transform> m_rest;  // as each joint was when a clip first asked for it
};

}  // namespace velmo
