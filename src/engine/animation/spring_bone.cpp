/*
 * Simulates a tree of bones as damped springs on top of the pose their carrier gives them.
 * AddLinks flattens the tree into m_links with parents before their children, and the later passes
 * lean on that order. Late in a frame the bones go back to rest, FollowCarrier records where they
 * would stand without the spring, Simulate moves the tails in small steps, and the swings are
 * written to the bones.
 */
#include "engine/animation/spring_bone.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/host/time.h"
#include "engine/scene/fields.h"

namespace velmo {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kLongestStep = 1.0f / 110;  // seconds: two steps in a frame of a 60th, even a late one
// A carrier that gets further than this in one frame, beyond what it could run, was put there by a cut.
constexpr float kCutDistance = 0.3f;
constexpr float kFastestCarrier = 6;  // units a second

}  // namespace

void SpringBone::Describe(FieldList& fields) {
  fields.Add("root", root);
  fields.Add("exclusions", exclusions);
  fields.Add("colliders", *colliders);
  fields.Add("radius", radius);
  fields.Add("force", force);
  fields.Add("frequency", frequency);
  fields.Add("damping", damping);
  fields.Add("weight", weight);
  fields.Add("maxAngle", maxAngle);
  fields.Add("endLength", endLength);
}

void SpringBone::ResetParticles() {
  // The bones must be back at rest before AddLinks reads their rotations, or the present swing
  // would become the new rest shape.
  RestoreBones();
  m_links.clear();
  m_moving = false;
  AddLinks(root ? *root : Object(), -1);
}

void SpringBone::Restart() {
  SetEnabled(false);
  SetEnabled(true);
}

void SpringBone::AddLinks(SceneObject& bone, int parent) {
  std::vector<SceneObject*> children;
  for (const auto& child : bone.Children()) {
    if (!std::ranges::count(exclusions, Handle<SceneObject>(*child))) children.push_back(child.get());
  }
  Link link{.bone = bone, .parent = parent, .restRotation = bone.LocalRotation()};
  if (children.size() == 1) link.next = children.front();
  // The offset is in the parent's space, and the inverse rotation brings it into the bone's own. A
  // bone whose children are all excluded gets no such end and does not swing by itself.
  if (bone.Children().empty() && parent >= 0) {
    link.end = glm::conjugate(bone.LocalRotation()) * bone.LocalPosition() * endLength;
  }
  const int self = static_cast<int>(m_links.size());
  m_links.push_back(link);
  for (SceneObject* child : children) AddLinks(*child, self);
}

void SpringBone::RestoreBones() {
  for (const Link& link : m_links) {
    if (link.bone) link.bone->SetLocalRotation(link.restRotation);
  }
}

void SpringBone::OnLateUpdate() {
  if (std::ranges::any_of(m_links, [](const Link& link) { return !link.bone; })) ResetParticles();
  // Last frame's swing has to come off first, or FollowCarrier would take it for the carrier's own
  // pose.
  RestoreBones();
  FollowCarrier();
  // With no time passed the old swing is put on again, so a pause holds the pose.
  if (Time::Delta() > 0) Simulate(Time::Delta());
  for (const Link& link : m_links) {
    if (link.swing != kNoRotation) link.bone->SetRotation(link.swing * link.rigidRotation);
  }
}

void SpringBone::FollowCarrier() {
  const float reach = kCutDistance + kFastestCarrier * Time::Delta();
  const bool restart = !m_moving || glm::distance(m_links[0].rigid.head, m_links[0].bone->Position()) > reach;
  m_moving = true;
  for (Link& link : m_links) {
    const Segment now{link.bone->Position(),
                      link.next ? link.next->Position() : link.bone->ToWorld(link.end)};
    if (restart) {
      // Setting rigid before the exchange below makes rigidBefore equal to it, so a cut gives the
      // tails no speed.
      link.rigid = link.swung = now;
      link.swing = kNoRotation;
      link.velocity = Vec3(0);
    }
    link.rigidBefore = std::exchange(link.rigid, now);
    link.rigidRotation = link.bone->Rotation();
  }
}

void SpringBone::Simulate(float seconds) {
  m_obstacles.clear();
  for (const Handle<SpringCollider>& collider : *colliders) {
    if (collider && collider->IsLive()) m_obstacles.push_back(collider->InWorld());
  }

  const SceneObject& top = *m_links[0].bone;
  const Vec3 carrierUp = top.Parent() ? top.Parent()->Rotation() * kUp : kUp;
  const float lean = glm::distance(carrierUp, kUp);  // up to 2, upside down
  // A frame of 1/60 s is 1.83 of the longest steps, so it takes two of 1/120 s.
  const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
  // Upright, lean is 0 and gravity adds nothing; with the carrier on its side it is about 1.41,
  // which at weight 1 pulls down with about 13.9.
  const Conditions conditions{(force - kUp * lean * weight) * kGravity, radius * top.WorldScale().x, seconds,
                              seconds / steps};
  for (int step = 1; step <= steps; ++step) {
    for (Link& link : m_links) Step(link, static_cast<float>(step) / steps, conditions);
  }
}

// `progress` is how much of the carrier's movement in this frame has happened by the end of the step.
void SpringBone::Step(Link& link, float progress, const Conditions& conditions) const {
  const auto rigidHead = [&](const Link& of) { return Lerp(of.rigidBefore.head, of.rigid.head, progress); };
  const Vec3 rigidOffset = Lerp(link.rigidBefore.tail, link.rigid.tail, progress) - rigidHead(link);
  link.swung.head = rigidHead(link);
  link.swing = kNoRotation;
  if (link.parent >= 0) {
    const Link& parent = m_links[link.parent];
    // A child's head hangs from the swung parent: its rigid offset is turned by the parent's
    // swing, already worked out for this step.
    link.swung.head = parent.swung.head + parent.swing * (rigidHead(link) - rigidHead(parent));
    link.swing = parent.swing;
  }
  // So short a bone has no direction to swing in, but its head and inherited swing are set by now
  // for its children.
  if (glm::dot(rigidOffset, rigidOffset) < 1e-8f) return;

  // An implicit step, which no stiffness or damping can make overshoot.
  const float dt = conditions.stepSeconds;
  const float pull = 2 * std::numbers::pi_v<float> * frequency;
  const float drag = 2 * damping * pull;
  const Vec3 restOffset = link.swing * rigidOffset;
  const Vec3 carried = (link.rigid.tail - link.rigidBefore.tail) / conditions.frameSeconds;
  const Vec3 acceleration = pull * pull * (link.swung.head + restOffset - link.swung.tail) + drag * carried +
                            conditions.acceleration;
  // Spring and drag are taken at the end of the step, which puts their terms in the divisor. At
  // 1.8 swings a second, damping 0.3 and a step of 1/120 s it is about 1.065.
  const Vec3 velocity = (link.velocity + acceleration * dt) / (1 + drag * dt + pull * pull * dt * dt);

  const Vec3 free = link.swung.tail + velocity * dt;
  const Vec3 tail = Constrain(link.swung.head, free, restOffset, conditions.radius);
  // A constraint takes away the speed that runs against it, and gives none: a leg pushes a skirt, not kicks
  // it.
  const float pushed = glm::distance(tail, free);
  const Vec3 away = pushed > 1e-7f ? (tail - free) / pushed : Vec3(0);
  // Measured against the carrier, a speed of -2 along the push becomes 0, while +1 stays as it is.
  link.velocity = velocity - away * std::min(glm::dot(velocity - carried, away), 0.0f);
  link.swung.tail = tail;
  link.swing = FromToRotation(restOffset, tail - link.swung.head) * link.swing;
}

// Limits the angle first, then restores the bone's length, then goes through the colliders and
// restores the length after a push. A tail exactly on the head falls back to the rest offset.
Vec3 SpringBone::Constrain(Vec3 head, Vec3 tail, Vec3 restOffset, float jointRadius) const {
  const auto atLength = [&](Vec3 point) {
    const float distance = glm::distance(point, head);
    return head + (distance > 0 ? (point - head) * (glm::length(restOffset) / distance) : restOffset);
  };
  if (const float angle = Angle(restOffset, tail - head); angle > maxAngle) {
    tail = head + Lerp(kNoRotation, FromToRotation(restOffset, tail - head), maxAngle / angle) * restOffset;
  }
  tail = atLength(tail);
  for (const Obstacle& obstacle : m_obstacles) {
    if (const Vec3 clear = obstacle.PushOut(tail, jointRadius); clear != tail) tail = atLength(clear);
  }
  return tail;
}

}  // namespace velmo
