/*
 * Keeps a pool of toggles copied from one pattern and lends them to table rows. Toggles are added
 * but never removed: a refill assigns rows from the front and hides the rest.
 */
#include "views/pickers/picker.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"

namespace velmo {

Picker::Picker(ViewBase* page, const char* scrollViewName, const char* patternName)
    : m_page(page), m_scrollView(page, scrollViewName), m_pattern(page, patternName) {}

void Picker::OnPick(Handler handler) {
  m_onPick = std::move(handler);
  for (int order = 0; order < Count(); ++order) Bind(order);
}

// The row id is looked up at the tap, so a toggle bound once follows its later rows. Before OnPick
// has set a handler, nothing is bound.
void Picker::Bind(int order) {
  if (m_onPick) m_page->OnTap(*At(order).Object().Get<Toggle>(), [this, order] { m_onPick(IdAt(order)); });
}

void Picker::GotoUIScroll(int id) const {
  const auto found = std::ranges::find(m_toggles, id, &Entry::id);
  if (found != m_toggles.end()) m_scrollView->ScrollTo(found->card.Object());
}

void Picker::GrowTo(int count) {
  while (Count() < count) {
    m_toggles.push_back({Card::CopyOf(*m_pattern)});
    Bind(Count() - 1);
  }
}

// The order must be below Count(), or at() throws.
const Card& Picker::Assign(int order, int id, bool chosen) {
  Entry& entry = m_toggles.at(order);
  entry.id = id;
  entry.card.Object().SetActive(true);
  entry.card.Object().Get<Toggle>()->SetOn(chosen);
  return entry.card;
}

void Picker::HideFrom(int order) {
  // The id goes back to 0, so that GotoUIScroll does not find a hidden toggle by its former row.
  // Assign switches the toggle on, hence the switching off afterwards.
  for (; order < Count(); ++order) Assign(order, 0, false).Object().SetActive(false);
}

}  // namespace velmo
