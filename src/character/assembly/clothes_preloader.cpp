#include "character/assembly/clothes_preloader.h"

#include "core/load_mgr.h"
#include "core/notification.h"
#include "data/config/clothes.h"
#include "data/config/clothes_mgr.h"

namespace velmo {

ClothesPreloader& ClothesPreloader::Init() {
  Handle<ClothesPreloader>& existing = Service<Handle<ClothesPreloader>>();
  if (!existing) existing = SceneObject::Create("~root").Add<ClothesPreloader>();
  return *existing;
}

void ClothesPreloader::PreLoad() {
  for (const ConfigDataClothes& row : ConfigDataClothes::id_Dic()) PreLoad(row.clothData);
}

void ClothesPreloader::PreLoad(const std::string& clothesName) {
  const auto description = ClothesMgr::Instance().Load(clothesName);
  if (!description || GetItem(clothesName) || !m_loading.insert(clothesName).second) return;
  StartRoutine(Load(clothesName, *description));
}

const ClothesInfo* ClothesPreloader::GetItem(const std::string& clothesName) const {
  const auto loaded = m_loaded.find(clothesName);
  return loaded == m_loaded.end() ? nullptr : &loaded->second;
}

Routine ClothesPreloader::Load(std::string clothesName, ClothesJsonData description) {
  co_await NextFrame();  // so that all who were asked for together are counted before one is done
  const std::vector<std::string> paths = ClothesInfo::TemplatePaths(description);
  for (const std::string& path : paths) co_await LoadMgr::Instance().LoadAsync<Template>(path);
  Guarded([&] { m_loaded[clothesName] = ClothesInfo::Load(description); });
  m_loading.erase(clothesName);
  if (IsCompleted()) {
    Notification::Push(LoadStreamEvent::LoadStreamFinish);
  } else {
    Notification::Push(LoadStreamEvent::LoadStreamProgress, static_cast<int>(m_loaded.size()),
                       ConfigDataClothes::id_Dic().Count());
  }
}

}  // namespace velmo
