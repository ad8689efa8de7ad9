/*
 * Opens a menu page with its music, camera pose and idle coach, and wires the way home; derived
 * pages call both methods first from their own overrides.
 */
#include "views/menus/menu_page.h"

#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "core/global_define.h"
#include "core/sound/sounds.h"
#include "data/player/possessions.h"
#include "views/common/coach_choice.h"
#include "views/view_manager.h"

namespace velmo {

void MenuPage::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  PlayMusic(GlobalDefine::kFrontBgm);
  const auto [px, py, pz, ax, ay, az, cz] = m_pose;
  CameraManager::instance()->Change(px, py, pz, ax, ay, az, cz);

  CharacterManager& coach = *CharacterManager::instance();
  coach.ShowFrontCoach();
  // A character of that base name idles in the clip of the clothes worn by the coach in use;
  // another skeleton gets the page's own clip.
  const bool hasOwnClip = coach.character->name == GlobalDefine::kNew_DB_BaseName;
  coach.PlayIdleAnimator(hasOwnClip ? WornClothes(kFrontMode.UsingCoachId()).standClip : m_oldSkeletonClip);
}

void MenuPage::BindUIEventListeners() {
  OnTap("ReturnBtn", [] { ShowView(ViewType::MainView); });
}

}  // namespace velmo
