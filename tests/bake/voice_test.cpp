// The coach is heard more than seen: a speech recogniser must hear every voice set well, and about as well as
// the speaker that the set is made from.

#include <gmock/gmock.h>

#include "heard_voices.h"

namespace velmo::bake {
namespace {

TEST(WordsHeard, EachWordSaidIsFoundOnceAmongThoseHeardWhateverTheCaseAndPunctuation) {
  EXPECT_DOUBLE_EQ(ShareHeard("Keep your back straight, and your knees soft.",
                              "keep your back straight and your knees soft"),
                   1);
  EXPECT_DOUBLE_EQ(ShareHeard("Your warm-up: your arms.", "your warm up arms"), 0.8);
  EXPECT_DOUBLE_EQ(ShareHeard("Breathe out.", ""), 0);
}

class VoiceSets : public testing::TestWithParam<VoiceSet> {};

TEST_P(VoiceSets, AreHeardWellAndAboutAsWellAsTheirSpeakers) {
  const Hearing hearing = HearVoiceSet(GetParam(), 3);  // every third tip; the bench hears every other
  RecordProperty("heard", std::to_string(hearing.set));
  RecordProperty("speaker heard", std::to_string(hearing.speaker));
  EXPECT_GE(hearing.set, 0.75) << "of the words said";
  EXPECT_GE(hearing.set, 0.9 * hearing.speaker)
      << "of the words that " << GetParam().speaker << " is heard saying";
}

INSTANTIATE_TEST_SUITE_P(Shipped, VoiceSets, testing::ValuesIn(ShippedVoiceSets()),
                         [](const auto& set) { return "CoachRole" + std::to_string(set.param.id); });

}  // namespace
}  // namespace velmo::bake
