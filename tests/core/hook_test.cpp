/*
 * Checks that a set of hooks can name those still empty, and that calling an empty one throws with
 * its name.
 */
#include "core/hook.h"

#include <gmock/gmock.h>

namespace velmo {
namespace {

using testing::ElementsAre;

// Handing over the set lets it list its hooks; the test expects them in order of declaration.
struct TwoHooks : HookSet {
  Hook<int(int)> twice{this, "TwoHooks.twice"};
  Hook<void()> told{this, "TwoHooks.told"};
};

TEST(Hooks, AnEmptyHookIsNamedByItsSetAndThrowsWhenCalledRatherThanDoNothing) {
  TwoHooks hooks;
  EXPECT_THAT(hooks.Unfilled(), ElementsAre("TwoHooks.twice", "TwoHooks.told"));
  EXPECT_THAT([&] { hooks.told(); },
              testing::ThrowsMessage<std::logic_error>("TwoHooks.told was never filled in"));

  hooks.twice = [](int value) { return 2 * value; };
  EXPECT_EQ(hooks.twice(21), 42);
  EXPECT_THAT(hooks.Unfilled(), ElementsAre("TwoHooks.told"));
}

}  // namespace
}  // namespace velmo
