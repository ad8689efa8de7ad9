// Plays every baked move on real coaches, a slight one and a burly one.

#include <gmock/gmock.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "bake/motion/coach_controller.h"
#include "bake/pictures/framing.h"
#include "core/animation/animator_extension.h"
#include "data/config/sport.h"
#include "engine/animation/animator.h"
#include "engine/host/time.h"
#include "engine/render/mesh.h"
#include "support/files.h"

namespace velmo::bake {
namespace {

constexpr const char* kCostumes[] = {"Sunny_1", "Marcus_1", "Leo_1"};

// One animator state of a move.
struct Take {
  std::string state;
  float seconds;
};

// The cycle comes first, followed by the entering clip for moves that have one, under the move's
// name with kEnterClip appended.
std::vector<Take> TakesOf(const Move& move) {
  std::vector<Take> takes{{move.CycleState(), move.CycleStateSeconds()}};
  if (move.enter) takes.push_back({move.name + kEnterClip, move.enter->Length()});
  return takes;
}

// Null for a move that is no exercise.
const ConfigDataSport* SportOf(const Move& move) {
  // An exercise can name a move as its idle or as its interaction clip, and the first exercise
  // that does either is taken.
  for (const ConfigDataSport& sport : ConfigDataSport::id_Dic()) {
    if (sport.idleClipName == move.name || sport.interactionClipName == move.name) return &sport;
  }
  return nullptr;
}

// Gives each test a dressed coach to pose and the list of moves read from the checkout's content.
// Sample is the shared loop: it steps through a move's states and hands control to the test's own
// measurement at each moment.
class Moves : public testing::Test {
 protected:
  Moves() { studio.Dress(kCostumes[0]); }

  SceneObject& Figure() const { return *studio.Coach().character; }
  // In the figure's metres.
  Vec3 Place(Vec3 world) const { return Figure().Require("cf_n_floor").ToLocal(world); }

  // Calls `look` at evenly spaced moments of each of the move's states, with a name for the moment.
  void Sample(const Move& move, float perSecond, int atMost,
              const std::function<void(const std::string&)>& look) {
    const ConfigDataSport* const sport = SportOf(move);
    for (const Take& take : TakesOf(move)) {
      studio.Pose(take.state, 0, sport ? sport->id : 0);
      // The cap widens the spacing instead of cutting the state short. At 30 per second, 2.5 s
      // gives 75 steps, while 20 s would give 600 and is held to 300, one every 1/15 s. Both ends
      // are included, so there is one moment more than steps.
      const int steps = std::min<int>(std::ceil(take.seconds * perSecond), atMost);
      for (int step = 0; step <= steps; ++step) {
        studio.Coach().CoachAnimator().Pose(take.state, static_cast<float>(step) / steps);
        look(fmt::format("{} at {:.2f} s", take.state, take.seconds * step / steps));
      }
    }
  }

  Studio studio{SharedFolder("")};
  std::vector<Move> moves = ReadMoves(Workbench(SourcePath(""), ""));
};

// The worst of many measurements, so that a fault is reported once.
struct Worst {
  float amount = 0;
  std::string where;

  void Note(float measured, const std::string& moment, std::string_view part) {
    // Amounts start at 0 and only a larger one is kept, so a caller can pass a measurement minus
    // its limit: anything within the limit is negative and leaves no trace.
    if (measured > amount) *this = {measured, fmt::format("{}: {}", moment, part)};
  }
};

TEST_F(Moves, WhatIsPlantedDoesNotSlide) {
  struct Contact {
    std::string joint;
    float restingHeight;
    std::optional<Vec3> planted;
  };
  for (const Move& move : moves) {
    const float floor = move.mat ? 0.008f : 0;
    std::vector<Contact> contacts;
    for (const std::string side : {"_L", "_R"}) {
      // The heights are those of the joints, not of the skin, so a hand on a mat counts as planted
      // up to 0.008 + 0.025 = 0.033 m.
      contacts.insert(contacts.end(), {{"cf_j_toes" + side, 0.027f}, {"cf_j_hand" + side, 0.025f}});
      if (move.pin == Pin::Knees) contacts.push_back({"cf_j_leg01" + side, 0.058f});
    }
    Worst slide;
    Sample(move, 30, 300, [&](const std::string& moment) {
      for (Contact& contact : contacts) {
        const Vec3 place = Place(Figure().Require(contact.joint).Position());
        // The first moment of a state never counts as contact. That clears the places kept from
        // the state sampled before, which would otherwise appear as a slide. The space before the
        // zero keeps "10.00 s" from matching.
        const bool down = place.y <= floor + contact.restingHeight && !moment.ends_with(" 0.00 s");
        // The place of first contact is kept until the joint lifts, so slow drift adds up instead
        // of being lost between neighbouring moments.
        contact.planted = down ? contact.planted.value_or(place) : std::optional<Vec3>();
        if (down) slide.Note(glm::distance(place, *contact.planted), moment, contact.joint);
      }
    });
    EXPECT_LT(slide.amount, 0.012f) << slide.where;
  }
}

TEST_F(Moves, JointsStayWithinTheirRange) {
  // Degrees: how far a bone may point away from its rest, and how far it may turn about itself.
  const struct {
    std::string joint;
    Vec3 bone;
    float swing;
    float twist;
  } kRanges[] = {
      {"spine01", kUp, 20, 13},      {"spine02", kUp, 24, 20},        {"spine03", kUp, 24, 24},
      {"neck", kUp, 22, 20},         {"head", kUp, 26, 24},           {"arm00_R", kRight, 125, 145},
      {"arm00_L", kRight, 125, 145}, {"forearm01_R", kRight, 152, 1}, {"forearm01_L", kRight, 152, 1},
      {"hand_R", kRight, 95, 115},   {"hand_L", kRight, 95, 115},     {"thigh00_R", kUp, 138, 50},
      {"thigh00_L", kUp, 138, 50},   {"leg01_R", kUp, 152, 1},        {"leg01_L", kUp, 152, 1},
      {"foot_R", kUp, 66, 25},       {"foot_L", kUp, 66, 25},         {"toes_R", kForward, 85, 1},
      {"toes_L", kForward, 85, 1}};
  for (const Move& move : moves) {
    Worst excess;
    Sample(move, 15, 100, [&](const std::string& moment) {
      for (const auto& range : kRanges) {
        const Quat turn = Figure().Require("cf_j_" + range.joint).LocalRotation();
        // The swing alone carries the bone from its rest direction to where it points now. What
        // still separates it from the full turn is rotation about the bone, measured below as the
        // twist.
        const Quat swing = FromToRotation(range.bone, turn * range.bone);
        excess.Note(Angle(swing, kNoRotation) - range.swing, moment, range.joint + " swings");
        excess.Note(Angle(swing, turn) - range.twist, moment, range.joint + " twists");
      }
    });
    // Exactly zero works because excesses are noted only above it: a forearm swung by 150 degrees
    // gives 150 - 152 = -2 and is ignored.
    EXPECT_EQ(excess.amount, 0) << excess.where;
  }
}

// On a screen of 16:9, from the bottom left: clear of the pages' panels, and within a screen of 4:3.
float OutOfFrame(Vec3 point, const CameraFloatData& pose) {
  const Vec3 local =
      glm::conjugate(FromEuler({pose.ax, pose.ay, pose.az})) * (point - Vec3(pose.px, pose.py, pose.pz));
  // Half the height that the camera sees at the point's depth, for a view reaching 20 degrees up
  // and down. The camera stands at cz along its own axis, so the depth is counted from there.
  const float halfHeight = (local.z - pose.cz) * std::tan(glm::radians(20.0f));
  // Maps the screen to 0 to 1 both ways. At the right edge x is 16/9 of the half height, and 16/9
  // * 9/32 + 0.5 = 1.
  const Vec2 screen = 0.5f + Vec2(local) / halfHeight * Vec2(9.0f / 32, 0.5f);
  // Positive where the point is past a margin: a height of 0.95 gives 0.02, and a point inside
  // gives negative values throughout.
  const Vec2 beyond = glm::max(Vec2(0.3f, 0.07f) - screen, screen - Vec2(0.85f, 0.93f));
  return std::max(beyond.x, beyond.y);
}

TEST_F(Moves, BodiesStayAboveTheFloorAndInEveryCamerasFrame) {
  for (const char* costume : kCostumes) {
    SCOPED_TRACE(costume);
    studio.Dress(costume);
    for (const Move& move : moves) {
      const ConfigDataSport* const sport = SportOf(move);
      Worst depth;
      Worst outside;
      Sample(move, 10, 10, [&](const std::string& moment) {
        Engine::Current().RunFrame();
        Bounds body;
        for (const Vec3 point : SurfacePoints(Figure(), 23)) {
          body.Include(point);
          // A move that is no exercise has no cameras to satisfy, so only its depth in the floor
          // is measured.
          for (std::size_t i = 0; sport && i < sport->cameraData.size(); ++i) {
            outside.Note(OutOfFrame(point, sport->cameraData[i]), moment, "out of frame");
          }
        }
        // Height is negated to make depth positive: a lowest point at -0.02 is noted as 0.02, and
        // a body above the floor is not noted at all.
        depth.Note(-Place(body.low).y, moment, "in the floor");
      });
      EXPECT_LT(depth.amount, 0.03f) << depth.where;  // flesh and hair give way
      EXPECT_EQ(outside.amount, 0) << outside.where;
    }
  }
}

// As the workout page does: the bool, a watcher at the end of the frame, and another from every callback.
TEST_F(Moves, EveryExerciseWaitsForItsBoolAndThenEndsStatesInTimeWithItsRepetitions) {
  Animator& animator = studio.Coach().CoachAnimator();
  Time::SetScale(4);
  for (const ConfigDataSport& sport : ConfigDataSport::id_Dic()) {
    SCOPED_TRACE(sport.idleClipName);
    const auto move = std::ranges::find(moves, sport.idleClipName, &Move::name);
    ASSERT_NE(move, moves.end());
    // The kind must agree with the exercise's own flags; loopSport matters only for counted ones.
    ASSERT_EQ(move->kind, !sport.IsCounted() ? MoveKind::Timed
                          : sport.loopSport  ? MoveKind::Looping
                                             : MoveKind::Counted);
    if (!sport.IsCounted()) continue;

    studio.Coach().PlaySportAnimator(sport.idleClipName, sport.id);
    // Without its bool the exercise must still be in its idle state after these frames.
    for (int frame = 0; frame < 10; ++frame) Engine::Current().RunFrame();
    EXPECT_EQ(animator.CurrentState(), sport.idleClipName);

    animator.SetBool(sport.idleClipName, true);
    Engine::Current().RunFrame();
    const double start = Time::Now();
    std::vector<double> ends;
    // Each callback registers the next watcher, so every end of a state is recorded. The function
    // refers to itself and to the locals here by reference and must not be called after they are
    // gone.
    std::function<void()> watch = [&] {
      AnimatorExtension::OnOver(animator, true, [&] {
        ends.push_back(Time::Now() - start);
        watch();
      });
    };
    watch();
    const float twoRepetitions = 2 * move->cycle.Length();
    while (Time::Now() - start < twoRepetitions + 0.2f) Engine::Current().RunFrame();
    // Clears the last watcher before the assertion below, which leaves the test at once when it
    // fails.
    AnimatorExtension::ClearAllCallBack();

    // One end at the start, then one per repetition for a looping exercise and two for the others:
    // 1 + 2 * 1 = 3 or 1 + 2 * 2 = 5. It asserts because the lines below need a filled list.
    ASSERT_EQ(ends.size(), sport.loopSport ? 3 : 5);
    EXPECT_LT(ends.front(), 0.3) << "the first repetition is announced as it begins";
    EXPECT_NEAR(ends.back(), twoRepetitions, 0.15);
  }
}

}  // namespace
}  // namespace velmo::bake
