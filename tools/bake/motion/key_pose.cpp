/*
 * Lays JSON changes over a pose, mirrors it, and gives out the addresses of its numbers. The two
 * ListNumbers templates serve both reading and collecting: FieldList gets the names and numbers
 * from them, and NumberAddresses gathers pointers. A number added there is thus covered by both.
 * Hold stays out of the lists, as most of it is worked out from the names that a change uses.
 */
#include "bake/motion/key_pose.h"

#include <nlohmann/json.hpp>

#include "engine/scene/fields.h"

namespace velmo::bake {

std::span<const std::string_view> EnumNames(Support) {
  static constexpr std::string_view kNames[] = {"floor", "hips", "chest", "head"};
  return kNames;
}

namespace {

struct LimbGroup {
  std::string_view name;
  int first;
  int last;
};

// Each range includes its last limb; a pair works because its right and left limbs are neighbours
// in LimbName.
constexpr LimbGroup kLimbGroups[] = {
    {"arms", KeyPose::kRightArm, KeyPose::kLeftArm},
    {"rightArm", KeyPose::kRightArm, KeyPose::kRightArm},
    {"leftArm", KeyPose::kLeftArm, KeyPose::kLeftArm},
    {"legs", KeyPose::kRightLeg, KeyPose::kLeftLeg},
    {"rightLeg", KeyPose::kRightLeg, KeyPose::kRightLeg},
    {"leftLeg", KeyPose::kLeftLeg, KeyPose::kLeftLeg},
};

void ListNumbers(Limb& limb, auto& list) {
  list.Add("swing", limb.swing);
  list.Add("twist", limb.twist);
  list.Add("bend", limb.bend);
  list.Add("at", limb.at);
  list.Add("elbow", limb.elbow);
  list.Add("fingers", limb.fingers);
  list.Add("palm", limb.palm);
  list.Add("roll", limb.roll);
  list.Add("wrist", limb.wrist);
  list.Add("curl", limb.curl);
  list.Add("shrug", limb.shrug);
  list.Add("heel", limb.heel);
  list.Add("toeOut", limb.toeOut);
  list.Add("kneeOut", limb.kneeOut);
  list.Add("ankle", limb.ankle);
  list.Add("toes", limb.toes);
}

void ListNumbers(KeyPose& pose, auto& list) {
  list.Add("at", pose.at);
  list.Add("hips", pose.hips);
  list.Add("spine", pose.spine);
  list.Add("chest", pose.chest);
  list.Add("head", pose.head);
}

template <class T>
struct NumberFields {
  T& owner;
  void Describe(FieldList& fields) { ListNumbers(owner, fields); }
};

struct NumberAddresses {
  std::vector<float*> all;

  void Add(std::string_view, float& number) { all.push_back(&number); }
  template <int N>
  void Add(std::string_view, glm::vec<N, float>& vector) {
    for (int i = 0; i < N; ++i) all.push_back(&vector[i]);
  }
};

void OverlayLimb(Limb& limb, const Json& changes) {
  // The order counts. A swing drops any earlier hold, yet an `at` in the same change places the
  // limb again; wrist comes last and wins over fingers. A change with none of these names keeps
  // the hold, so a placed foot stays placed through later keys.
  if (changes.contains("swing")) limb.hold = {};
  limb.hold.placed |= changes.contains("at");
  limb.hold.aimed |= changes.contains("fingers");
  limb.hold.aimed &= !changes.contains("wrist");
  NumberFields<Limb> numbers{limb};
  FieldList fields(numbers);
  fields.Add("on", limb.hold.on);
  fields.Read(changes);
}

}  // namespace

std::vector<float*> Limb::Numbers() {
  NumberAddresses numbers;
  ListNumbers(*this, numbers);
  return numbers.all;
}

void KeyPose::Overlay(const Json& changes) {
  NumberFields<KeyPose> numbers{*this};
  FieldList fields(numbers);
  // Groups overlap: if a change names both legs and leftLeg, the one that items() gives later
  // wins.
  for (const auto& [name, value] : changes.items()) {
    const LimbGroup* const group = std::ranges::find(kLimbGroups, name, &LimbGroup::name);
    if (group == std::end(kLimbGroups)) {
      fields.ReadOne(name, value, nullptr);
    } else {
      for (int limb = group->first; limb <= group->last; ++limb) OverlayLimb(limbs[limb], value);
    }
  }
}

void KeyPose::Mirror() {
  at.x = -at.x;
  // A bend forward is the same in a mirror, while turn and tilt change sign: (10, 20, 5) becomes
  // (10, -20, -5). The limbs only change places, their numbers being alike for both sides.
  for (Vec3* angles : {&hips, &spine, &chest, &head}) *angles *= Vec3(1, -1, -1);
  std::swap(limbs[kRightArm], limbs[kLeftArm]);
  std::swap(limbs[kRightLeg], limbs[kLeftLeg]);
}

// The body's 15 numbers and 26 for each limb make 119. The pointers lead into this object, so a
// copy needs a call of its own.
std::vector<float*> KeyPose::Numbers() {
  NumberAddresses numbers;
  ListNumbers(*this, numbers);
  for (Limb& limb : limbs) ListNumbers(limb, numbers);
  return numbers.all;
}

}  // namespace velmo::bake
