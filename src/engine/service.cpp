/*
 * Keeps one current set of services per thread and finds each service in a set by a slot number
 * that its type has in all sets.
 */
#include "engine/service.h"

#include <atomic>
#include <utility>

#include "engine/base/error.h"

namespace velmo {
namespace {

thread_local Services* current = nullptr;

}  // namespace

Services& Services::Current() {
  if (!current) Fail("no engine runs on this thread");
  return *current;
}

Services* Services::MakeCurrent(Services* services) { return std::exchange(current, services); }

std::size_t Services::NewSlot() {
  static std::atomic<std::size_t> slots;
  return slots++;
}

void Services::Adopt(Owned owned) {
  if (owned.slot >= m_bySlot.size()) m_bySlot.resize(owned.slot + 1);
  m_bySlot[owned.slot] = owned.service;
  m_inOrderMade.push_back(owned);
}

void Services::Clear() {
  while (!m_inOrderMade.empty()) {
    const Owned last = m_inOrderMade.back();
    // Leaves the list before its destructor runs, so that a service made by that destructor goes
    // to the end and is destroyed next.
    m_inOrderMade.pop_back();
    last.destroy(last.service);
    m_bySlot[last.slot] = nullptr;
  }
}

}  // namespace velmo
