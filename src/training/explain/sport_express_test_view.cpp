/*
 * Shows an exercise and edits its camera poses in place. BeginShowView points m_poses at the
 * exercise's own list, or at an empty one, and the buttons then add, overwrite, delete and step
 * through what cfdList returns. currentCameraId is the position these actions share; it can lie
 * outside the list, so HasPose guards its use. An edit that changes the list's length refreshes
 * the buttons before ChangeCamera marks the current one. The setting under kAutoCameraPreKey
 * records whether the camera is fixed, 1, or moved by hand, 0.
 */
#include "training/explain/sport_express_test_view.h"

#include <cmath>

#include "character/camera/camera_manager.h"
#include "core/player_utility.h"
#include "data/config/sport.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using GlobalDefine::kAutoCameraPreKey;

constexpr int kFirstButtons = 10;
// The pivot moves 0.02 units, at a time scale of 1, for each step of mouse motion, which is a tenth of a
// pixel: a drag across the whole window moves it about two and a half units.
constexpr float kPanPerMotion = 0.02f;
constexpr float kMotionPerPixel = 0.1f;

// A pose is spread over two objects: the pivot holds the position and the angles, and CameraMount
// holds the last value as its local z.
SceneObject& Pivot() { return CameraManager::instance()->Object(); }
SceneObject& CameraMount() { return Pivot().Require("CameraMount"); }

}  // namespace

float SportExpressTestView::Snap(float value) {
  // For example, 1.236 becomes 123.6, then 124 and 1.24, while 0.125 gives exactly 12.5, then 12
  // and 0.12. A float times 100 fits a double exactly, so the product isn't rounded before the
  // half is judged.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100) / 100);  // rounds half to even
}

void SportExpressTestView::OnCreate() {
  Object().Require("InteractionBtn").SetActive(false);
  CreateCameraListTable();
}

void SportExpressTestView::CreateCameraListTable() {
  const SceneObject& pattern = Object().Require("InteractionBtn");
  // The list's size doubles as the next number, so the names run from InteractionBtn0 to
  // InteractionBtn9.
  while (InteractionBtnList.size() < kFirstButtons) {
    SceneObject& button = pattern.Instantiate(pattern.Parent());
    button.name = "InteractionBtn" + std::to_string(InteractionBtnList.size());
    button.SetActive(false);
    InteractionBtnList.emplace_back(button);
  }
}

void SportExpressTestView::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  m_place.TakeArgs(args);
  currentCameraId = 0;
  currentSportId = m_place.SportId().value_or(0);
  m_noPoses.clear();
  // Edits go straight into the loaded table, because m_poses points at the exercise's own list. Id
  // 0 counts as no exercise; the empty list then keeps cfdList valid.
  m_poses = currentSportId ? &ConfigDataSport::Edit(currentSportId).cameraData : &m_noPoses;
  RefreshButtons();
  AutoMode();
  ChangeCamera(0);
  RequireNamed<ScrollView>(Object(), "SportExpressScrollView").ScrollToStart();
  RequireNamed<ScrollView>(Object(), "CameraListScrollView").ScrollToStart();
  if (currentSportId) m_demonstration.PlaySport(currentSportId);
  // Without a fresh start, the mouse's travel while the page was hidden would count as motion in
  // the first update.
  m_lastMouse = Input().MousePosition();
}

void SportExpressTestView::HideView() {
  ViewBase::HideView();
  StopAllRoutines();
}

void SportExpressTestView::BindUIEventListeners() {
  OnTap("WriteBtn", [this] { OnWriteAllBtn(); });
  OnTap("WriteCurrentBtn", [this] { LogCurrent(); });
  OnTap("LastBtn", [this] { OnStep(-1); });
  OnTap("NextBtn", [this] { OnStep(1); });
  // The setting tells which mode is in force, with a missing value read as fixed, and the tap goes
  // to the other one.
  OnTap("ModeBtn", [this] { PlayerUtility::GetInt(kAutoCameraPreKey, 1) == 1 ? AutoMode() : LockMode(); });
  OnTap(
      "AddItemBtn", [this] { OnAddBtn(); }, Click::Silent);
  OnTap(
      "DeleteItemBtn", [this] { OnDeleteBtn(); }, Click::Silent);
  OnTap(
      "SaveItemBtn", [this] { OnSaveBtn(); }, Click::Silent);
  for (std::size_t position = 0; position < InteractionBtnList.size(); ++position) {
    // The button remembers a position and not a pose, so after a deletion it opens whichever pose
    // has moved into that position.
    OnTap(*InteractionBtnList[position]->Get<Control>(), [this, position] { OnInteractionBtn(position); });
  }
}

void SportExpressTestView::OnUpdate() {
  const Vec2 mouse = Input().MousePosition();
  // The exchange returns the old position while storing the new one: from x = 100 to 130, moved.x
  // is -30. It runs even when the button is up, or a drag would begin with a jump.
  const Vec2 moved = std::exchange(m_lastMouse, mouse) - mouse;  // the pivot goes against the mouse
  if (Input().IsHeld(MouseButton::Right)) {
    const SceneObject& camera = Camera::Main()->Object();
    // Using the camera's own axes makes the drag follow the screen at whatever angle the camera
    // stands.
    const Vec3 right = camera.Rotation() * Vec3(1, 0, 0);
    const Vec3 up = camera.Rotation() * kUp;
    const float scale = kPanPerMotion * kMotionPerPixel * Time::Scale();
    // A motion of 30 pixels at a time scale of 1 gives 30 * 0.02 * 0.1 = 0.06 units; at a time
    // scale of 0 the pivot stays put.
    Pivot().SetPosition(Pivot().Position() + (right * moved.x + up * moved.y) * scale);
  }
  if (Input().WentDown(Key::Enter)) {
    // The setting outlasts this page and the motion-sensor pages read it too, so it goes back to
    // automatic before leaving.
    PlayerUtility::SetInt(kAutoCameraPreKey, 1);
    CameraManager::instance()->OpenCloseAutoCamera(true);
    ShowView(ViewType::SportExpressView, m_place.ArgsAt(m_place.current));
  }
}

void SportExpressTestView::RefreshButtons() {
  const std::size_t poses = cfdList().size();
  const SceneObject& pattern = Object().Require("InteractionBtn");
  // Covers the longer of the two lists. With 3 poses and 10 buttons, 0 to 2 are shown and 3 to 9
  // hidden; with 12 poses, buttons 10 and 11 are made as well.
  for (std::size_t i = 0; i < std::max(poses, InteractionBtnList.size()); ++i) {
    if (i >= poses) {
      InteractionBtnList[i]->SetActive(false);
      continue;
    }
    if (i < InteractionBtnList.size()) {
      InteractionBtnList[i]->SetActive(true);
    } else {  // shown, and answering, from the next refresh and binding on
      SceneObject& button = pattern.Instantiate(pattern.Parent());
      button.name = "InteractionBtn" + std::to_string(i);
      button.SetActive(false);
      InteractionBtnList.emplace_back(button);
    }
    RequireNamed<Label>(*InteractionBtnList[i], "Label").SetText(std::to_string(i));
  }
}

void SportExpressTestView::ChangeCamera(int index) {
  for (std::size_t i = 0; i < InteractionBtnList.size(); ++i) {
    RequireNamed<Sprite>(*InteractionBtnList[i], "Sprite")
        .SetName(static_cast<int>(i) == index ? "blue_btn" : "gray_btn");
  }
  // The marking above is done even for a position without a pose; the labels and the camera then
  // keep what they had.
  if (index < 0 || index >= static_cast<int>(cfdList().size())) return;
  const CameraFloatData& pose = cfdList()[index];
  const auto write = [this](const char* label, std::string_view pattern, float value) {
    // The pattern comes in as a parameter, so fmt can't check it at compile time and needs
    // fmt::runtime to accept it.
    RequireNamed<Label>(Object(), label).SetText(fmt::format(fmt::runtime(pattern), ToText(value)));
  };
  write("KeyLabelX", "X: {0}", pose.px);
  write("KeyLabelY", "Y: {0}", pose.py);
  write("KeyLabelZ", "Z: {0}", pose.pz);
  write("TipLabelX", "X: {0}", pose.ax);
  write("TipLabelY", "Y: {0}", pose.ay);
  write("TipLabelZ", "Z: {0}", pose.az);
  write("BreathLabel", "{0}", pose.cz);
  CameraManager::instance()->Change(pose);
}

// Despite the name, this gives the camera to the hand: the label says free, the setting becomes 0
// and the hand camera is opened. LockMode is its counterpart.
void SportExpressTestView::AutoMode() const {
  RequireNamed<Label>(Object(), "ModeLabel").SetText("当前镜头模式：自由");
  PlayerUtility::SetInt(kAutoCameraPreKey, 0);
  CameraManager::instance()->OpenCloseHandCamera(true);
}

void SportExpressTestView::LockMode() const {
  RequireNamed<Label>(Object(), "ModeLabel").SetText("当前镜头模式：固定");
  PlayerUtility::SetInt(kAutoCameraPreKey, 1);
  CameraManager::instance()->OpenCloseAutoCamera(true);
}

// Ends hand control before a stored pose is put on show, and switches nothing if the camera is
// fixed already.
void SportExpressTestView::CheckCameraMode() const {
  if (PlayerUtility::GetInt(kAutoCameraPreKey, 1) == 0) LockMode();
}

void SportExpressTestView::OnInteractionBtn(std::size_t position) {
  currentCameraId = static_cast<int>(position);
  if (!HasPose()) return;
  CheckCameraMode();
  ChangeCamera(currentCameraId);
}

// Round the poses, both ways; with none there is nothing to step through.
void SportExpressTestView::OnStep(int by) {
  const int count = static_cast<int>(cfdList().size());
  if (count == 0) return;
  CheckCameraMode();
  // C++ keeps the sign in a remainder, so count is added before the second one. With 4 poses, a
  // step back from 0 gives -1, then 3, and a step forward from 3 gives 0.
  currentCameraId = ((currentCameraId + by) % count + count) % count;
  ChangeCamera(currentCameraId);
}

CameraFloatData SportExpressTestView::Capture() const {
  SceneObject& pivot = Pivot();
  SceneObject& mount = CameraMount();
  const Vec3 position = pivot.Position();
  const Vec3 angles = pivot.Euler();
  const CameraFloatData pose{Snap(position.x),
                             Snap(position.y),
                             Snap(position.z),
                             Snap(angles.x),
                             Snap(angles.y),
                             Snap(angles.z),
                             Snap(mount.LocalPosition().z)};
  // Moving the rig onto the rounded values makes the view on screen the same one that the stored
  // pose brings back.
  pivot.SetPosition({pose.px, pose.py, pose.pz});
  pivot.SetEuler({pose.ax, pose.ay, pose.az});
  // A pose has no x or y for the mount, so these are written back as they are.
  mount.SetLocalPosition({mount.LocalPosition().x, mount.LocalPosition().y, pose.cz});
  return pose;
}

void SportExpressTestView::OnAddBtn() {
  // Without an exercise the list is m_noPoses, which has to stay empty for HasPose to keep
  // refusing.
  if (!currentSportId) return;
  cfdList().push_back(Capture());
  RefreshButtons();
  currentCameraId = static_cast<int>(cfdList().size()) - 1;
  ChangeCamera(currentCameraId);
}

void SportExpressTestView::OnSaveBtn() {
  if (!HasPose()) return;
  cfdList()[currentCameraId] = Capture();
  LogCurrent();
}

void SportExpressTestView::OnDeleteBtn() {
  if (!HasPose()) return;
  cfdList().erase(cfdList().begin() + currentCameraId);
  RefreshButtons();
  // The pose before the deleted one becomes current: deleting 2 of 0 to 3 leads to 1. Deleting 0
  // stays at 0, where the former 1 now is.
  currentCameraId = std::max(currentCameraId - 1, 0);
  ChangeCamera(currentCameraId);
}

void SportExpressTestView::LogCurrent() const {
  if (!HasPose()) return;
  // A span of length one gives a single pose the same text form as the whole list.
  const std::string text = ToText(std::span(&cfdList()[currentCameraId], 1));
  Log::Error("{}", text);
  CurrentHost().SetClipboard(text);
}

void SportExpressTestView::OnWriteAllBtn() const {
  // With nothing to write, the clipboard keeps its contents.
  if (cfdList().empty()) return;
  const std::string text = ToText(cfdList());
  CurrentHost().SetClipboard(text);
  Log::Error("{}\n", text);
}

}  // namespace velmo
