/*
 * Answers a click or tap on the coach with a movement and a spoken line. Touch takes the point of
 * release, casts a ray from the main camera through it, and looks up the tag of the object hit in
 * a table of regions. It keeps nothing between calls, so it has to run while the input still
 * reports the release.
 */
#include "views/common/coach_touch.h"

#include <algorithm>

#include "character/assembly/character_manager.h"
#include "core/sound/sounds.h"
#include "data/config/clothes.h"
#include "data/config/texts.h"
#include "data/player/possessions.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "engine/ui/ui.h"
#include "views/common/coach_choice.h"

namespace velmo::ViewCommonElement {
namespace {

struct Region {
  std::string_view tag;
  std::string ConfigDataClothes::*clip;
  const char* line;
};

// The clip is a member of the clothes, so one table serves whatever the coach wears. The body has
// none: it is answered with the line alone.
constexpr Region kRegions[] = {
    {"head", &ConfigDataClothes::headClip, "HeadTouch"},
    {"face", &ConfigDataClothes::faceClip, "FaceTouch"},
    {"bust", &ConfigDataClothes::bustClip, "BustTouch"},
    {"abdomen", &ConfigDataClothes::abdomenClip, "AbdomenTouch"},
    {"crotch", &ConfigDataClothes::crotchClip, "CrotchTouch"},
    {"leftArm", &ConfigDataClothes::leftArmClip, "LeftArmTouch"},
    {"rightArm", &ConfigDataClothes::rightArmClip, "RightArmTouch"},
    {"leg", &ConfigDataClothes::legClip, "LegTouch"},
    {"body", nullptr, "BodyTouch"},
};

std::optional<Vec2> ReleasedPointer() {
  if (Input().WentUp(MouseButton::Left)) return Input().MousePosition();
  // Reached when no mouse button went up; the first touch alone is looked at, so lifting a second
  // finger does nothing.
  const auto touches = Input().Touches();
  if (!touches.empty() && touches.front().ended) return touches.front().position;
  return std::nullopt;
}

const Region* RegionAt(Vec2 pixel) {
  const std::optional<RayHit> hit = CastRay(Camera::Main()->ScreenPointToRay(pixel));
  if (!hit) return nullptr;
  const Region* const region = std::ranges::find(kRegions, hit->object->tag, &Region::tag);
  return region == std::end(kRegions) ? nullptr : region;
}

}  // namespace

void Touch() {
  const std::optional<Vec2> pixel = ReleasedPointer();
  if (!pixel || Ui().ControlAt(*pixel)) return;

  CharacterManager& coach = *CharacterManager::instance();
  const int coachId = kFrontMode.UsingCoachId();
  const ConfigDataClothes& clothes = WornClothes(coachId);
  // A touch counts only from the standing clip, so one made while another clip plays is dropped
  // and does not cut it short.
  if (!coach.character || coach.CoachAnimator().CurrentClipName() != clothes.standClip) return;

  const Region* const region = RegionAt(*pixel);
  if (!region) return;
  if (region->clip) coach.PlayTouchAnimator(clothes.*region->clip);
  PlayCv(GlobalDefine::kKeyCv(coachId, region->line));
}

}  // namespace velmo::ViewCommonElement
