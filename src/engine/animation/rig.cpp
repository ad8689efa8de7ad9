/*
 * Binds clips to the scene's joints and carries poses between the two. All clips of a rig share
 * one numbering of joints, which only grows, so poses sampled from different clips can be blended
 * place by place.
 */
#include "engine/animation/rig.h"

#include <algorithm>

namespace velmo {

const BoundClip& Rig::Bind(const std::string& clipPath, const SceneObject& root) {
  // The joints found the first time are kept; one that is added to the scene later is not looked
  // for again.
  if (const auto known = m_clips.find(clipPath); known != m_clips.end()) return known->second;
  BoundClip bound{Resources().Require<SkeletalClip>(clipPath)};
  for (const SkeletalClip::Track& track : bound.clip->Tracks()) {
    const Handle<SceneObject> joint = root.Find(track.joint);
    // A missing joint still takes an entry, because `joints` runs parallel to the clip's tracks.
    bound.joints.push_back(joint ? PlaceOf(joint) : -1);
  }
  return m_clips[clipPath] = std::move(bound);
}

int Rig::PlaceOf(Handle<SceneObject> joint) {
  const int place = std::ranges::find(m_joints, joint) - m_joints.begin();
  if (place == std::ssize(m_joints)) {
    m_joints.push_back(joint);
    m_rest.push_back(joint->Local());
  }
  return place;
}

void Rig::Sample(const BoundClip& clip, float time, std::vector<Transform>& pose) const {
  pose = m_rest;
  clip.clip->Sample(time, clip.joints, pose);
}

void Rig::Show(const BoundClip& clip, std::span<const Transform> pose) const {
  const std::span<const SkeletalClip::Track> tracks = clip.clip->Tracks();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const int place = clip.joints[i];
    // The joint may have been destroyed since it was bound.
    SceneObject* const joint = place < 0 ? nullptr : m_joints[place].Get();
    if (!joint) continue;
    if (tracks[i].channel == JointChannel::Rotation) joint->SetLocalRotation(pose[place].rotation);
    if (tracks[i].channel == JointChannel::Position) joint->SetLocalPosition(pose[place].position);
    if (tracks[i].channel == JointChannel::Scale) joint->SetLocalScale(pose[place].scale);
  }
}

}  // namespace velmo
