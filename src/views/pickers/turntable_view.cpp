#include "views/pickers/turntable_view.h"

#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "character/camera/drag_rotate.h"
#include "core/sound/sounds.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

DragRotate& Turntable() {
  return RequireNamed<DragRotate>(ViewManager::instance()->Object(), "RotatColliderCha");
}

}  // namespace

void TurntableView::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  PlayMusic(GlobalDefine::kFrontBgm);
  // Whoever opens the page has built the coach, unless it is opened from a script.
  CharacterManager::instance()->ShowFrontCoach();
  Turntable().ActiveOrStopDrag(true);
  LookAtCoach();
}

void TurntableView::HideView() {
  ViewBase::HideView();
  Turntable().TurnZeroAndClose();
  Turntable().ActiveOrStopDrag(false);
}

void TurntableView::LookAtCoach() { CameraManager::instance()->Change(0, 1.65f, 0, 5, 180, 0, -2.66f); }

}  // namespace velmo
