#pragma once

#include "data/config/values.h"
#include "views/view_base.h"

namespace velmo {

// A page off the home page, beside which the home coach stands idle. Its "ReturnBtn" leads home.
class MenuPage : public ViewBase {
 protected:
  // `oldSkeletonClip` is for a coach whose skeleton has no clip for the costume.
  MenuPage(CameraFloatData pose, const char* oldSkeletonClip)
      : m_pose(pose), m_oldSkeletonClip(oldSkeletonClip) {}

  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;

 private:
  CameraFloatData m_pose;
  const char* m_oldSkeletonClip;
};

}  // namespace velmo
