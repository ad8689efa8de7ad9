/*
 * Fills in the settings of EyeMotion3D by matching the names of blend shapes and bones in lower
 * case. AutoLinkEyes belongs before AutoLinkCustomShapes, which reads the look and blink indexes
 * to know what to leave out. The eye position is found separately, from an existing marker or from
 * the bones of head and eyes.
 */
#include <algorithm>

#include "character/face/amplitude_lip_sync.h"
#include "character/face/blend_shapes.h"
#include "character/face/eye_motion.h"
#include "engine/render/skinned_mesh_renderer.h"

// How EyeMotion3D finds its way round a model that it does not know.
namespace velmo {
namespace {

struct Bone {
  Handle<SceneObject> object;
  std::string name;  // in lower case

  bool Says(std::string_view word) const { return name.find(word) != std::string::npos; }
};

std::vector<Bone> BonesBelow(const SceneObject& root) {
  std::vector<Bone> bones;
  root.Visit(Inactive::Skip, [&](SceneObject& object) {
    // Objects that carry a mesh are left out, so an eye mesh is not taken for an eye bone.
    if (!object.Get<SkinnedMeshRenderer>()) bones.push_back({object, LowerCase(object.name)});
  });
  return bones;
}

// The surest name wins: "..l_eye", then one with "left", then one with an "l".
Handle<SceneObject> FindEye(const std::vector<Bone>& bones, std::string side, Handle<SceneObject> otherEye) {
  const std::string letter = side.substr(0, 1);
  Handle<SceneObject> best;
  int bestScore = 0;
  for (const Bone& bone : bones) {
    // Passing over the other side's bone keeps both eyes from ending up on the same one.
    if (!bone.Says("eye") || bone.Says("lash") || bone.object == otherEye) continue;
    // The two tests count 1 each, and "left" contains its own "l". So "c_l_eye" scores 3,
    // "eye_left" 2 and "eye_l" 1; on a tie the first bone stays.
    const int score = bone.name.ends_with(letter + "_eye") ? 3 : bone.Says(side) + bone.Says(letter);
    if (score <= bestScore) continue;
    best = bone.object;
    bestScore = score;
  }
  return best;
}

}  // namespace

void EyeMotion3D::AutoLinkEyes() {
  // Meshes set by hand are kept.
  if (skinnedMeshRenderers.empty()) skinnedMeshRenderers = Object().GetAllBelow<SkinnedMeshRenderer>();
  const std::pair<std::string_view, int*> looks[] = {{"looku", &lookUpIndex},
                                                     {"lookd", &lookDownIndex},
                                                     {"lookl", &lookLeftIndex},
                                                     {"lookr", &lookRightIndex}};
  for (int skin = 0; skin < std::ssize(skinnedMeshRenderers); ++skin) {
    const std::vector<std::string> names = ShapeNames(Skin(skin));
    for (int shape = 0; shape < std::ssize(names); ++shape) {
      const std::string name = LowerCase(names[shape]);
      // The blink must match in full, while a look needs only its beginning: "LookUp_L" sets
      // lookUpIndex. The four looks share one skin index and so are expected on one mesh.
      if (name == "blink") std::tie(blinkSkinIndex, blinkIndex) = std::pair(skin, shape);
      for (const auto& [prefix, index] : looks) {
        if (name.starts_with(prefix)) std::tie(lookSkinIndex, *index) = std::pair(skin, shape);
      }
    }
  }
}

void EyeMotion3D::AutoLinkCustomShapes(bool excludeEyes, Handle<VelmoBlendShapeLipSync3D> lipSync) {
  excludeEyeShapes = excludeEyes;
  velmoBlendShapeLipSync3D = lipSync;
  std::vector<int> taken;
  // An index that others share has never been linked.
  const int looks[] = {lookDownIndex, lookLeftIndex, lookRightIndex, blinkIndex};
  if (excludeEyes && !std::ranges::count(looks, lookUpIndex)) {
    // Indexes count within one mesh, so they matter only where that mesh is also the custom one.
    if (lookSkinIndex == CustomSkinIndex) taken = {lookUpIndex, lookDownIndex, lookLeftIndex, lookRightIndex};
    if (blinkSkinIndex == CustomSkinIndex) taken.push_back(blinkIndex);
  }
  // As with the eyes, equal indexes mean that the lip sync was not linked, and nothing is held
  // back for it.
  if (lipSync && lipSync->skinnedMeshRenderer == Skin(CustomSkinIndex) &&
      lipSync->saySmallIndex != lipSync->sayMediumIndex && lipSync->saySmallIndex != lipSync->sayLargeIndex)
    taken.insert(taken.end(), {lipSync->saySmallIndex, lipSync->sayMediumIndex, lipSync->sayLargeIndex});

  customShapes.clear();
  // A key chosen for the old list could otherwise raise an unrelated shape of the new one.
  SetCustomShape(-1);
  const std::vector<std::string> names = ShapeNames(Skin(CustomSkinIndex));
  for (int shape = 0; shape < std::ssize(names); ++shape) {
    if (!std::ranges::count(taken, shape)) customShapes.push_back({shape, names[shape]});
  }
}

void EyeMotion3D::FindOrCreateEyePositionGizmo() {
  if (eyePosition) return;
  // The first marker found is kept and any further ones are destroyed, so a single eye position
  // remains.
  for (Handle<EyeMotion3DGizmo> gizmo : Object().GetAllBelow<EyeMotion3DGizmo>()) {
    if (eyePosition)
      gizmo->Object().Destroy();
    else
      eyePosition = gizmo->Object();
  }
  if (eyePosition) return;

  const std::vector<Bone> bones = BonesBelow(Object());
  const auto head = std::ranges::find_if(bones, [](const Bone& bone) { return bone.Says("head"); });
  const Handle<SceneObject> left = FindEye(bones, "left", nullptr);
  const Handle<SceneObject> right = FindEye(bones, "right", left);
  // Placed below the head, the point moves with it; without a head bone it hangs on this object.
  eyePosition =
      SceneObject::Create("EyeMotion3D_Eye_Position", head == bones.end() ? Object() : head->object);
  eyePosition->Add<EyeMotion3DGizmo>();
  // Halfway between the eyes, so x of -0.03 and 0.03 gives 0. With only one eye found, the point
  // stays where it was created.
  if (left && right) eyePosition->SetPosition((left->Position() + right->Position()) / 2.0f);
}

}  // namespace velmo
