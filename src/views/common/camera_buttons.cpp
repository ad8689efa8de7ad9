/*
 * Turns taps on the camera buttons into calls on the camera manager. The mode, the follow switch
 * and the chosen body point live in one service, so they are shared by the pages and outlast each
 * of them until a reset. A tap changes this state first, because the labels and the camera calls
 * read it. Random poses for the automatic camera and the count of recorded tips are found here as
 * well.
 */
#include "views/common/camera_buttons.h"

#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "core/notification.h"
#include "core/sound/sounds.h"
#include "core/text/localization_mgr.h"
#include "data/config/sport.h"
#include "data/config/texts.h"
#include "engine/audio/audio_clip.h"
#include "engine/host/random.h"
#include "engine/resource/resource_store.h"
#include "engine/scene/named.h"
#include "engine/ui/label.h"

namespace velmo::ViewCommonElement {
namespace {

// Names the member instead of holding the object, so the point is looked up in the character
// manager at each use.
struct BodyPoint {
  Handle<SceneObject> CharacterManager::*object;
  const char* labelKey;
};

constexpr BodyPoint kBodyPoints[] = {
    {&CharacterManager::head, "Camera.Head"},          {&CharacterManager::bustPoint, "Camera.Chest"},
    {&CharacterManager::waistPoint, "Camera.Waist"},   {&CharacterManager::siriPoint, "Camera.Hips"},
    {&CharacterManager::LegLPoint, "Camera.RightLeg"}, {&CharacterManager::LegRPoint, "Camera.LeftLeg"},
};

struct CameraStates {
  bool hand = false;
  bool follow = false;
  std::size_t point = 0;
};

CameraStates& States() { return Service<CameraStates>(); }

Handle<SceneObject> SwitchPointGameObject() {
  return *CharacterManager::instance().*kBodyPoints[States().point].object;
}

void RefreshLabels(const SceneObject& page) {
  const auto show = [&](const char* label, const char* key) {
    RequireNamed<Label>(page, label).SetText(Localized(key));
  };
  show("CameraStateLabel", States().hand ? "Camera.Hand" : "Camera.Auto");
  show("ControlStateLabel", States().follow ? "Camera.Follow" : "Camera.Free");
  show("SwitchlStateLabel", kBodyPoints[States().point].labelKey);
}

void ShowHandButtons(const SceneObject& page, bool shown) {
  page.Require(kFollowCameraBtn).SetActive(shown);
  page.Require(kSwitchCameraBtn).SetActive(shown);
  RefreshLabels(page);
}

void ApplyFollowState() {
  using enum MoveCamera::ControlState;
  CameraManager::instance()->PointControlState(States().follow ? Follow : Pan, SwitchPointGameObject());
}

// Removes itself as a listener, so it answers one arrival; later glides leave the camera alone
// until RotateOnArrival is called again.
void RotateOn() {
  CameraManager::instance()->OpenCloseHandCamera(true);
  CancelRotateOnArrival();
  ApplyFollowState();
}

}  // namespace

bool IsAutoCamera() { return !States().hand; }

void AutoCameraReset(const SceneObject& page) {
  States() = {};
  // Without this, a glide still under way from a point switch would turn the hand camera on when
  // it ends, after the automatic one has come back.
  CancelRotateOnArrival();
  ShowHandButtons(page, false);
}

void HandCameraReset(const SceneObject& page) {
  // Keeps the mode but drops the follow switch and returns to the first point, the head.
  States() = {.hand = States().hand};
  ShowHandButtons(page, true);
}

void OnAutoHandCameraBtn(const SceneObject& page) {
  if (States().hand) {
    AutoCameraReset(page);
    return CameraManager::instance()->OpenCloseAutoCamera(true);
  }
  States().hand = true;
  CameraManager::instance()->OpenCloseHandCamera(true);
  ShowHandButtons(page, true);
}

void OnFollowCameraBtn(const SceneObject& page) {
  States().follow = !States().follow;
  RefreshLabels(page);
  ApplyFollowState();
}

void OnSwitchCameraBtn(const SceneObject& page) {
  // Goes round the six points: after index 5 comes 0.
  States().point = (States().point + 1) % std::size(kBodyPoints);
  RefreshLabels(page);
  // A followed point is handed over at once. A free camera glides there first, and RotateOn gives
  // it to the player on arrival.
  if (States().follow) return ApplyFollowState();
  CameraManager::instance()->Change(SwitchPointGameObject()->Position());
  RotateOnArrival();
}

void RotateOnArrival() { Notification::AddListener(CameraEvent::ChangeFinish, RotateOn); }
void CancelRotateOnArrival() { Notification::RemoveListener(CameraEvent::ChangeFinish, RotateOn); }

void RandomCamera(int sportId) {
  CameraLerpChange& glide = CameraManager::instance()->Glide();
  std::vector<CameraFloatData> others = ConfigDataSport::Get(sportId).cameraData;
  // Works on a copy, so the exercise's table stays whole. Dropping the pose already aimed at means
  // a change is a real move; an exercise with that single pose leaves the list empty and the
  // camera as it is.
  std::erase_if(others, [&](const CameraFloatData& pose) { return glide.IsTarget(pose); });
  if (!others.empty()) glide.Change(others[Random::Between(0, static_cast<int>(others.size()))]);
}

int TipNumber(int coachId, int sportId) {
  constexpr int kMostTips = 10;
  const std::string stem = GlobalDefine::kKeyCv(coachId, ConfigDataSport::Get(sportId).soundName + "Tip");
  const auto exists = [](const std::string& path) {
    return Resources().Exists<AudioClip>(GlobalDefine::kSoundRoot + path);
  };
  if (!exists(stem)) return 0;
  // The first tip has no number, so the search goes on with "Tip2", in the naming that the
  // workout's TipSuffix follows. With Tip, Tip2, Tip3 and Tip5 recorded the result is 3, and
  // nothing past Tip10 is looked for.
  int count = 1;
  while (count < kMostTips && exists(stem + std::to_string(count + 1))) ++count;
  return count;
}

}  // namespace velmo::ViewCommonElement
