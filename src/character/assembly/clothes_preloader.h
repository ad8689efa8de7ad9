#pragma once

#include <map>
#include <set>

#include "character/assembly/clothes_info.h"

namespace velmo {

// Loads costumes ahead of their use, a little in each frame, and tells the load-stream channel how far it is.
// Destroying its object cancels it.
class ClothesPreloader : public Component {
 public:
  // The one that is in the scene, or a new one.
  static ClothesPreloader& Init();

  // The dressed form of every costume in the table.
  void PreLoad();
  void PreLoad(const std::string& clothesName);
  bool IsCompleted() const { return m_loading.empty(); }
  // Null until it has been loaded.
  const ClothesInfo* GetItem(const std::string& clothesName) const;

 private:
  Routine Load(std::string clothesName, ClothesJsonData description);

  std::set<std::string> m_loading;
  std::map<std::string, ClothesInfo> m_loaded;
};

}  // namespace velmo
