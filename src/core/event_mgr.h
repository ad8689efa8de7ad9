#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/component.h"

namespace velmo {

// Events by name, with arguments of any type; the hub in notification.h is the typed way. Main thread only.
class EventMgr : public Singleton<EventMgr> {
 public:
  using Arguments = std::vector<std::any>;

  // The handler is called for as long as its owner lives.
  void Register(const std::string& name, Component& owner, std::function<void(const Arguments&)> handler);
  void Unregister(const std::string& name, Component& owner);
  void Fire(const std::string& name, const Arguments& arguments = {});
  // Fires at the start of the next frame.
  void FireQueued(const std::string& name, const Arguments& arguments = {});

 private:
  struct Entry {
    Handle<Component> owner;
    std::function<void(const Arguments&)> handler;
  };

  std::map<std::string, std::vector<Entry>> m_entries;
};

}  // namespace velmo
