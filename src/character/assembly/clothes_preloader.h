#pragma once

#include <map>
#include <set>

#include "character/assembly/clothes_info.h"

namespace velmo {

// Loads costumes ahead of their use, one more in each step, and tells the load-stream channel how far it is.
// It lives on the object "~root", which also holds the hair that it has loaded, hidden; destroying that
// object cancels it.
class ClothesPreloader : public Component {
 public:
  // The one that is in the scene, or a new one; either way it counts as started.
  static ClothesPreloader& Init();

  // The dressed form of every costume of the table, in the order of its ids. One that has been read before
  // only counts as done; one whose file is missing or empty is left out.
  void PreLoad();
  void PreLoad(const std::string& clothesName);
  // Started, and nothing is loading.
  bool IsCompleted() const { return m_isPreload && m_preloads.empty(); }
  // From the moment that it begins to load; it is whole once it has been counted. Null for a costume that
  // was not asked for, or had been read before.
  const ClothesInfo* GetItem(const std::string& clothesName) const;

  // Done so far, in this walk of the table.
  int Count() const { return m_count; }

 private:
  Routine Walk();
  // Reads and caches the costume's file, and starts to load the rest; false when it is missing or empty.
  bool Start(const std::string& clothesName);
  Routine Load(std::string clothesName);
  void OnComplete(const std::string& clothesName);

  bool m_isPreload = false;
  int m_count = 0;
  RoutineId m_walk = RoutineId::None;
  std::set<std::string> m_preloads;
  std::map<std::string, ClothesInfo> m_clothesDict;
};

}  // namespace velmo
