/*
 * Tests loading and instantiating through ResourcesManager and background loading through it and
 * LoadMgr, with what each reports for something missing.
 */
#include "core/resources_manager.h"

#include "core/load_mgr.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;

struct ResourcesManagerTest : EngineTest {
  ResourcesManagerTest() : EngineTest(Store::Own) {
    // The template's own name differs from its file's on purpose: a copy is named "SetView" after
    // the path, while the loaded template still answers "Other".
    WriteResource("Prefabs/UI/SetView.json", R"({"name": "Other"})");
    WriteResource("Note.txt", "hello");
  }

  ResourcesManager& manager = ResourcesManager::instance();
};

// The routine keeps a reference, so the vector must outlive it. "Note" exists as a text but not as
// a template, so the second load yields nothing.
Routine LoadBoth(std::vector<std::string>& results) {
  results.push_back((co_await LoadMgr::Instance().LoadAsync<TextResource>("Note"))->text);
  results.emplace_back(co_await LoadMgr::Instance().LoadAsync<Template>("Note") ? "template" : "none");
}

TEST_F(ResourcesManagerTest, NamesCopiesAndLogsWhatIsMissing) {
  EXPECT_EQ(manager.InstantiateGameObject("Prefabs/UI/SetView").name, "SetView");
  EXPECT_FALSE(manager.Load<TextResource>("Gone"));
  EXPECT_THAT(TakeWarnings(), ElementsAre("资源为null TextResource Gone"));
  // Instantiating has no empty result to give, so it throws besides logging, where Load returns an
  // empty handle.
  EXPECT_ANY_THROW(manager.InstantiateGameObject("Gone"));
  EXPECT_THAT(TakeErrors(), ElementsAre("资源为null Gone"));
}

TEST_F(ResourcesManagerTest, BackgroundLoadsReportOnceAndSilently) {
  Component& owner = SceneObject::Create("Owner").Add<Component>();
  std::vector<std::string> results;
  owner.StartRoutine(LoadBoth(results));
  ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }, 1e6));
  owner.StartRoutine(manager.AsyncLoad<Template>("Prefabs/UI/SetView",
                                                 [&](auto loaded) { results.push_back(loaded->Name()); }));
  ASSERT_TRUE(RunUntil([&] { return results.size() == 3; }, 1e6));
  EXPECT_THAT(results, ElementsAre("hello", "none", "Other"));
}

}  // namespace
}  // namespace velmo
