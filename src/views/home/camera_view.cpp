/*
 * Opens the free look at the coach with its own music, turning and camera position, and on leaving
 * cancels the turning. The base class runs first in both overrides.
 */
#include "views/home/camera_view.h"

#include "character/camera/camera_manager.h"
#include "core/sound/sounds.h"
#include "views/common/camera_buttons.h"
#include "views/view_manager.h"

namespace velmo {

using namespace ViewCommonElement;

void CameraView::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  PlayMusic(GlobalDefine::kFrontBgm);
  RotateOnArrival();
  HandCameraReset(Object());
  CameraManager::instance()->Change(0, 1.65f, 0, 5, 180, 0, -2.66f);
}

void CameraView::HideView() {
  ViewBase::HideView();
  // Automatic camera work comes back on, whichever way the buttons left it.
  CameraManager::instance()->OpenCloseAutoCamera(true);
  CancelRotateOnArrival();
}

void CameraView::BindUIEventListeners() {
  OnTap("RetrunBtn", [] { ShowView(ViewType::MainView); });
  OnTap(kFollowCameraBtn, [this] { OnFollowCameraBtn(Object()); });
  OnTap(kSwitchCameraBtn, [this] { OnSwitchCameraBtn(Object()); });
}

}  // namespace velmo
