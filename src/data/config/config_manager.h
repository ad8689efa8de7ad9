#pragma once

#include "core/singleton.h"

namespace velmo {

// Loads the tables, which are then read through their row types: ConfigDataCoach::Get(id).
class ConfigManager : public SingletonNew<ConfigManager> {
 public:
  // Only the first call does anything. A bad row or a missing table is logged and passed over; a table that
  // is not JSON fails, and leaves the later ones empty.
  void Init();

 private:
  bool m_inited = false;
};

}  // namespace velmo
