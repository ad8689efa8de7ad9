// How the CharacterManager plays clips.

#include "character/assembly/change_clothes_generate.h"
#include "character/assembly/character_manager.h"
#include "character/face/auto_blink.h"
#include "character/face/head_cortrol.h"
#include "core/animation/animator_extension.h"
#include "core/global_define.h"
#include "core/player_utility.h"
#include "data/config/sport.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/spring_bone.h"

namespace velmo {
namespace {

// For the idle and touch clips, which have no sport to take a radius from.
constexpr float kIdleSkirtRadius = 0.04f;

void Place(SceneObject& prop, SceneObject& bone, const PhoneData& pose) {
  prop.SetActive(true);
  prop.SetParent(bone);
  // The pose is relative to the bone, so it is set once the prop hangs there.
  prop.SetLocal({{pose.px, pose.py, pose.pz}, FromEuler({pose.rx, pose.ry, pose.rz})});
}

// The list goes by the order in which the springs are found, and those beyond its end are on.
// Three springs with {1, 0} end up on, off, on; an empty list turns them all on.
void SwitchSprings(const SceneObject& coach, const std::vector<int>& enabled) {
  for (std::size_t i = 0; const Handle<SpringBone>& spring : coach.GetAllBelow<SpringBone>()) {
    spring->SetEnabled(i >= enabled.size() || enabled[i] == 1);
    ++i;
  }
}

// Switching one off puts its bones back where they were modelled, so all but the second and third on
// "cf_j_root" start again from there; those two keep their motion.
void RestartOlderSprings(const SceneObject& coach) {
  const std::vector<Handle<SpringBone>> onRoot = coach.Require("cf_j_root").GetAll<SpringBone>();
  if (onRoot.empty()) return;
  const std::vector<Handle<SpringBone>> springs = coach.GetAllBelow<SpringBone>();
  for (const Handle<SpringBone>& spring : springs) {
    // With fewer than three springs on "cf_j_root" there is no such pair to spare, and all of them
    // restart.
    if (onRoot.size() < 3 || (spring != onRoot[1] && spring != onRoot[2])) spring->SetEnabled(false);
  }
  for (const Handle<SpringBone>& spring : springs) spring->SetEnabled(true);
}

}  // namespace

Animator& CharacterManager::CoachAnimator() const { return *character->Get<Animator>(); }

bool CharacterManager::PrefersHeadLook() {
  // A preference that was never stored counts as 1, so the head follows by default.
  return PlayerUtility::GetInt(GlobalDefine::kCharacterPrefKey, 1) == 1;
}

void CharacterManager::PlayIdleAnimator(const std::string& clip) {
  ShowSkirt(0);
  SetGaze(PrefersHeadLook(), true);
  PutAwayProps();
  PlayExpAnimation("Exp_Idle");
  PlayAnimation(clip, 0, kIdleSkirtRadius, {});
}

void CharacterManager::PlayTouchAnimator(const std::string& clip) {
  if (clip.empty()) return Log::Warning("表情动作为空");
  ShowSkirt(0);
  PutAwayProps();
  PlayAnimation(clip, 0, kIdleSkirtRadius, {});
  // Play is called below, before the frame ends, so by the time OnOver is set up the new clip has
  // been asked for.
  After(EndOfFrame(), [this] {
    SetGaze(false, false);
    // The clip may end after this component is gone, hence the handle and the check inside.
    AnimatorExtension::OnOver(CoachAnimator(), true, [self = Handle(this)] {
      if (self) self->SetGaze(PrefersHeadLook(), true);
    });
  });
  PlayExpAnimation("Exp_" + clip);
}

void CharacterManager::PlaySportAnimator(const std::string& clip, int sportId) {
  const ConfigDataSport& sport = ConfigDataSport::Get(sportId);
  ShowSkirt(sportId);
  SetGaze(false, true);
  // When a prop that the sport needs is missing, neither clip starts, though the skirt and the
  // gaze have already changed.
  if (!PlaceProps(sport)) return;
  PlayExpAnimation("Exp_" + clip);
  PlayAnimation(clip, sport.skirtForceY, sport.skirtRadius, sport.enableDBList);
}

void CharacterManager::PlayInteractionAnimator(const std::string& clip, int sportId) {
  const ConfigDataSport& sport = ConfigDataSport::Get(sportId);
  PlaySportAnimator(clip, sportId);
  // PlaySportAnimator has just placed the sport's props, so they are put away after it; the phone
  // comes last because this hides it too.
  PutAwayProps();
  Place(*phone, character->Require(sport.phoneParent), sport.phoneData);
}

void CharacterManager::PlayExpAnimation(const std::string& clip) {
  const auto expression = Resources().Load<FieldClip>("ExpressionAnimation/" + clip);
  // Without an expression of that name, the face goes on with what it was playing.
  if (!expression) return;
  ClipPlayer& player = *head->Get<ClipPlayer>();
  player.AddClip(expression);
  player.defaultClip = expression->name;
  player.Play(expression->name);
}

void CharacterManager::SetGaze(bool looks, bool blinks) const {
  character->Get<HeadCortrol>()->headLook = looks;
  head->Get<VelmoBlendShapeAutoBlink>()->isActive = blinks;
}

// ChangeClothesGenerate rescues these from a skeleton it is about to destroy, so a prop left out
// here could be lost with it.
std::array<Handle<SceneObject>, 6> CharacterManager::Props() const {
  return {phone, leftDumbbell, rightDumbbell, chair, longStool, roundStool};
}

bool CharacterManager::PlaceProps(const ConfigDataSport& sport) const {
  // False only when the sport names a bone for a prop that does not exist. A prop without a bone
  // is put away, and that counts as success.
  const auto use = [&](Handle<SceneObject> prop, const std::string& bone, const PhoneData& pose) {
    if (bone.empty()) {
      PutAway(prop);
    } else if (prop) {
      Place(*prop, character->Require(bone), pose);
    }
    return bone.empty() || prop;
  };
  PutAway(phone);
  // The first missing prop ends the chain, and the props after it stay as they were.
  return use(leftDumbbell, sport.leftDumbbellParent, sport.leftDumbbellData) &&
         use(rightDumbbell, sport.rightDumbbellParent, sport.rightDumbbellData) &&
         use(chair, sport.chairParent, sport.chairData) &&
         use(longStool, sport.longStoolParent, sport.longStoolData) &&
         use(roundStool, sport.roundStoolParent, sport.roundStoolData);
}

void CharacterManager::PutAway(Handle<SceneObject> prop) const {
  if (!prop) return;
  prop->SetActive(false);
  // Furniture goes back under the manager's object, while the phone and the dumbbells stay hidden
  // on their bones.
  if (prop == chair || prop == longStool || prop == roundStool) prop->SetParent(Object(), Keep::WorldPose);
}

void CharacterManager::PutAwayProps() const {
  for (const Handle<SceneObject>& prop : Props()) PutAway(prop);
}

// The force and the radius matter only on the skeleton named kOld_DB_BaseName, and the list of
// springs only on others.
void CharacterManager::PlayAnimation(const std::string& clip, float forceY, float radius,
                                     std::vector<int> enabledSprings) {
  if (character->name == GlobalDefine::kOld_DB_BaseName) {
    SpringBone& skirt = *character->Require("cf_j_root").Get<SpringBone>();
    skirt.force.y = forceY;
    skirt.radius = radius;
    skirt.Restart();
    After(EndOfFrame(), [this] { RestartOlderSprings(*character); });
  } else {
    After(EndOfFrame(), [this, enabled = std::move(enabledSprings)] { SwitchSprings(*character, enabled); });
  }
  // After the skirt's radius is set, because the accessories derive theirs from the springs on
  // "cf_j_root".
  ccg->ShareSpringsWithAccessories(*character);
  CoachAnimator().Play(clip);
}

}  // namespace velmo
