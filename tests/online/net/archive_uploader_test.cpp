/*
 * Checks how the player's archive gets from the game to the server when uploads are held, broken
 * or overtaken by a login or the end of the game. Earn changes the gold and saves, the go-between
 * decides the fate of the upload, and GoldOnServer reads the result from the database itself.
 */
#include "online/net/client_test.h"

namespace velmo {
namespace {

constexpr Cmd kUpload = ReqUploadArchive::kCmd;

struct Uploads : ClientTest {
  Uploads() { Enter("ann"); }

  // Leaves the upload failed and pending: the go-between goes on answering 500 until Mend or
  // another Answer.
  void FailToUpload(int gold) {
    between.Break(kUpload);
    Earn(gold);
    RunSeconds(2);
  }

  int Gold() const { return PlayerUtility::GetInt("Gold"); }
};

TEST_F(Uploads, OfThoseMadeWhileOneIsOutOnlyTheNewestFollowsIt) {
  between.Hold(kUpload);
  Earn(1);
  RunUntilHeld();
  for (const int gold : {2, 3}) {
    Earn(gold);
    RunSeconds(0.5);
  }
  EXPECT_EQ(between.Count(kUpload), 1);

  between.Release();
  host.waitsForWeb = true;
  RunSeconds(30);
  // The upload of 1 and that of 3. The value 2 was replaced while it waited.
  EXPECT_EQ(between.Count(kUpload), 2);
  EXPECT_EQ(GoldOnServer("ann"), 3);
}

TEST_F(Uploads, OneThatWasGivenUpCannotLandAfterANewerOne) {
  // Holds the first upload alone, so the one with 2 passes straight through.
  between.Hold(kUpload);
  Earn(1);
  RunUntilHeld();
  Earn(2);
  RunSeconds(10.5);
  // The newer one is out, and the clock runs free while it lands.
  ASSERT_TRUE(Eventually([&] {
    RunFrames();
    return GoldOnServer("ann") == 2;
  }));
  // Release forwards the old upload on this thread and takes the server's reply, so the store can
  // be read at once.
  between.Release();
  EXPECT_EQ(GoldOnServer("ann"), 2);
}

TEST_F(Uploads, AFailedOneIsSentAgainWithoutMaskingThePage) {
  FailToUpload(1);
  between.Answer(kUpload, {.body = WriteReply(RetError{MsgErrorCode::ErrorCode_Server, ""})});
  EXPECT_FALSE(RunUntil([&] { return masks > 0; }, 10));
  between.Mend();
  EXPECT_FALSE(RunUntil([&] { return masks > 0; }, 30));
  EXPECT_EQ(GoldOnServer("ann"), 1);
  // Failed attempts count too, since the go-between counts before it answers.
  EXPECT_EQ(between.Count(kUpload), 3);
}

TEST_F(Uploads, APendingOneGoesBeforeWhatWouldOverwriteIt) {
  FailToUpload(1);
  EXPECT_EQ(SignIn(), std::nullopt);
  between.Mend();
  EXPECT_EQ(Download()->State, 0);
  // The download replaces the local archive, so 1 survives only if the pending upload went first.
  EXPECT_EQ(Gold(), 1);
  RunSeconds(20);
  EXPECT_EQ(between.Count(ReqSeavenDay::kCmd), 0) << "a sign-in that could not go is not made later";
}

TEST_F(Uploads, APendingOneSurvivesALoginToTheSameAccount) {
  FailToUpload(1);
  NetMgr::Instance().Clear();
  RunSeconds(2);
  between.Mend();
  EXPECT_EQ(LogIn("ann"), 0);
  EXPECT_EQ(Gold(), 1);
  EXPECT_FALSE(engine->IsQuitting());
}

TEST_F(Uploads, APendingOneNeverReachesAnotherAccount) {
  const int welcome = Gold();
  FailToUpload(1);
  // The uploads are still broken here, so ann's gold is pending while bob logs in.
  Enter("bob");
  between.Mend();
  RunSeconds(20);
  EXPECT_EQ(Gold(), welcome);
  EXPECT_EQ(GoldOnServer("bob"), welcome);
}

// Sent before the game has gone; a loaded machine may store it a little later.
TEST_F(Uploads, QuittingDeliversTheLastOne) {
  Earn(1);
  engine.reset();
  EXPECT_TRUE(Eventually([&] { return GoldOnServer("ann") == 1; }));
}

TEST_F(Uploads, QuittingDoesNotWaitForEver) {
  between.Hold(kUpload);
  Earn(1);
  const double start = SteadySeconds();
  engine.reset();
  // A held upload never lands: the bound stands far above the wait and any slowness of a loaded machine.
  EXPECT_THAT(SteadySeconds() - start, testing::AllOf(testing::Ge(1.9), testing::Lt(30)));
}

TEST_F(Uploads, ALoginElsewhereEndsTheGameAtTheNextOne) {
  // This login goes straight to the server, past the go-between, and makes the game's own session
  // the older one.
  ProtocolClient(server.Url()).Enter("ann");
  Earn(1);
  EXPECT_TRUE(RunUntil([&] { return engine->IsQuitting(); }, 1));
}

}  // namespace
}  // namespace velmo
