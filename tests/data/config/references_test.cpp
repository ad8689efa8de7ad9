// Follows every reference in the shipped tables: to other tables, and to the baked resources.

#include <set>

#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/config/config_manager.h"
#include "data/config/course.h"
#include "data/config/small_tables.h"
#include "data/config/sport.h"
#include "data/config/subtitle.h"
#include "data/config/texts.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/file.h"
#include "engine/resource/resource_store.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::Contains;

// Each test starts with the shipped tables freshly loaded. The helpers use EXPECT and print the
// name, so one run lists each missing file instead of stopping at the first.
class ShippedTables : public EngineTest {
 protected:
  ShippedTables() { ConfigManager::instance().Init(); }

  // `file` is a resource path with its extension.
  void ExpectResource(const std::string& file) const {
    EXPECT_TRUE(FileExists(settings.resourceFolder + "/" + file)) << file;
  }
  // Unlike ExpectResource, this takes a name without its extension and looks in the packaged
  // folder.
  void ExpectPackaged(const std::string& name) const {
    EXPECT_TRUE(FileExists(settings.packagedFolder + "/" + name + ".json")) << name;
  }
};

// Proves that the keys are exactly 1 to Count. An index holds a key once, so a gap pushes some key
// above Count: with keys 1, 2 and 4 the count is 3 and index[3] throws. The check for more than
// zero keeps an empty table from passing.
template <class Row>
void ExpectNumberedFromOne(const Index<Row>& index) {
  EXPECT_GT(index.Count(), 0);
  for (int key = 1; key <= index.Count(); ++key) EXPECT_NO_THROW(index[key]);
}

// Views coaches and courses through their shared Workout base. The pointers lead into the loaded
// tables, so they are usable only while those rows stay loaded.
std::vector<const Workout*> AllWorkouts() {
  std::vector<const Workout*> workouts;
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) workouts.push_back(&coach);
  for (const ConfigDataCourse& course : ConfigDataCourse::id_Dic()) workouts.push_back(&course);
  return workouts;
}

TEST_F(ShippedTables, AreNumberedAsThePagesWalkThem) {
  ExpectNumberedFromOne(ConfigDataCoach::order_Dic());
  ExpectNumberedFromOne(ConfigDataCourse::order_Dic());
  ExpectNumberedFromOne(ConfigDataTask::order_Dic());
  ExpectNumberedFromOne(ConfigDataSign::id_Dic());
  ExpectNumberedFromOne(ConfigDataLabelString::id_Dic());

  // Label ids were just shown to run from 1 without a gap, so at least 138 rows means that labels
  // 1 to 138 exist.
  EXPECT_GE(ConfigDataLabelString::id_Dic().Count(), 138);
  EXPECT_EQ(ConfigDataCourse::order_Dic()[1].sex, kSexFemale);
  EXPECT_EQ(ConfigDataCourse::order_Dic()[5].sex, kSexMale);
  EXPECT_EQ(ConfigDataTask::Get(1).type, ConfigDataTask::kLogIn);
  // With id equal to order, a task number finds the same row through either index.
  for (const ConfigDataTask& task : ConfigDataTask::id_Dic()) EXPECT_EQ(task.id, task.order);
}

TEST_F(ShippedTables, WorkoutsUseEveryExerciseAndNoOther) {
  std::set<int> used;
  // The count includes repeats, while the set keeps each exercise once. Stages of {1}, {2, 3} and
  // {} must give the text "3" as sportNumber.
  for (const Workout* workout : AllWorkouts()) {
    std::size_t count = 0;
    for (const std::vector<int>& stage : workout->SportLists()) {
      used.insert(stage.begin(), stage.end());
      count += stage.size();
    }
    EXPECT_EQ(workout->sportNumber, std::to_string(count));
  }

  std::set<int> listed;
  for (const ConfigDataSport& sport : ConfigDataSport::id_Dic()) {
    listed.insert(sport.id);
    EXPECT_GE(sport.cameraData.size(), 3) << sport.EnglishName;
  }
  // Equality works both ways: it fails for an exercise that no workout uses and for a workout that
  // names an exercise missing from the table.
  EXPECT_EQ(used, listed);
}

TEST_F(ShippedTables, EveryCoachCanBeWonAndDressed) {
  // Collects the coaches given away on sign-in days. Below, a coach marked kGetByActivity must be
  // among them, as otherwise no sign-in day would give that coach.
  std::set<int> signInCoaches;
  for (const ConfigDataSign& day : ConfigDataSign::id_Dic())
    signInCoaches.insert(ConfigDataCoach::Get(day.getCoachId).id);

  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) {
    SCOPED_TRACE(coach.englishName);
    // The list may be longer than the stated total but not shorter.
    EXPECT_GE(std::ssize(coach.resumeList), coach.resumeTotalNumber);
    EXPECT_EQ(coach.resumeEnglishList.size(), coach.resumeChineseList.size()) << coach.id;
    EXPECT_TRUE(coach.getMode != ConfigDataCoach::kGetByActivity || signInCoaches.contains(coach.id));
    // The default costume must be one of the coach's own and carry no lock.
    EXPECT_THAT(coach.clothesList, Contains(coach.defaultClothesId));
    EXPECT_EQ(ConfigDataClothes::Get(coach.defaultClothesId).locked, 0);
    for (const int id : coach.clothesList) {
      const ConfigDataClothes& costume = ConfigDataClothes::Get(id);
      // The costume table keeps the coach id as text, hence the conversion. The link must hold in
      // both directions: the coach lists the costume, and the costume names that coach.
      EXPECT_EQ(costume.coachId, std::to_string(coach.id));
      // The second file name follows from the first, so "Track" must be paired with "Track_no".
      EXPECT_EQ(costume.clothNoDressData, costume.clothData + "_no");
    }
  }
}

TEST_F(ShippedTables, BothLabelFilesHoldTheSameKeys) {
  const auto keysOf = [](const std::string& language) {
    // A multiset keeps repeated keys, which a plain set would hide.
    std::multiset<std::string> keys;
    const std::string text = Resources().Require<TextResource>("UILabel/" + language)->text;
    for (const std::string_view line : SplitCell(text, '\n')) {
      // The key is what stands before the last equals sign, so a line "A=B=C" has the key "A=B".
      // Lines without an equals sign hold no entry and are skipped.
      if (const std::size_t equals = line.rfind('='); equals != line.npos)
        keys.emplace(line.substr(0, equals));
    }
    return keys;
  };
  const std::multiset<std::string> chinese = keysOf("zh_CN");
  const std::multiset<std::string> english = keysOf("zh_EN");

  // Asking for a count of one catches both a missing key and a doubled one. Both directions are
  // needed: a key that only the English file has, or that the Chinese file repeats, shows up in
  // the second loop alone.
  for (const std::string& key : chinese) EXPECT_EQ(english.count(key), 1) << key;
  for (const std::string& key : english) EXPECT_EQ(chinese.count(key), 1) << key;
  // Slider labels are found by a key built from paraName. Looking in the English file is enough,
  // since the loops above hold the two files to the same keys.
  for (const ConfigDataMake& slider : ConfigDataMake::id_Dic()) {
    EXPECT_TRUE(english.contains("Make." + slider.paraName)) << slider.paraName;
  }
}

TEST_F(ShippedTables, EveryPictureThatAPageShowsIsBaked) {
  for (const ConfigDataClothes& costume : ConfigDataClothes::id_Dic()) {
    // Costume pictures lie in the folder of the coach who wears them, so a wrong coachId shows up
    // here as a missing file.
    const std::string folder = "Texture/Coach_" + costume.coachId + "/";
    ExpectResource(folder + costume.coachPhoto + ".png");
    ExpectResource(folder + costume.clothesPhoto + ".png");
  }
  for (const ConfigDataCourse& course : ConfigDataCourse::id_Dic()) {
    ExpectResource("Texture/Course/" + course.photo + ".png");
  }
  for (const ConfigDataSport& sport : ConfigDataSport::id_Dic()) {
    ExpectResource("Texture/Sport/" + sport.sportPhoto + ".png");
  }
  // The coach-mode page shows each coach doing their own workout.
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) {
    for (const std::vector<int>& stage : coach.SportLists()) {
      for (const int id : stage) {
        // The same exercise needs a picture per coach: coach 2 with the photo name "Squat" needs
        // Texture/Coach_2/Squat.png.
        ExpectResource(fmt::format("Texture/Coach_{}/{}.png", coach.id, ConfigDataSport::Get(id).sportPhoto));
      }
    }
  }
}

TEST_F(ShippedTables, EveryCostumeAndShapeFileIsPackaged) {
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) ExpectPackaged(coach.bodyData);
  for (const ConfigDataClothes& costume : ConfigDataClothes::id_Dic()) {
    SCOPED_TRACE(costume.englishName);
    for (const std::string& file : {costume.clothData, costume.clothNoDressData, costume.clothDataTest}) {
      // An empty name means that the costume has no such file, so it is passed over.
      if (!file.empty()) {
        ExpectPackaged(file);
      }
    }
  }
}

// The clips are states of the coach's animator; each exercise and each touch also has an expression.
TEST_F(ShippedTables, EveryClipIsAStateOfTheCoachWithItsExpression) {
  const auto coach = Resources().Require<AnimatorController>("Animation/Coach");
  // The controller is captured by reference and shared by the checks below, so it is loaded once.
  const auto expectState = [&](const std::string& state) { EXPECT_TRUE(coach->FindState(state)) << state; };
  const auto expectExpression = [&](const std::string& state) {
    ExpectResource("ExpressionAnimation/Exp_" + state + ".json");
  };

  for (const ConfigDataCoach& row : ConfigDataCoach::id_Dic()) expectState(row.standClipName);
  for (const ConfigDataClothes& costume : ConfigDataClothes::id_Dic()) {
    expectState(costume.standClip);
    for (const std::string* touch :
         {&costume.headClip, &costume.faceClip, &costume.bustClip, &costume.abdomenClip, &costume.crotchClip,
          &costume.leftArmClip, &costume.rightArmClip, &costume.legClip}) {
      // Each touch clip must exist twice, as a state of the animator and as an expression file
      // named after it.
      expectState(*touch);
      expectExpression(*touch);
    }
  }
  for (const ConfigDataSport& sport : ConfigDataSport::id_Dic()) {
    SCOPED_TRACE(sport.EnglishName);
    // The expression goes by the idle clip's name, so clipName itself needs only a state.
    expectState(sport.clipName);
    expectState(sport.idleClipName);
    expectExpression(sport.idleClipName);
    // Counting starts when the bool named after the exercise is set.
    if (sport.IsCounted()) {
      EXPECT_TRUE(coach->HasBool(sport.idleClipName));
    }
    // The interaction clips are checked only for exercises that have an interaction.
    if (sport.isInteraction == 0) continue;
    expectState(sport.interactionClipName);
    expectState(sport.interactionIdleClipName);
    expectExpression(sport.interactionIdleClipName);
  }
}

// Every line that the pages ask a coach for.
std::set<std::string> VoiceLines() {
  // The result needs the sport table loaded first, as part of the names come from its rows. Being
  // a set, it takes a name that several sources supply only once.
  std::set<std::string> lines = {"ReadyGo",
                                 "FirstSport",
                                 "NextSport",
                                 "FinalSport",
                                 "TrainStage",
                                 "RelaxStage",
                                 "Number",
                                 "Second",
                                 "Start",
                                 "Left10Second",
                                 "Left3Second",
                                 "FinishTrain",
                                 "Encourage",
                                 "SwitchCoach",
                                 "InteractionExpress",
                                 "InteractionReadyGo",
                                 "Gasp1",
                                 "Gasp2",
                                 "HeadTouch",
                                 "FaceTouch",
                                 "BustTouch",
                                 "AbdomenTouch",
                                 "CrotchTouch",
                                 "LeftArmTouch",
                                 "RightArmTouch",
                                 "LegTouch",
                                 "BodyTouch"};
  // Adds the spoken numbers "0" to "39".
  for (int count = 0; count < 40; ++count) lines.insert(std::to_string(count));
  for (const ConfigDataSport& sport : ConfigDataSport::id_Dic()) {
    // A target above 39, such as 60, adds a number that the loop above does not cover. Each
    // exercise also brings its name and two tips.
    lines.insert({std::to_string(sport.targetValue), sport.soundName, sport.soundName + "Tip",
                  sport.soundName + "Tip2"});
  }
  return lines;
}

TEST_F(ShippedTables, EveryCoachHasEveryVoiceLineWithItsSubtitle) {
  const std::set<std::string> lines = VoiceLines();
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) {
    for (const std::string& line : lines) {
      // The sound path is built from the coach's id, but subtitles are filed under roleId, so
      // coaches with the same role share their subtitles.
      const std::string path = GlobalDefine::kKeyCv(coach.id, line);
      ExpectResource("Sounds/" + path + ".ogg");
      EXPECT_TRUE(ConfigDataSubtitle::GetItem(coach.roleId, line)) << path;
    }
  }
}

}  // namespace
}  // namespace velmo
