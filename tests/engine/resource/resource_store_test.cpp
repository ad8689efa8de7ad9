/*
 * Loads text through a store of the test's own, at once and in the background, and checks sharing,
 * release and the store's borders.
 */
#include "engine/resource/resource_store.h"

#include "engine/base/file.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

struct ResourceStoreTest : EngineTest {
  ResourceStoreTest() : EngineTest(Store::Own) { WriteResource("Texts/Hello.txt", "hello"); }
};

TEST_F(ResourceStoreTest, BothWaysOfLoadingShareOneResourceUntilItIsReleased) {
  const auto loaded = Resources().LoadInBackground<TextResource>("Texts/Hello").Result();
  EXPECT_EQ(loaded->text, "hello");
  EXPECT_EQ(Resources().Load<TextResource>("Texts/Hello"), loaded);
  Resources().Release<TextResource>("Texts/Hello");
  // `loaded` still holds the old resource, so a new one cannot have the same address.
  EXPECT_NE(Resources().Load<TextResource>("Texts/Hello"), loaded);
  EXPECT_FALSE(Resources().LoadInBackground<TextResource>("Texts/Missing").Result());
}

TEST_F(ResourceStoreTest, APathCannotLeaveTheStore) {
  ReplaceFile(folder / "secret.txt", "secret");
  // Up from the root, up from within a folder, and an absolute path: three ways to the same file.
  for (const std::string& path :
       {std::string("../secret"), std::string("Texts/../../secret"), folder / "secret"}) {
    EXPECT_FALSE(Resources().Load<TextResource>(path)) << path;
  }
}

}  // namespace
}  // namespace velmo
