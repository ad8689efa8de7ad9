/*
 * Finds costume files by name in the data folder, parses them and keeps the results. Load wraps
 * LoadOrThrow and turns its exceptions into a log entry and null. Only successful results enter
 * the map, so a failed file is read afresh on the next call.
 */
#include "data/config/clothes_mgr.h"

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace velmo {
namespace {

// What a file says after its byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text) {
  // A file that holds nothing but the mark thus counts as empty.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

}  // namespace

std::string ClothesMgr::ReadJsonPath(const std::string& clothesName) {
  return Engine::Current().Settings().dataFolder + "/" + clothesName + ".json";
}

std::shared_ptr<const ClothesJsonData> ClothesMgr::Load(const std::string& clothesName) {
  const std::string path = ReadJsonPath(clothesName);
  try {
    if (auto description = LoadOrThrow(clothesName)) return description;
    Log::Error("不存在json文件,路径Path={}", path);
  } catch (const std::exception& error) {
    Log::Error("{}: {}", path, error.what());
  }
  return nullptr;
}

std::shared_ptr<const ClothesJsonData> ClothesMgr::LoadOrThrow(const std::string& clothesName) {
  if (const auto known = m_jsonDict.find(clothesName); known != m_jsonDict.end()) return known->second;
  // A file that cannot be read becomes empty text and so takes the same way out as an empty one.
  const std::string text = ReadFile(ReadJsonPath(clothesName)).value_or("");
  if (WithoutByteOrderMark(text).empty()) return nullptr;
  // The right side is evaluated first, so when Parse throws, no null entry is left behind and
  // IsCached stays false.
  return m_jsonDict[clothesName] = std::make_shared<ClothesJsonData>(ClothesJsonData::Parse(text));
}

// Drops only the map's share; a description that a caller still holds lives on.
void ClothesMgr::OnDestroy() { m_jsonDict.clear(); }

}  // namespace velmo
