#pragma once

#include "engine/scene/named.h"

namespace velmo {

// The button that settles a page's choice, and the look-alike that stands in while something in it is locked.
class ConfirmButton {
 public:
  explicit ConfirmButton(const Component* page, const char* name = "StartTrainBtn",
                         const char* standIn = "StartTrainNoBtn")
      : m_button(page, name), m_standIn(page, standIn) {}

  bool IsOffered() const { return m_button->ActiveSelf(); }
  void Offer(bool offered) const {
    m_button->SetActive(offered);
    m_standIn->SetActive(!offered);
  }

 private:
  Named<> m_button;
  Named<> m_standIn;
};

}  // namespace velmo
