/*
 * Parses table cells from text into numbers, lists, pairs and poses, and writes poses back.
 * ExpectParsed runs each text through TryParse and checks both the verdict and the value left
 * behind, since a failed parse still leaves a defined result.
 */
#include "data/config/values.h"

#include <locale>

#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using CellValues = EngineTest;

template <class T>
struct Case {
  const char* text;
  bool good;
  T value;
};

// The value starts out stale, so a parse that fails without overwriting it is caught.
template <class T>
void ExpectParsed(T stale, std::initializer_list<Case<T>> cases) {
  for (const Case<T>& expected : cases) {
    T value = stale;
    EXPECT_EQ(TryParse(expected.text, value), expected.good) << expected.text;
    EXPECT_EQ(value, expected.value) << expected.text;
  }
}

TEST_F(CellValues, NumbersMayHaveASignAndBlanksAndAreZeroWhenBad) {
  // INT_MIN still fits, while 2147483648 is one above the largest int and gives 0. Only one sign
  // is allowed.
  ExpectParsed(9, {{" 7 ", true, 7},
                   {"+7", true, 7},
                   {"-2147483648", true, INT_MIN},
                   {"2147483648", false, 0},
                   {"7x", false, 0},
                   {"7.5", false, 0},
                   {"+-7", false, 0},
                   {" ", false, 0}});
  ExpectParsed(9.0f, {{" -1.5e2", true, -150}, {"+.25", true, 0.25}, {"1,5", false, 0}, {"nan", false, 0}});
}

TEST_F(CellValues, AListSkipsEmptyItemsAndEndsAtABadOne) {
  // Items before the bad one are kept, so "1|x|3" gives {1}. An empty text is a good, empty list.
  // Text items keep their blanks.
  ExpectParsed<std::vector<int>>(
      {9}, {{"1|2||3", true, {1, 2, 3}}, {"1|x|3", false, {1}}, {"|", true, {}}, {"", true, {}}});
  ExpectParsed<std::vector<std::string>>({"stale"}, {{"a|| |b ", true, {"a", " ", "b "}}});
}

TEST_F(CellValues, PairsAndPosesReportAWrongCount) {
  // A third number is ignored, but a single one is too few. A bad number becomes 0 and the rest
  // are still read.
  ExpectParsed<IntIntPair>({9, 9}, {{"4,5,6", true, {4, 5}}, {"x,5", false, {0, 5}}, {"4", false, {}}});
  ExpectParsed<PhoneData>({9}, {{"1,x,3,4,5,6", false, {1, 0, 3, 4, 5, 6}}, {"", false, {}}});
  // A pose with the wrong count ends the list: the first case keeps the pose before it, the second
  // never reaches the good one behind it.
  ExpectParsed<std::vector<CameraFloatData>>(
      {}, {{"1,2,3,4,5,6,7|1,2", false, {{1, 2, 3, 4, 5, 6, 7}}}, {"1,2,3,4,5,6|1,2,3,4,5,6,7", false, {}}});

  // Only wrong counts are logged; the unreadable "x" cells leave no message.
  EXPECT_THAT(TakeErrors(), ElementsAre("(strArry.Length < 2) 4", "(strArry.Length != 6) ",
                                        "(strArry.Length != 7) 1,2", "(strArry.Length != 7) 1,2,3,4,5,6"));
}

// A decimal comma, as some locales have it.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST_F(CellValues, PosesAreWrittenAsTheyAreReadWhateverTheLocale) {
  // The locale takes ownership of the facet. The old one is put back before any check, so a
  // failure cannot leave commas behind for other tests.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const std::vector<CameraFloatData> poses = {{-0.6f, 1.65f, 0, 5, 200, 0, -2.66f},
                                              {0.1f, 1.2f, -0.001f, 10, 180, 0, -3}};
  const std::string text = ToText(poses);
  std::locale::global(before);

  // Numbers keep at most two decimals, so -0.001 is written as 0, without a minus sign, and reads
  // back as 0.
  EXPECT_EQ(text, "-0.6,1.65,0,5,200,0,-2.66|0.1,1.2,0,10,180,0,-3");
  EXPECT_EQ(ToText(std::vector<CameraFloatData>{}), "");
  std::vector<CameraFloatData> read;
  EXPECT_TRUE(TryParse(text, read));
  EXPECT_EQ(read, (std::vector<CameraFloatData>{{-0.6f, 1.65f, 0, 5, 200, 0, -2.66f},
                                                {0.1f, 1.2f, 0, 10, 180, 0, -3}}));
}

}  // namespace
}  // namespace velmo
