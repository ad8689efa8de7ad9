/*
 * Loads costumes in routines that overlap and reports how far they are. Walk goes through the
 * table and calls Start for rows not yet cached; Start reads the description, enters the name in
 * m_preloads and launches Load, which fetches the templates, fills the entry in m_clothesDict and
 * ends in OnComplete. m_preloads holds what is still loading, and its emptiness decides which
 * event goes out.
 */
#include "character/assembly/clothes_preloader.h"

#include "core/load_mgr.h"
#include "core/notification.h"
#include "data/config/clothes.h"
#include "data/config/clothes_mgr.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace velmo {
namespace {

constexpr float kSecondsBetweenCostumes = 0.01f;

}  // namespace

ClothesPreloader& ClothesPreloader::Init() {
  Handle<ClothesPreloader>& existing = Service<Handle<ClothesPreloader>>();
  if (!existing) existing = SceneObject::Create("~root").Add<ClothesPreloader>();
  existing->m_isPreload = true;
  return *existing;
}

void ClothesPreloader::PreLoad() {
  // Ends an earlier walk, so that two do not share m_count. Loads it has started are routines of
  // their own and go on.
  StopRoutine(m_walk);
  m_walk = StartRoutine(Walk());
}

Routine ClothesPreloader::Walk() {
  m_count = 0;
  for (const ConfigDataClothes& row : ConfigDataClothes::id_Dic()) {
    if (ClothesMgr::Instance().IsCached(row.clothData)) {
      ++m_count;
    } else if (Start(row.clothData)) {
      // The pause follows a started load, so rows that are cached or left out cost no waiting.
      co_await Seconds(kSecondsBetweenCostumes);
    }
  }
}

void ClothesPreloader::PreLoad(const std::string& clothesName) {
  // Start throws when the description cannot be read, hence the call through Guarded.
  if (!ClothesMgr::Instance().IsCached(clothesName)) Guarded([&] { Start(clothesName); });
}

bool ClothesPreloader::Start(const std::string& clothesName) {
  std::shared_ptr<const ClothesJsonData> description;
  try {
    description = ClothesMgr::Instance().LoadOrThrow(clothesName);
  } catch (const std::exception& error) {
    Fail("{}: {}", ClothesMgr::ReadJsonPath(clothesName), error.what());
  }
  if (!description) return false;
  // The name and the description must be in place before Load starts: Load looks the entry up with
  // at(), which throws if it is absent, and OnComplete erases the name.
  m_preloads.insert(clothesName);
  m_clothesDict[clothesName].jsonData = *description;
  StartRoutine(Load(clothesName));
  return true;
}

const ClothesInfo* ClothesPreloader::GetItem(const std::string& clothesName) const {
  const auto found = m_clothesDict.find(clothesName);
  return found == m_clothesDict.end() ? nullptr : &found->second;
}

// The templates come one after another from the background, and the rest from what they left in the cache.
Routine ClothesPreloader::Load(std::string clothesName) {
  // A copy in the routine's own frame, as is clothesName, so neither depends on the caller across
  // the waits.
  const ClothesJsonData description = m_clothesDict.at(clothesName).jsonData;
  for (const std::string& path : ClothesInfo::TemplatePaths(description))
    co_await LoadMgr::Instance().LoadAsync<Template>(path);
  ClothesInfo& info = m_clothesDict.at(clothesName);
  // This replaces the whole entry, so hair instances made any earlier would be lost from it.
  info = ClothesInfo::Load(description);
  for (const auto& [hair, instance] : {std::pair(info.frontHair, &info.frontHairInstance),
                                       std::pair(info.backHair, &info.backHairInstance)}) {
    if (!hair) continue;
    *instance = hair->Instantiate(Object());
    (*instance)->SetActive(false);
  }
  OnComplete(clothesName);
  Log::Info("{} 加载完毕", clothesName);
}

void ClothesPreloader::OnComplete(const std::string& clothesName) {
  ++m_count;
  // Erased before the test, so the last load reports the finish. With two loading, the first to
  // end pushes progress and the second the finish.
  m_preloads.erase(clothesName);
  if (m_preloads.empty()) {
    Notification::Push(LoadStreamEvent::LoadStreamFinish);
  } else {
    Notification::Push(LoadStreamEvent::LoadStreamProgress, m_count, ConfigDataClothes::id_Dic().Count());
  }
}

}  // namespace velmo
