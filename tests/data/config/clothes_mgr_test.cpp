/*
 * Writes costume files, loads them through the ClothesMgr singleton and checks what is cached and
 * what is logged. A successful load is kept until OnDestroy, while a failed one is not remembered,
 * so a file mended later can still load.
 */
#include "data/config/clothes_mgr.h"

#include "engine/base/file.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CostumeFiles : public EngineTest {
 protected:
  CostumeFiles() : EngineTest(Store::Own) {}

  void Write(const std::string& name, std::string_view text) {
    ReplaceFile(ClothesMgr::ReadJsonPath(name), text);
  }

  ClothesMgr& clothes = ClothesMgr::Instance();
};

TEST_F(CostumeFiles, AFileIsReadOnceUntilAllIsForgotten) {
  // Neither the leading byte order mark nor a key the costume does not have may stop the load.
  Write("Track",
        "\xEF\xBB\xBF"
        R"({"elementList": "Top|Shorts", "unknown": 1})");
  const auto first = clothes.Load("Track");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->elementList, "Top|Shorts");

  Write("Track", R"({"elementList": "Vest"})");
  // This compares pointers: the rewritten file goes unnoticed because the first result is handed
  // out again.
  EXPECT_EQ(clothes.Load("Track"), first);
  clothes.OnDestroy();
  EXPECT_EQ(clothes.Load("Track")->elementList, "Vest");
}

TEST_F(CostumeFiles, AMissingOrBrokenFileIsLoggedWithItsPathAndTriedAgain) {
  const std::string path = settings.dataFolder + "/Track.json";
  EXPECT_FALSE(clothes.Load("Track"));
  EXPECT_THAT(TakeErrors(), ElementsAre("不存在json文件,路径Path=" + path));
  // A file holding nothing but a byte order mark is reported as missing.
  Write("Track", "\xEF\xBB\xBF");
  EXPECT_FALSE(clothes.Load("Track"));
  EXPECT_THAT(TakeErrors(), ElementsAre("不存在json文件,路径Path=" + path));

  for (const char* broken : {"", "{", "[]", R"({"bone": 1})"}) {
    Write("Track", broken);
    EXPECT_FALSE(clothes.Load("Track")) << broken;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path)));
  }
  // An empty object is enough, so no key is required.
  Write("Track", "{}");
  EXPECT_TRUE(clothes.Load("Track"));
}

}  // namespace
}  // namespace velmo
