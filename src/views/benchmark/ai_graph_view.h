#pragma once

#include "views/view_base.h"

namespace velmo {

// Once, before the first visit to the home page: tries the graphics settings from the finest down until the
// frame rate holds, and lets the player change what it chose before going home.
class AiGraphView : public ViewBase {
 public:
  enum class Setting { Graphics, Shadow, Scene };

  // For a page that readies this one ahead. The page's coach, dressed and idling.
  static void DressCoach();
  // Draws, where nobody sees it, what the page's glide starts and ends on with the looks of the finest
  // level, so that the driver compiles now what those frames draw; then puts the looks and the camera back.
  static void Rehearse();

  // The row shows the level and the scene switches to it, but nothing is stored.
  void TestGraphics(int isEnable) { Test(Setting::Graphics, isEnable); }
  void TestShadow(int isEnable) { Test(Setting::Shadow, isEnable); }
  void TestScene(int type) { Test(Setting::Scene, type); }
  // The same, stored, and with the row's captions telling the choice.
  void SetGraphics(int isEnable) { Set(Setting::Graphics, isEnable); }
  void SetShadow(int isEnable) { Set(Setting::Shadow, isEnable); }
  void SetScene(int type) { Set(Setting::Scene, type); }

 private:
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;

  void Test(Setting setting, int level);
  void Set(Setting setting, int level);
  Routine AiGraph();
  void ShowResult(bool shown);
};

}  // namespace velmo
