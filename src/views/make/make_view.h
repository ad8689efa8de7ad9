#pragma once

#include "views/pickers/wardrobe_view.h"

namespace velmo {

struct ConfigDataMake;

// Reshapes a coach's body and face with sliders. A shape is lost at the next build unless it has been saved.
//
// Arguments: kWithoutLimit for any coach; any other number for one go at a fixed coach; none for as before.
class MakeView : public WardrobeView {
 public:
  static constexpr int kWithoutLimit = 99;
  static constexpr int kOnce = 1;

  MakeView() : WardrobeView({kFrontMode, Roster::All, "FrontModeBuyClothes"}) {}

 private:
  struct ShapeSlider {
    Card card;
    const ConfigDataMake* row = nullptr;  // null while the slider is hidden or being filled
  };

  void OnCreate() override;
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;
  void UnbindUIEventListeners() override;

  void OnCoachToggleBtn(int coachId) override;
  void OnClothesToggle(const ConfigDataClothes& clothes) override;
  void OnClothesStatetBtn() override;
  std::string CoachFirstText() const override;

  void ShowMakeBody();
  void ShowMakeFace();
  void CreatMakeSlider();
  // At the end of the frame, from the shape that the coach then has.
  void SliderInitData(int makeType);
  static void Fill(ShapeSlider& slider, const ConfigDataMake* row);

  void SvaeMakeData() const;
  void UseShape(bool made);

  std::vector<ShapeSlider> m_sliders;
  int m_makeType = 0;
  bool m_isMakeOnce = false;
};

}  // namespace velmo
