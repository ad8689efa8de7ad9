/*
 * Tests the table of notification cells and the separate events addressed by name. An event picks
 * a cell by its type and number, and the cell holds listeners of one signature that a push calls
 * at once. Ear records what it hears, so the tests can compare the order and number of calls.
 */
#include "core/notification.h"

#include "core/debug_manager.h"
#include "core/event_mgr.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using namespace Notification;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Ear : Component {
  std::vector<std::string> heard;

  void OnText(const std::string& text) { heard.push_back(text); }
  void OnNothing() { heard.emplace_back("nothing"); }
  // Leaves the cell while the push that called it is still going through the listeners.
  void OnOnce() {
    RemoveListener(CameraEvent::ChangeFinish, {this, &Ear::OnOnce});
    heard.emplace_back("once");
  }
};

struct NotificationTest : EngineTest {
  Ear& first = SceneObject::Create("First").Add<Ear>();
  Ear& second = SceneObject::Create("Second").Add<Ear>();
};

// Without the append flag the second listener takes the first one's place. The first one's removal
// then finds nothing of its own and must leave the second in the cell.
TEST_F(NotificationTest, AListenerReplacesTheLastAndOnlyItsOwnRemovalEmptiesTheCell) {
  AddListener(SoundsEvent::PlayMusic, {&first, &Ear::OnText});
  AddListener(SoundsEvent::PlayMusic, {&second, &Ear::OnText});
  RemoveListener(SoundsEvent::PlayMusic, {&first, &Ear::OnText});
  Push(SoundsEvent::PlayMusic, "a");
  RemoveListener(SoundsEvent::PlayMusic, {&second, &Ear::OnText});
  Push(SoundsEvent::PlayMusic, std::string("b"));
  EXPECT_THAT(first.heard, IsEmpty());
  EXPECT_THAT(second.heard, ElementsAre("a"));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

// The repeated OnNothing is refused with an error, so it is called once per push. The first push
// gives "once" and "nothing", the second just "nothing", as OnOnce has left by then.
TEST_F(NotificationTest, AppendedListenersAreCalledOnceEachEvenIfOneLeavesDuringThePush) {
  AddListener(CameraEvent::ChangeFinish, {&first, &Ear::OnOnce}, true);
  AddListener(CameraEvent::ChangeFinish, {&first, &Ear::OnNothing}, true);
  AddListener(CameraEvent::ChangeFinish, {&first, &Ear::OnNothing}, true);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("完全相同监听者")));
  Push(CameraEvent::ChangeFinish);
  Push(CameraEvent::ChangeFinish);
  EXPECT_THAT(first.heard, ElementsAre("once", "nothing", "nothing"));
}

// Adding a listener of another signature logs an error and keeps the old one, while pushing or
// removing with another signature throws. The last push shows that the cell came through all
// three.
TEST_F(NotificationTest, AnotherSignatureIsRefusedOrThrows) {
  AddListener(SoundsEvent::PlayCv, {&first, &Ear::OnText});
  AddListener(SoundsEvent::PlayCv, {&second, &Ear::OnNothing});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("参数不一致【Sounds2】")));
  EXPECT_THROW(Push(SoundsEvent::PlayCv), BroadcastException);
  EXPECT_THROW(RemoveListener(SoundsEvent::PlayCv, {&first, &Ear::OnNothing}), ListenerException);
  Push(SoundsEvent::PlayCv, "kept");
  EXPECT_THAT(first.heard, ElementsAre("kept"));
}

TEST_F(NotificationTest, CellsOutsideTheTableAreRefused) {
  for (const EventId event : {EventId(NotificationType::Sounds, 100), EventId(NotificationType::Sounds, -1),
                              EventId(NotificationType::End, 0), EventId(NotificationType{-1}, 0)}) {
    // Adding and pushing are both refused, hence two errors for each event. Numbers run from 0 to
    // 99, and the 99 below still works.
    AddListener(event, {&first, &Ear::OnNothing});
    Push(event);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("超界了"), HasSubstr("超界了")));
  }
  AddListener({NotificationType::Resources, 99}, {&first, &Ear::OnNothing});
  Push({NotificationType::Resources, 99});
  EXPECT_THAT(first.heard, ElementsAre("nothing"));
}

TEST_F(NotificationTest, AListenerWhoseObjectIsGoneLeavesAnEmptyCell) {
  // The warning about a push that nobody hears depends on this flag.
  SceneObject::Create("Debug").Add<DebugManager>().NotificationWarning = true;
  AddListener(ResourcesEvent::Refresh, {&first, &Ear::OnNothing});
  first.Object().Destroy();
  RunFrames();
  Push(ResourcesEvent::Refresh);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("【Resources】【0】 but no listener found")));
}

TEST_F(NotificationTest, NamedEventsReachThoseStillRegistered) {
  EventMgr& events = EventMgr::Instance();
  for (Ear* const ear : {&first, &second}) {
    events.Register("Enter", *ear,
                    [=](const auto& given) { ear->OnText(std::any_cast<const char*>(given[0])); });
  }
  // A queued event is delivered in a later frame, so "now" arrives before "later". The second
  // listener is unregistered before that frame and misses the queued event.
  events.FireQueued("Enter", {"later"});
  events.Fire("Enter", {"now"});
  events.Unregister("Enter", second);
  RunFrames();
  EXPECT_THAT(first.heard, ElementsAre("now", "later"));
  EXPECT_THAT(second.heard, ElementsAre("now"));
}

}  // namespace
}  // namespace velmo
