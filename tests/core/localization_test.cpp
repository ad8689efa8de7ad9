/*
 * Tests how text files become keys and texts, and when labels pick those texts up.
 */
#include "core/component_types.h"
#include "core/player_utility.h"
#include "core/text/localization_mgr.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

struct LocalizationTest : EngineTest {
  LocalizationTest() : EngineTest(Store::Own) { AddCoreComponents(Service<ComponentTypes>()); }

  LocalizationMgr& texts = LocalizationMgr::Instance();
};

TEST_F(LocalizationTest, LinesSplitAtTheLastEqualsSignWithATextAfterIt) {
  // The split is at the last equals sign that has text after it, so "a=b=c" gives the key "a=b"
  // and "sum=1=" gives "sum" with "1=". Lines without a key or a text are skipped, spaces are
  // kept, and the later "d" wins. A lone carriage return ends a line too.
  WriteResource("UILabel/zh_CN.txt", "a=b=c\r\n=x\ny=\rk = one\\ntwo\n\nd=1\nd=2\nsum=1=\nhi=hi {0}");
  EXPECT_EQ(texts.GetString("a=b"), "c");
  EXPECT_EQ(texts.GetString("k "), " one\ntwo");
  EXPECT_EQ(texts.GetString("d"), "2");
  EXPECT_EQ(texts.GetString("sum"), "1=");
  EXPECT_EQ(texts.GetString("hi", 5), "hi 5");
  for (const char* key : {"", "a", "y", "k"}) EXPECT_FALSE(texts.GetString(key)) << key;
}

TEST_F(LocalizationTest, ALabelTakesTheNewLanguageWhenItIsNextEnabled) {
  WriteResource("UILabel/zh_CN.txt", "Home=主页");
  WriteResource("UILabel/zh_EN.txt", "Home=Home");
  SceneObject& object = Build(R"({"UILabelLocalization": "Home", "Label": "?"})");
  PlayerUtility::SetInt("Language", 1);
  // Loading swaps the texts, but the visible label keeps its old one until it is enabled again.
  texts.LoadLanguage();
  EXPECT_EQ(object.Get<Label>()->Text(), "主页");
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(object.Get<Label>()->Text(), "Home");
}

TEST_F(LocalizationTest, WithoutItsFileLabelsKeepTheirTemplatesText) {
  EXPECT_EQ(Build(R"({"Label": "kept", "UILabelLocalization": "Home"})").Get<Label>()->Text(), "kept");
  EXPECT_FALSE(texts.GetString("Home"));
  // The label and the lookup both need the missing file, yet it is reported once.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("资源为null UILabel/zh_CN"));
}

}  // namespace
}  // namespace velmo
