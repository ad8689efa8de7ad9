#include "engine/host/main_thread_queue.h"

#include <thread>

#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;

using MainThreadQueueTest = EngineTest;

TEST_F(MainThreadQueueTest, WorkFromOtherThreadsRunsInTheNextFrameInItsOrder) {
  const std::shared_ptr<MainThreadQueue> queue = MainThreadQueue::Current();
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::string> done;
  std::jthread([&] {
    queue->Post([&] { done.push_back("first"); });
    queue->Post([] { throw std::runtime_error("lost"); });
    queue->Post([&] { done.push_back("second " + std::to_string(std::this_thread::get_id() == main)); });
  }).join();
  EXPECT_TRUE(done.empty());
  RunFrames();
  EXPECT_THAT(done, ElementsAre("first", "second 1"));
  EXPECT_THAT(TakeErrors(), ElementsAre("queued main-thread work: lost"));
}

TEST_F(MainThreadQueueTest, WhatArrivesAfterTheGameHasEndedNeverRuns) {
  const std::shared_ptr<MainThreadQueue> queue = MainThreadQueue::Current();
  engine.reset();
  bool ran = false;
  queue->Post([&] { ran = true; });
  Restart();
  RunFrames();
  EXPECT_FALSE(ran);
}

// A simulated clock runs as fast as frames go, so a frame waits for what another thread has promised to post.
TEST_F(MainThreadQueueTest, ADrainWaitsForPromisedWorkAndOnlyForThat) {
  const std::shared_ptr<MainThreadQueue> queue = MainThreadQueue::Current();
  queue->Drain(60);  // nothing is promised, so nothing is waited for

  bool ran = false;
  queue->Expect();
  std::jthread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    queue->Post([&] { ran = true; });
    queue->Settle();
  });
  queue->Drain(60);
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace velmo
