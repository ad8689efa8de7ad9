#pragma once

#include <map>
#include <memory>

#include "core/singleton.h"
#include "data/config/clothes_json_data.h"

namespace velmo {

// Reads each costume file of the data folder once.
class ClothesMgr : public Singleton<ClothesMgr> {
 public:
  // Null, with an error in the log, when the file is missing, empty or broken; the next call tries it again.
  std::shared_ptr<const ClothesJsonData> Load(const std::string& clothesName);
  static std::string ReadJsonPath(const std::string& clothesName);
  // Whether Load has read that file.
  bool IsCached(const std::string& clothesName) const { return m_jsonDict.contains(clothesName); }
  // As Load, but quiet: null for a missing or empty file, and what a broken one throws.
  std::shared_ptr<const ClothesJsonData> LoadOrThrow(const std::string& clothesName);

  // Forgets everything.
  void OnDestroy();

 private:
  std::map<std::string, std::shared_ptr<const ClothesJsonData>> m_jsonDict;
};

}  // namespace velmo
