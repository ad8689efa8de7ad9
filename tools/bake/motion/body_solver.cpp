#include "bake/motion/body_solver.h"

#include <fmt/core.h>

#include <glm/gtc/quaternion.hpp>

#include "bake/geometry/field.h"

// Only right limbs are ever solved: a left one is the right one of the mirrored body.
namespace velmo::bake {
namespace {

enum Joint {
  kHips,
  kSpineLow,
  kSpineMiddle,
  kChest,
  kNeck,
  kHead,
  kCollar,
  kUpperArm,
  kForearm,
  kHand,
  kThigh,
  kShin,
  kFoot,
  kToes,
  kThumb,
};
constexpr const char* kTorsoNames[] = {"hips", "spine01", "spine02", "spine03", "neck", "head"};
constexpr const char* kLimbNames[] = {"shoulder", "arm00", "forearm01", "hand",
                                      "thigh00",  "leg01", "foot",      "toes"};
constexpr const char* kDigitNames[] = {"thumb", "index", "middle", "ring", "little"};
constexpr int kKnuckles = 3;
constexpr int kJointCount = kThumb + kKnuckles * std::size(kDigitNames);

constexpr float kCentimetre = 0.01f;
constexpr float kHeelBehindBall = 0.175f;
constexpr float kToeLength = 0.065f;
constexpr float kStraightest = 0.9985f;  // of a limb's length: a knee or an elbow never quite locks

Quat Mirrored(Quat rotation) { return {rotation.w, rotation.x, -rotation.y, -rotation.z}; }
Vec3 Across(Vec3 point) { return bake::Mirrored(point); }

Quat Bend(Vec3 angles) { return FromEuler(angles * Vec3(1, 1, -1)); }

// Lifts what hangs down, outward and forward.
Quat Swing(Vec2 swing) {
  return swing == Vec2(0) ? kNoRotation : AngleAxis(glm::length(swing), {-swing.y, 0, swing.x});
}

// Takes the points of a body part from the rest pose to where they are now.
struct Carrier {
  Quat rotation = kNoRotation;
  Vec3 offset{0};

  Vec3 operator()(Vec3 rest) const { return offset + rotation * rest; }
  Carrier Turned(Vec3 pivot, Quat turn) const {
    return {rotation * turn, (*this)(pivot)-rotation * turn * pivot};
  }
};

// Two bones with a hinge between them, reaching for a target.
struct Reach {
  Vec3 upper;  // the first bone's direction
  Vec3 fold;   // at right angles to it, the way the second bone goes
  float bend;
};

Reach ReachFor(Vec3 target, float upper, float lower, Vec3 hingePoints) {
  const float distance = std::clamp(glm::length(target), 0.3f * upper, (upper + lower) * kStraightest);
  const Vec3 along = glm::normalize(target);
  const Vec3 out = glm::normalize(hingePoints - along * glm::dot(hingePoints, along));
  const float lift =
      std::acos((upper * upper + distance * distance - lower * lower) / (2 * upper * distance));
  const float inner = std::acos((upper * upper + lower * lower - distance * distance) / (2 * upper * lower));
  return {along * std::cos(lift) + out * std::sin(lift), along * std::sin(lift) - out * std::cos(lift),
          180 - glm::degrees(inner)};
}

// The torso with its right arm and leg.
class HalfBody {
 public:
  HalfBody(const KeyPose& pose, const std::vector<Vec3>& rest)
      : m_arm(pose.limbs[KeyPose::kRightArm]), m_leg(pose.limbs[KeyPose::kRightLeg]), m_rest(rest) {
    turns[kHips] = Bend(pose.hips);
    turns[kSpineLow] = Bend(pose.spine * 0.42f);
    turns[kSpineMiddle] = Bend(pose.spine * 0.36f + pose.chest * 0.35f);
    turns[kChest] = Bend(pose.spine * 0.22f + pose.chest * 0.65f);
    turns[kNeck] = Bend(pose.head * 0.45f);
    turns[kHead] = Bend(pose.head * 0.55f);
    SwingLeg();
  }

  // Where the pin's right joint is. Knees and ankles are those of the leg's angles.
  Vec3 PinPoint(Pin pin) const {
    if (pin == Pin::Hips) return Part(kHips)(m_rest[kThigh]);
    if (pin == Pin::Shoulders) return Part(kChest)(m_rest[kUpperArm]);
    const Carrier thigh = Part(kHips).Turned(m_rest[kThigh], turns[kThigh]);
    return pin == Pin::Knees ? thigh(m_rest[kShin])
                             : thigh.Turned(m_rest[kShin], turns[kShin])(m_rest[kFoot]);
  }

  // How far the hips could rise before a foot placed below them is out of reach; negative if it already is.
  float Headroom() const {
    const Vec3 leg = Part(kHips)(m_rest[kThigh]) - PlacedFoot()(m_rest[kFoot]);
    const float length = glm::distance(m_rest[kThigh], m_rest[kFoot]) * kStraightest;
    if (!m_leg.hold.placed || leg.y < length / 3) return 1;
    return std::sqrt(std::max(length * length - leg.x * leg.x - leg.z * leg.z, 0.0f)) - leg.y;
  }

  void SolveLimbs() {
    if (m_leg.hold.placed) PlaceLeg();
    turns[kCollar] = kNoRotation;
    for (int pass = 0; pass < 3; ++pass) FollowWithCollar(UpperArm() * kRight);
    turns[kUpperArm] = glm::conjugate(turns[kCollar]) * UpperArm();
    turns[kForearm] = AngleAxis(-(m_arm.hold.placed ? ArmReach().bend : m_arm.bend), kUp);
    TurnHand();
    CurlFingers();
  }

  std::array<Quat, kJointCount> turns;
  Vec3 shift{0};  // of the hips from their rest

 private:
  float Length(Joint from) const { return glm::distance(m_rest[from], m_rest[from + 1]); }

  Carrier Part(Joint torsoJoint) const {
    Carrier carrier{.offset = shift};
    for (int joint = kHips; joint <= torsoJoint; ++joint)
      carrier = carrier.Turned(m_rest[joint], turns[joint]);
    return carrier;
  }

  Carrier HandSupport() const {
    constexpr Joint kParts[] = {kHips, kHips, kChest, kHead};
    return m_arm.hold.on == Support::Floor ? Carrier() : Part(kParts[static_cast<int>(m_arm.hold.on)]);
  }

  void SwingLeg() {
    turns[kThigh] = Swing(m_leg.swing) * AngleAxis(m_leg.twist, kUp);
    turns[kShin] = AngleAxis(m_leg.bend, kRight);
    turns[kFoot] = AngleAxis(m_leg.ankle, kRight);
    turns[kToes] = AngleAxis(-m_leg.toes, kRight);
  }

  // A foot turns and lifts its heel about its ball, and lifts its toes about its heel.
  Carrier PlacedFoot() const {
    const Vec3 ball = m_rest[kToes];
    const Vec3 pivot = m_leg.heel < 0 ? Vec3(ball.x, 0, ball.z - kHeelBehindBall) : ball;
    return Carrier{.offset = m_leg.at * kCentimetre - Vec3(ball.x, 0, 0)}
        .Turned(ball, AngleAxis(m_leg.toeOut, kUp))
        .Turned(pivot, AngleAxis(m_leg.heel, kRight));
  }

  // The knee goes over the toes, and the toes bend as far as the floor makes them.
  void PlaceLeg() {
    const Carrier hips = Part(kHips);
    const Carrier foot = PlacedFoot();
    const Vec3 target = foot(m_rest[kFoot]) - hips(m_rest[kThigh]);
    const Vec3 hinge = AngleAxis(m_leg.toeOut + m_leg.kneeOut, kUp) * kRight;
    const Reach reach = ReachFor(target, Length(kThigh), Length(kShin), glm::cross(target, hinge));
    const Quat thigh = LookRotation(-reach.fold, -reach.upper);
    const float toesMayDrop = 90 * std::clamp(m_leg.at.y * kCentimetre / (1.6f * kToeLength), 0.0f, 1.0f);
    turns[kThigh] = glm::conjugate(hips.rotation) * thigh;
    turns[kShin] = AngleAxis(reach.bend, kRight);
    turns[kFoot] = glm::conjugate(thigh * turns[kShin]) * foot.rotation;
    turns[kToes] = AngleAxis(-std::max(m_leg.heel - toesMayDrop, 0.0f), kRight);
  }

  Reach ArmReach() const {
    const Carrier support = HandSupport();
    const Vec3 shoulder = Part(kChest).Turned(m_rest[kCollar], turns[kCollar])(m_rest[kUpperArm]);
    return ReachFor(support(m_arm.at * kCentimetre) - shoulder, Length(kUpperArm), Length(kForearm),
                    support.rotation * m_arm.elbow);
  }

  // Relative to the chest.
  Quat UpperArm() const {
    if (!m_arm.hold.placed)
      return Swing(m_arm.swing) * AngleAxis(-90, kForward) * AngleAxis(-m_arm.twist, kRight);
    const Reach reach = ArmReach();
    return glm::conjugate(Part(kChest).rotation) *
           LookRotation(reach.fold, glm::cross(reach.fold, reach.upper));
  }

  // The shoulder rises with a raised arm and comes forward with a reaching one.
  void FollowWithCollar(Vec3 arm) {
    const float rise = -7 + 33 * Ramp(40, 180, Angle(arm, -kUp)) + m_arm.shrug;
    turns[kCollar] = AngleAxis(-11 * arm.z, kUp) * AngleAxis(rise, kForward);
  }

  void TurnHand() {
    if (!m_arm.hold.aimed) {
      turns[kHand] = AngleAxis(-m_arm.roll, kRight) * AngleAxis(-m_arm.wrist.x, kForward) *
                     AngleAxis(-m_arm.wrist.y, kUp);
      return;
    }
    const Quat forearm = Part(kChest).rotation * turns[kCollar] * turns[kUpperArm] * turns[kForearm];
    const Quat hand = LookRotation(glm::cross(m_arm.palm, m_arm.fingers), -m_arm.palm);
    turns[kHand] = glm::conjugate(forearm) * HandSupport().rotation * hand;
  }

  // A loose hand curls more toward its little finger; a fist closes evenly, the thumb across it.
  void CurlFingers() {
    constexpr float kFist[kKnuckles] = {82, 98, 58};
    const float curl = m_arm.curl;
    const float looseness = 4 * curl * (1 - curl);
    for (int finger = 0; finger < 4; ++finger) {
      Quat* const knuckles = &turns[kThumb + kKnuckles * (finger + 1)];
      const float own = curl + looseness * 0.05f * (finger - 1.5f);
      for (int i = 0; i < kKnuckles; ++i) knuckles[i] = AngleAxis(-kFist[i] * own, kForward);
      knuckles[0] *= AngleAxis((1.2f - finger) * 5 * std::min(3 * curl, 1.0f), kUp);  // closes the fan
    }
    const Vec3 thumbHinge(-0.3f, 1, -0.3f);
    turns[kThumb] = AngleAxis(48 * curl, kRight) * AngleAxis(12 * std::min(4 * curl, 1.0f), kUp);
    turns[kThumb + 1] = AngleAxis(26 * curl, kRight) * AngleAxis(22 * curl, thumbHinge);
    turns[kThumb + 2] = AngleAxis(32 * curl, kRight) * AngleAxis(32 * curl, thumbHinge);
  }

  Limb m_arm;
  Limb m_leg;
  const std::vector<Vec3>& m_rest;
};

}  // namespace

BodySolver::BodySolver(const Skeleton& skeleton) : m_skeleton(skeleton) {
  const auto add = [&](const std::string& name) { m_joints.push_back(skeleton.IndexOf("cf_j_" + name)); };
  for (const char* name : kTorsoNames) add(name);
  for (const char side : {'R', 'L'}) {
    for (const char* name : kLimbNames) add(fmt::format("{}_{}", name, side));
    for (const char* digit : kDigitNames) {
      for (int knuckle = 1; knuckle <= kKnuckles; ++knuckle)
        add(fmt::format("{}0{}_{}", digit, knuckle, side));
    }
  }
  for (int joint = 0; joint < kJointCount; ++joint)
    m_rest.push_back(skeleton.Bones()[m_joints[joint]].Position());
}

std::vector<Transform> BodySolver::Solve(const KeyPose& pose, Pin pin) const {
  KeyPose mirrored = pose;
  mirrored.Mirror();
  HalfBody right(pose, m_rest);
  HalfBody left(mirrored, m_rest);

  right.shift = pose.at * kCentimetre - (right.PinPoint(pin) + Across(left.PinPoint(pin))) / 2.0f;
  left.shift = Across(right.shift);
  if (pin == Pin::Hips) {
    const float headroom = std::min(right.Headroom(), left.Headroom());
    left.shift.y = right.shift.y += SmoothMin(0, headroom, 0.005f);
  }
  right.SolveLimbs();
  left.SolveLimbs();

  std::vector<Transform> locals;
  for (const Skeleton::Bone& bone : m_skeleton.Bones()) locals.push_back(bone.local);
  locals[m_joints[kHips]].position += right.shift;
  for (int joint = 0; joint < kJointCount; ++joint) locals[m_joints[joint]].rotation = right.turns[joint];
  for (int joint = kCollar; joint < kJointCount; ++joint) {
    locals[m_joints[joint + kJointCount - kCollar]].rotation = Mirrored(left.turns[joint]);
  }
  return locals;
}

}  // namespace velmo::bake
