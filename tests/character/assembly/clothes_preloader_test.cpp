/*
 * Runs the costume preloader over the shipped costume table, first for every row and then for one
 * costume alone. A watcher records the load stream's notices, so that they can be held against the
 * table's row count. One costume is read beforehand and another loses its file, and the expected
 * numbers fall short of the row count accordingly.
 */
#include "character/assembly/clothes_preloader.h"

#include <filesystem>

#include "character/shipped_coach.h"
#include "core/notification.h"
#include "data/config/clothes.h"
#include "data/config/clothes_mgr.h"

namespace velmo {
namespace {

using testing::Pair;

class StreamWatcher : public Component {
 public:
  std::vector<std::pair<int, int>> progress;  // done, of how many
  int finished = 0;

  void OnProgress(int done, int total) { progress.emplace_back(done, total); }
  void OnFinish() { ++finished; }
};

class ClothesPreloading : public ShippedCoach {};

// Every costume of the table, but one that was read before and one whose file is gone.
TEST_F(ClothesPreloading, ParksEveryCostumeOfTheTableAndCountsThemOnTheLoadStream) {
  StreamWatcher& watcher = SceneObject::Create("Watcher").Add<StreamWatcher>();
  Notification::AddListener(LoadStreamEvent::LoadStreamProgress, {&watcher, &StreamWatcher::OnProgress});
  Notification::AddListener(LoadStreamEvent::LoadStreamFinish, {&watcher, &StreamWatcher::OnFinish});
  ASSERT_TRUE(ClothesMgr::Instance().Load("LinYue_1"));
  std::filesystem::remove(DataPath("LinYue_2.json"));

  ClothesPreloader& preloader = ClothesPreloader::Init();
  EXPECT_EQ(&ClothesPreloader::Init(), &preloader);
  EXPECT_EQ(preloader.Object().name, "~root");
  EXPECT_TRUE(preloader.IsCompleted());
  preloader.PreLoad();
  RunFrames();
  // An idle preloader already counts as completed, so the work must be seen to begin before its
  // end is waited for; otherwise the wait could end at once.
  EXPECT_FALSE(preloader.IsCompleted());
  ASSERT_TRUE(RunUntil([&] { return preloader.IsCompleted(); }, 60));

  const int rows = ConfigDataClothes::id_Dic().Count();
  EXPECT_EQ(preloader.Count(), rows - 1);
  EXPECT_EQ(watcher.finished, 1);
  // A table of 10 rows would give seven notices here, from (2, 10) to (8, 10), and a count of 9.
  ASSERT_EQ(watcher.progress.size(), rows - 3u);
  for (std::size_t i = 0; i < watcher.progress.size(); ++i)
    EXPECT_THAT(watcher.progress[i], Pair(i + 2, rows));  // the one read before came first

  EXPECT_FALSE(preloader.GetItem("LinYue_1"));
  EXPECT_FALSE(preloader.GetItem("LinYue_2"));
  const ClothesInfo* const anna = preloader.GetItem("Anna_1");
  ASSERT_TRUE(anna);
  EXPECT_FALSE(anna->elements.empty());
  EXPECT_TRUE(anna->bone && anna->body && anna->bodyMaterial);
  ASSERT_TRUE(anna->frontHairInstance && anna->backHairInstance);
  EXPECT_EQ(anna->frontHairInstance->Parent()->name, "~root");
  EXPECT_FALSE(anna->frontHairInstance->ActiveSelf());

  // Once forgotten, a costume asked for alone is read again, and is all that there is to wait for.
  ClothesMgr::Instance().OnDestroy();
  preloader.PreLoad("Anna_1");
  ASSERT_TRUE(RunUntil([&] { return preloader.IsCompleted(); }, 10));
  EXPECT_TRUE(ClothesMgr::Instance().IsCached("Anna_1"));
  // The costume read again adds one to the 9 of such a table.
  EXPECT_EQ(preloader.Count(), rows);
  EXPECT_EQ(watcher.finished, 2);
  // A handle and not a plain pointer, since it turns false once the hair, which hangs below the
  // preloader's object, is destroyed with it.
  const Handle<SceneObject> hair = preloader.GetItem("Anna_1")->frontHairInstance;
  preloader.Object().Destroy();
  RunFrames();
  EXPECT_FALSE(hair);
}

}  // namespace
}  // namespace velmo
