#pragma once

#include <vector>

#include "engine/animation/spring_collider.h"

namespace velmo {

using SpringColliders = std::vector<Handle<SpringCollider>>;

// Lets a tree of bones swing behind whatever carries it: hair, a skirt, a tassel. A bone with one child turns
// so that the child follows a damped spring; a bone with several only carries them. The bones' own shape is
// how they hang at rest while the root's parent is upright. Clips must not key them.
//
// Switched off, it puts the bones back; switched on, it starts from where they are.
class SpringBone : public Component {
 public:
  Handle<SceneObject> root;                     // without one, this component's object
  std::vector<Handle<SceneObject>> exclusions;  // left stiff, with all below them; entries may be empty
  // Two spring bones may share one list.
  std::shared_ptr<SpringColliders> colliders = std::make_shared<SpringColliders>();
  float radius = 0.02f;    // of each joint against the colliders, in the root's space
  Vec3 force{0};           // a steady acceleration in the world, in g
  float frequency = 1.8f;  // swings a second: higher is stiffer
  float damping = 0.3f;    // 0 swings for ever, 1 never overshoots
  float weight = 1;        // how much of gravity pulls the bones when their carrier leans
  float maxAngle = 80;     // how far a bone turns from rest, unless a collider pushes it further
  float endLength = 1;     // a last bone swings as if it had a child this many times its own offset away

  void Describe(FieldList& fields) override;
  // Puts the bones back and reads `root` and `exclusions` again. Other fields may change at any time.
  void ResetParticles();
  // The same, and switches it on.
  void Restart();

 private:
  struct Segment {
    Vec3 head{0};
    Vec3 tail{0};
  };

  struct Link {
    Handle<SceneObject> bone;
    int parent;                // an earlier link, or -1
    Handle<SceneObject> next;  // the child that is its tail
    Vec3 end{0};               // or else the tail in the bone's space; zero for a bone that does not swing
    Quat restRotation;         // local
    // In the world: where the bone would be without the spring, now and a frame ago, and where it is.
    Segment rigid;
    Segment rigidBefore;
    Quat rigidRotation = kNoRotation;
    Segment swung;
    Quat swing = kNoRotation;  // from rigid to swung
    Vec3 velocity{0};          // of the tail
  };

  // What is the same for every step of one frame.
  struct Conditions {
    Vec3 acceleration;
    float radius;
    float frameSeconds;
    float stepSeconds;
  };

  void OnEnable() override { ResetParticles(); }
  void OnDisable() override { RestoreBones(); }
  void OnLateUpdate() override;

  void AddLinks(SceneObject& bone, int parent);
  void RestoreBones();
  void FollowCarrier();
  void Simulate(float seconds);
  void Step(Link& link, float progress, const Conditions& conditions) const;
  Vec3 Constrain(Vec3 head, Vec3 tail, Vec3 restOffset, float jointRadius) const;

  std::vector<Link> m_links;
  std::vector<Obstacle> m_obstacles;
  bool m_moving = false;  // the links' places in the world are those of the last frame
};

}  // namespace velmo
