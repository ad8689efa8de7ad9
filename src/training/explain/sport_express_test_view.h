#pragma once

#include "data/config/values.h"
#include "training/explain/demonstration.h"
#include "training/explain/workout_place.h"
#include "views/view_base.h"

namespace velmo {

class Label;

// A developer's page for authoring an exercise's camera poses: it shows the exercise as its explanation does,
// lets the camera be moved by hand, and adds, overwrites and deletes poses in the loaded table, which it
// copies to the clipboard as the table's text. Opened as the explanation page is; a missing clock or mode
// keeps the last. Return goes to the explanation.
class SportExpressTestView : public ViewBase {
 public:
  // To the nearest hundredth, a half to the even one.
  static float Snap(float value);

 private:
  void OnCreate() override;
  void BeginShowView(const ViewArgs& args) override;
  void HideView() override;
  void BindUIEventListeners() override;
  void OnUpdate() override;

  // The exercise's own, in the loaded table.
  std::vector<CameraFloatData>& cfdList() const { return *m_poses; }
  bool HasPose() const { return currentCameraId < static_cast<int>(cfdList().size()); }
  void CreateCameraListTable();
  void RefreshButtons();
  void ChangeCamera(int index);
  void AutoMode() const;
  void LockMode() const;
  void CheckCameraMode() const;
  // Where the rig is now, to the hundredth; the rig is put there too.
  CameraFloatData Capture() const;
  void LogCurrent() const;

  void OnInteractionBtn(std::size_t position);
  void OnStep(int by);
  void OnAddBtn();
  void OnDeleteBtn();
  void OnSaveBtn();
  void OnWriteAllBtn() const;

  std::vector<Handle<SceneObject>> InteractionBtnList;
  WorkoutPlace m_place;
  int currentSportId = 0;
  int currentCameraId = 0;
  std::vector<CameraFloatData> m_noPoses;  // where the place has no exercise
  std::vector<CameraFloatData>* m_poses = &m_noPoses;
  Vec2 m_lastMouse{0};
  Demonstration m_demonstration{
      this,
      {.sensorClips = false, .cameraTimer = false, .cameraAtEachStart = false, .cameraAtEachLoop = true}};
};

}  // namespace velmo
