#pragma once

#include "views/pickers/card.h"
#include "views/view_base.h"

namespace velmo {

class ScrollView;

// A page's scrolling list of toggles, each of which stands for a row of a table. It is a member of that page.
class Picker {
 public:
  // Given the row's id.
  using Handler = std::function<void(int id)>;

  // For the page's BindUIEventListeners. It holds for toggles that are added later, too.
  void OnPick(Handler handler);
  // Brings the toggle of that row into view, if there is one.
  void GotoUIScroll(int id) const;

 protected:
  Picker(ViewBase* page, const char* scrollViewName, const char* patternName);

  ViewBase& Page() const { return *m_page; }
  int Count() const { return static_cast<int>(m_toggles.size()); }
  const Card& At(int order) const { return m_toggles.at(order).card; }
  int IdAt(int order) const { return m_toggles.at(order).id; }

  void GrowTo(int count);
  // Shows a toggle and makes it stand for a row.
  const Card& Assign(int order, int id, bool chosen);
  void HideFrom(int order);

 private:
  struct Entry {
    Card card;
    int id = 0;
  };

  void Bind(int order);

  ViewBase* m_page;
  Named<ScrollView> m_scrollView;
  Named<> m_pattern;
  std::vector<Entry> m_toggles;
  Handler m_onPick;
};

}  // namespace velmo
