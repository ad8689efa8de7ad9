/*
 * Makes the jobs that photograph coaches, costumes, exercises and courses as the sittings file
 * describes. Each job builds its own Photographer, with a studio and the moves, and hands it its
 * sittings one by one. A shot keeps to one order: dress the coach, strike the move, fit the view
 * to the figure as it then stands, and shoot. The pictures go out as textures under the names from
 * the config tables, most of them with a smaller card copy.
 */
#include "bake/pictures/picture_jobs.h"

#include <algorithm>
#include <set>

#include "bake/motion/move.h"
#include "bake/pictures/backdrop.h"
#include "bake/pictures/framing.h"
#include "data/config/card_picture.h"
#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/config/course.h"
#include "data/config/sport.h"
#include "engine/scene/fields.h"

namespace velmo::bake {
namespace {

constexpr const char* kSource = "content/pictures.json";
constexpr glm::ivec2 kPortraitSize(384, 576);
constexpr glm::ivec2 kCostumeSize(264, 352);
constexpr glm::ivec2 kExerciseSize(224, 224);
constexpr glm::ivec2 kCourseSize(448, 448);

// Who is photographed doing what. Each kind of picture reads only some of it.
struct Sitting {
  int id = 0;
  std::string costume;
  std::string move;
  float yaw = 0;
  Color tint = kWhite;

  void Describe(FieldList& fields) {
    fields.Add("id", id);
    fields.Add("costume", costume);
    fields.Add("move", move);
    fields.Add("yaw", yaw);
    fields.Add("tint", tint);
  }
};

// The root of the sittings file. Coaches and courses have a sitting each, while one sitting serves
// all exercises.
struct Sittings {
  std::vector<Sitting> coaches;
  std::vector<Sitting> courses;
  Sitting exercises;

  void Describe(FieldList& fields) {
    fields.Add("coaches", coaches);
    fields.Add("courses", courses);
    fields.Add("exercises", exercises);
  }
};

// Keeps one studio through all its sittings, so costume and pose stay on from shot to shot until
// they are replaced.
class Photographer {
 public:
  // Building the studio also loads the config tables that the methods below look things up in.
  explicit Photographer(Workbench& bench)
      : m_bench(bench), m_studio(bench.OutputFolder()), m_moves(ReadMoves(bench)) {}

  void ShootCoach(const Sitting& sitting) {
    const ConfigDataCoach& coach = ConfigDataCoach::Get(sitting.id);
    const std::string folder = fmt::format("Coach_{}/", coach.id);
    for (const int id : coach.clothesList) {
      const ConfigDataClothes& costume = ConfigDataClothes::Get(id);
      m_studio.Dress(costume.clothData);
      // After dressing, since it is the present character that gets posed, and before the views,
      // which are measured on it.
      Strike(costume.standClip);
      WriteForLists(folder + costume.coachPhoto,
                    ShootOnBackdrop(m_studio, Portrait(sitting.yaw), kPortraitSize, sitting.tint));
      Save(folder + costume.clothesPhoto, Whole({.yaw = sitting.yaw}, kCostumeSize, 0.9f), kCostumeSize,
           sitting.tint);
    }

    // A set, because several stages may share an exercise, which is then shot once.
    std::set<int> sports;
    for (const std::vector<int>& stage : coach.SportLists()) sports.insert(stage.begin(), stage.end());
    // The loop above leaves the last costume on.
    m_studio.Dress(ConfigDataClothes::Get(coach.defaultClothesId).clothData);
    for (const int id : sports) ShootExercise(ConfigDataSport::Get(id), folder, sitting.tint);
  }

  void ShootExercises(const Sitting& sitting) {
    m_studio.Dress(sitting.costume);
    for (const ConfigDataSport& sport : ConfigDataSport::id_Dic())
      ShootExercise(sport, "Sport/", sitting.tint);
  }

  void ShootCourse(const Sitting& sitting) {
    m_studio.Dress(sitting.costume);
    Strike(sitting.move);
    // For the fit just the ratio of the size counts. At 5 to 6 the width weighs 1.2 times as much,
    // so in the square picture a figure takes up to 0.86 of the height but no more than 0.72 of
    // the width, which leaves room at its sides.
    const Studio::View view = Whole({.yaw = sitting.yaw, .pitch = 8}, kCourseSize * glm::ivec2(5, 6), 0.86f);
    WriteForLists("Course/" + ConfigDataCourse::Get(sitting.id).photo,
                  ShootOnBackdrop(m_studio, view, kCourseSize, sitting.tint));
  }

 private:
  // From the side from which the workout first shows it.
  void ShootExercise(const ConfigDataSport& sport, const std::string& folder, Color tint) {
    Strike(sport.idleClipName);
    // An exercise needs at least one camera entry; at() throws without it.
    const CameraFloatData& camera = sport.cameraData.at(0);
    // A view adds 180 degrees to its yaw to look from the front, so they are taken off here: an
    // `ay` of 180 becomes yaw 0.
    const Studio::View view = Whole({.yaw = camera.ay - 180, .pitch = camera.ax}, kExerciseSize, 0.88f);
    WriteForLists(folder + sport.sportPhoto, ShootOnBackdrop(m_studio, view, kExerciseSize, tint));
  }

  // The move's best moment, with a smile.
  void Strike(const std::string& name) {
    // Just a move's own name is looked up, not its aliases.
    const auto move = std::ranges::find(m_moves, name, &Move::name);
    if (move == m_moves.end()) Fail("there is no move \"{}\"", name);
    // Stays 0 for a move that no exercise uses, and the studio then plays it as an idle state.
    // Where several exercises share the clip, the last one in the table counts.
    int sportId = 0;
    for (const ConfigDataSport& sport : ConfigDataSport::id_Dic())
      sportId = sport.idleClipName == name ? sport.id : sportId;
    // From seconds to a share of the state: second 1.5 of a state of 6 seconds is 0.25.
    m_studio.Pose(move->CycleState(), move->picture / move->CycleStateSeconds(), sportId);
    // After Pose, which sets the expression that belongs to the state and would replace this one.
    m_studio.Express("Exp_Idle", 0.3f);
    // The views are fitted to surface points before Shoot settles again, so the figure has to be
    // at rest by now.
    m_studio.Settle();
  }

  Studio::View Whole(const Studio::View& direction, glm::ivec2 size, float share) const {
    return Fitted(direction, SurfacePoints(*m_studio.Coach().character), size, share);
  }

  // From the top of the hair to below the chest.
  Studio::View Portrait(float yaw) const {
    const SceneObject& figure = *m_studio.Coach().character;
    const Vec3 head = figure.Require("cf_j_head").Position();
    // The lower edge hangs on a bone and not on the surface, so it does not shift with the cut of
    // a costume. The upper one leaves 7 cm above the highest point.
    const float bottom = figure.Require("cf_j_spine02").Position().y;
    const float top =
        std::ranges::max(SurfacePoints(figure), {}, [](Vec3 point) { return point.y; }).y + 0.07f;
    // Centred on the head from side to side and fitted by height alone, so wide hair or raised
    // arms may leave the picture. The narrow field of view puts the camera further away, which
    // flattens the perspective.
    return {.target = {head.x, (top + bottom) / 2, head.z},
            .height = top - bottom,
            .yaw = yaw,
            .pitch = 0,
            .fieldOfView = 14};
  }

  void Save(const std::string& name, const Studio::View& view, glm::ivec2 size, Color tint) {
    Write(name, ShootOnBackdrop(m_studio, view, size, tint));
  }

  // With its card copy, which is all that a list needs where it shows the picture at less than half its size
  // and so draws it from its first mipmap.
  void WriteForLists(const std::string& name, const Image& picture) {
    Write(name, picture);
    Write(CardPicture(name), picture.Shrunk(2));
  }

  // A page shows a dozen at once, on the main thread: stored plainly, each loads with little more than a
  // copy.
  void Write(const std::string& name, const Image& picture) {
    m_bench.WriteResource("Texture/" + name + ".png", picture.ToPng(Image::Packing::Plain));
  }

  Workbench& m_bench;
  Studio m_studio;
  std::vector<Move> m_moves;
};

}  // namespace

void AddPictureJobs(Jobs& jobs, const Workbench& bench) {
  const auto add = [&](const std::string& name, auto shoot, std::vector<Sitting> sittings) {
    // Captures copies, because the job runs after this function and its locals are gone.
    const auto run = [=](Workbench& own) {
      Photographer photographer(own);
      for (const Sitting& sitting : sittings) (photographer.*shoot)(sitting);
    };
    jobs.push_back(
        {"pictures/" + name,
         {kSource, kPoseFolder, "content/figures", "content/packaged", "content/materials", "content/shaders",
          "content/templates/Bone", "content/templates/Head", "content/tables/Coach.json",
          "content/tables/Clothes.json", "content/tables/Course.json", "content/tables/Sport.json",
          "tools/bake/pictures", "tools/bake/motion", "tools/bake/figure", "tools/bake/head",
          "src/character/assembly", "src/character/shaping"},
         run,
         Stage::Pictures});
  };
  const auto sittings = ParseFields<Sittings>(bench.Read(kSource));
  // All exercises share one job and all courses another, but each coach below gets a job, and so a
  // studio, of their own.
  add("exercises", &Photographer::ShootExercises, {sittings.exercises});
  add("courses", &Photographer::ShootCourse, sittings.courses);
  for (const Sitting& coach : sittings.coaches)
    add(fmt::format("coach {}", coach.id), &Photographer::ShootCoach, {coach});
}

}  // namespace velmo::bake
