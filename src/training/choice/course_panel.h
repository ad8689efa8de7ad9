#pragma once

#include "data/config/workout.h"
#include "training/choice/confirm_button.h"
#include "views/pickers/card.h"
#include "views/view_base.h"

namespace velmo {

// Fills the widget "Prefabs/Pickers/CoursePanel": what a workout is called, and a button for each of its
// exercises, stage by stage. It is a member of the page that has the widget.
class CoursePanel {
 public:
  struct Style {
    const char* nameLabel;
    const char* scrollView;
    const char* beforeFrequency;
    int buttonsInStage;  // no stage shows more exercises
  };

  // The exercises open only while `start` is offered.
  CoursePanel(ViewBase* page, const ConfirmButton& start, Style style)
      : m_page(page), m_start(start), m_style(style) {}

  // Once, when the page is created.
  void CreatSportBtn();
  // The folder ends in "/".
  void SportBtnInitData(const std::string& name, const Workout& workout, const std::string& pictureFolder);

  // Both for the page's BindUIEventListeners.
  void OnSportBtn(const std::function<void(int stage, int position)>& handler) const;
  void OnInteractionBtn(const std::function<void(int sportId)>& handler) const;

 private:
  struct Stage {
    Card header;
    std::vector<Card> buttons;
    std::vector<int> sportIds;
  };

  void Bind(std::string_view part, const std::function<void(int stage, int position)>& handler) const;

  ViewBase* m_page;
  const ConfirmButton& m_start;
  Style m_style;
  std::vector<Stage> m_stages;
};

}  // namespace velmo
