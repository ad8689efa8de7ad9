/*
 * Keeps handlers by event name, each with a handle to its owner, and calls them in the order they
 * were registered. Firing skips owners that are gone; unregistering from a name sweeps them out.
 */
#include "core/event_mgr.h"

#include "engine/host/main_thread_queue.h"

namespace velmo {

void EventMgr::Register(const std::string& name, Component& owner,
                        std::function<void(const Arguments&)> handler) {
  m_entries[name].push_back({owner, std::move(handler)});
}

void EventMgr::Unregister(const std::string& name, Component& owner) {
  std::erase_if(m_entries[name],
                [&](const Entry& entry) { return !entry.owner || entry.owner.Get() == &owner; });
}

void EventMgr::Fire(const std::string& name, const Arguments& arguments) {
  // Loops over a copy, so handlers may register and unregister meanwhile. One that is unregistered
  // during the round is still called.
  for (const Entry& entry : std::vector(m_entries[name])) {
    if (entry.owner) entry.handler(arguments);
  }
}

void EventMgr::FireQueued(const std::string& name, const Arguments& arguments) {
  // Captures copies of the name and arguments, because the caller's may be gone by then.
  MainThreadQueue::Current()->Post([=, this] { Fire(name, arguments); });
}

}  // namespace velmo
