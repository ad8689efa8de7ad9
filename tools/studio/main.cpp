/*
 * Takes one picture of a coach for each shot on the command line and tiles them into a PNG sheet.
 * A Shot gathers its settings as text; Take uses up those for costume, pose and view, and sets
 * what remains on the coach as component fields or shape parameters. The shots share one studio,
 * so these last changes are recorded and put back after the picture.
 */
#include <CLI/CLI.hpp>

#include "bake/pictures/studio.h"
#include "character/shaping/character_message.h"
#include "data/config/values.h"
#include "engine/base/file.h"
#include "engine/scene/fields.h"

namespace {

using namespace velmo;

constexpr char kShotHelp[] =
    "Settings joined by commas, such as costume=Anna_2,state=Squat_Start,time=0.9,yaw=40. Also: sport (an "
    "id, for "
    "its props), expression, pitch, height (of the view), at (a bone to look at), x, y, z (from there), any "
    "shape "
    "parameter, and any field of the head as Component.field (Component.enabled switches one off with 0). A "
    "shot leaves the coach as it found it";

// One picture of the sheet.
class Shot {
 public:
  void Read(std::string_view settings) {
    for (const std::string_view setting : SplitCell(settings, ',')) {
      const std::size_t equals = setting.find('=');
      // A piece without '=' is passed over, and a later value for a name replaces the earlier one.
      if (equals != setting.npos)
        m_settings[std::string(setting.substr(0, equals))] = setting.substr(equals + 1);
    }
  }

  Image Take(bake::Studio& studio, glm::ivec2 size) {
    studio.Dress(Text("costume", "LinYue_1"));
    // Kept in a variable because reading uses the setting up: a second read for the expression
    // would give 0.
    const float time = Number("time", 0);
    studio.Pose(Text("state", "Idle"), time, Number("sport", 0));
    if (const std::string expression = Text("expression"); !expression.empty())
      studio.Express(expression, time);

    bake::Studio::View view;
    const std::string bone = Text("at");
    // Without a bone this is the target itself, so y falls back to the view's own; with one it is
    // added to the bone's position below, so y starts at 0.
    const Vec3 offset{Number("x", 0), Number("y", bone.empty() ? view.target.y : 0), Number("z", 0)};
    view = {offset, Number("height", view.height), Number("yaw", view.yaw), Number("pitch", view.pitch)};
    for (const auto& [name, value] : m_settings) SetOnCoach(studio.Coach(), name, std::stof(value));
    // Runs after the settings are made and before the bone's position is read.
    Engine::Current().RunFrame();
    if (!bone.empty()) view.target += studio.Coach().character->Require(bone).Position();
    Image picture = studio.Shoot(view, size);
    for (auto undo = m_undo.rbegin(); undo != m_undo.rend(); ++undo) (*undo)();
    return picture;
  }

 private:
  // Both use the setting up.
  std::string Text(const std::string& key, const std::string& otherwise = "") {
    const auto setting = m_settings.extract(key);
    return setting ? setting.mapped() : otherwise;
  }
  float Number(const std::string& key, float otherwise) {
    return std::stof(Text(key, std::to_string(otherwise)));
  }

  template <class T>
  void Set(T& field, T value) {
    // Holds a reference, so the field must stay where it is until Take has run the undo list.
    m_undo.push_back([&field, old = field] { field = old; });
    field = value;
  }

  void SetOnCoach(CharacterManager& coach, const std::string& name, float value) {
    for (const auto& component : coach.head->Components()) {
      const Component& candidate = *component;
      const std::string prefix = TypeName(typeid(candidate)) + ".";
      if (!name.starts_with(prefix)) continue;
      const std::string field = name.substr(prefix.size());
      if (field == "enabled") {
        m_undo.push_back(
            [&component = *component, old = component->Enabled()] { component.SetEnabled(old); });
        return component->SetEnabled(value != 0);
      }
      // If the field is not found, the search goes on to the next component, and at last the name
      // is taken as a shape parameter.
      if (float* const number = FieldList(*component).Find<float>(field)) return Set(*number, value);
    }
    const CharacterMessage& shape = *coach.character->Get<CharacterMessage>();
    // A name that is not a body parameter goes to the head's values. The number is cut to an int:
    // 12.7 is stored as 12.
    const bool ofBody = std::ranges::count(BodyParameters(), name, &ShapeParameter::name);
    Set((ofBody ? shape.modifyBodyInstance->values : shape.modifyHeadInstance->values)[name],
        static_cast<int>(value));
  }

  std::map<std::string, std::string> m_settings;
  std::vector<std::function<void()>> m_undo;  // puts back what the settings changed
};

}  // namespace

int main(int argc, char** argv) try {
  std::string file, common;
  std::vector<std::string> shots;
  std::pair size{400, 720};
  int columns = 5;

  CLI::App options("Photographs the baked coaches onto one sheet.", "velmo-studio");
  options.add_option("sheet", file, "The PNG file to write")->required();
  options.add_option("shots", shots, kShotHelp)->required();
  options.add_option("--all", common, "Settings for every shot");
  options.add_option("--size", size, "Of one picture, as WxH")->delimiter('x')->check(CLI::Range(1, 2048));
  options.add_option("--columns", columns)->check(CLI::PositiveNumber);
  CLI11_PARSE(options, argc, argv);

  bake::Studio studio(SharedFolder(""));
  std::vector<Image> pictures;
  for (const std::string& settings : shots) {
    Shot shot;
    // The common settings go first so that a shot's own win: with --all yaw=40, a shot with yaw=0
    // is taken at 0.
    shot.Read(common);
    shot.Read(settings);
    pictures.push_back(shot.Take(studio, {size.first, size.second}));
  }
  // Reached only when no shot has thrown. Three pictures at the default of 5 columns are tiled in
  // 3.
  ReplaceFile(
      file,
      bake::Tile(pictures, std::min<int>(columns, pictures.size()), studio.GetCamera().background).ToPng());
  return 0;
} catch (const std::exception& error) {
  Log::Error("{}", error.what());
  return 1;
}
