/*
 * Checks that encrypted text can be read back after a restart, and only with the key that made it.
 * The key lives in a file in the data folder, which the tests inspect, replace or expect to
 * appear. One test offers a message bus that never answers.
 */
#include "engine/store/protected_store.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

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
  // Only the owner may read or write the key.
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  // Text encrypted under the old key stays lost, but the store goes on with a key that works.
  ReplaceFile(keyFile, "lost");
  Restart();
  EXPECT_FALSE(Protected().Decrypt(encrypted));
  EXPECT_EQ(Protected().Decrypt(Protected().Encrypt("anew")), "anew");
}

TEST_F(ProtectedStoreTest, AMessageBusThatNeverAnswersLeavesTheKeyInAFile) {
  sockaddr_un address{.sun_family = AF_UNIX};
  (folder / "bus").copy(address.sun_path, sizeof address.sun_path - 1);
  const int bus = socket(AF_UNIX, SOCK_STREAM, 0);  // stays open, so that the abandoned calls stay waiting
  ASSERT_EQ(bind(bus, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Nothing calls accept(), so connecting succeeds up to the backlog and a reply never comes.
  ASSERT_EQ(listen(bus, 4), 0);
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder / "bus").c_str(), 1);
  settings.useKeyring = true;
  Restart();
  EXPECT_EQ(Protected().Decrypt(Protected().Encrypt("open sesame")), "open sesame");
  EXPECT_TRUE(FileExists(settings.dataFolder + "/protected.key"));
}

}  // namespace
}  // namespace velmo
