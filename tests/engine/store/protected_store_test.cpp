#include "engine/store/protected_store.h"

#include <sys/stat.h>

#include "engine/base/file.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using ProtectedStoreTest = EngineTest;

TEST_F(ProtectedStoreTest, ATextComesBackOnlyUnchangedAndWithTheOwnersKeyFile) {
  const std::string keyFile = settings.dataFolder + "/protected.key";
  const std::string encrypted = Protected().Encrypt("open sesame");
  Restart();
  EXPECT_EQ(Protected().Decrypt(encrypted), "open sesame");
  for (const std::string& other : {std::string(), std::string("open sesame"), "AAAA" + encrypted}) {
    EXPECT_FALSE(Protected().Decrypt(other));
  }

  struct stat status {};
  ASSERT_EQ(stat(keyFile.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  ReplaceFile(keyFile, "lost");
  Restart();
  EXPECT_FALSE(Protected().Decrypt(encrypted));
  EXPECT_EQ(Protected().Decrypt(Protected().Encrypt("anew")), "anew");
}

}  // namespace
}  // namespace velmo
