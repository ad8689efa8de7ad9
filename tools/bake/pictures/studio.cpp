/*
 * Sets up a complete engine on a simulated host and uses the game's own character code to dress,
 * pose and photograph the coach. The constructor prepares data, components, tables and scene.
 * After that a caller dresses the coach, holds a moment of an animation and shoots. The pose is
 * frozen while the engine runs on for a number of frames, so that what still moves by itself can
 * come to rest before the picture is taken.
 */
#include "bake/pictures/studio.h"

#include <filesystem>

#include "character/component_types.h"
#include "character/face/auto_blink.h"
#include "character/face/head_cortrol.h"
#include "core/component_types.h"
#include "data/config/config_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/file.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/scene/template.h"

namespace velmo::bake {

Studio::Studio(const std::string& bakedFolder)
    : m_engine(m_host, {m_dataFolder.Path(), bakedFolder + "/resources", bakedFolder + "/packaged"}) {
  const std::string& packaged = m_engine.Settings().packagedFolder;
  for (const std::string& file : ListFiles(packaged))
    std::filesystem::copy(packaged + "/" + file, m_dataFolder / file);
  // The component types and the tables come before the coach's template, whose instantiation
  // relies on them.
  AddCoreComponents(Service<ComponentTypes>());
  AddCharacterComponents(Service<ComponentTypes>());
  ConfigManager::instance().Init();
  Service<ShaderGlobals>().keywords.Set("G_SSR", true);

  Resources().Require<Template>("Prefabs/Scene/Coach")->Instantiate();
  m_camera = SceneObject::Create("Camera").Add<Camera>();
  m_camera->background = ParseColor("#E7ECF4");
  // A child of the camera, so the light falls from the same side of the picture whatever the view.
  SceneObject& light = SceneObject::Create("Light", m_camera->Object());
  light.SetLocalEuler({24, 32, 0});
  light.Add<Light>();
}

void Studio::Dress(const std::string& costume) {
  // The second argument is the name up to the first underscore: "LinYue" for "LinYue_1_no".
  Coach().GenerateCharacter(costume, costume.substr(0, costume.find('_')));
}

void Studio::Pose(const std::string& state, float normalizedTime, int sportId) {
  CharacterManager& coach = Coach();
  if (sportId == 0) {
    coach.PlayIdleAnimator(state);
  } else if (state.starts_with("Interaction")) {
    coach.PlayInteractionAnimator(state, sportId);
  } else {
    coach.PlaySportAnimator(state, sportId);
  }
  // Looking about and blinking would change the head and face while the frames of Settle run.
  coach.character->Get<HeadCortrol>()->headLook = false;
  coach.head->Get<VelmoBlendShapeAutoBlink>()->isActive = false;
  // The call above starts the state; this moves it to the wanted moment, and switching the
  // animator off keeps it there through later frames.
  coach.CoachAnimator().Pose(state, normalizedTime);
  coach.CoachAnimator().SetEnabled(false);
  Express("Exp_" + state, normalizedTime);
}

void Studio::Express(const std::string& expression, float normalizedTime) const {
  Coach().PlayExpAnimation(expression);
  ClipPlayer& player = *Coach().head->Get<ClipPlayer>();
  // Stopped for the same reason: a playing clip would run on while the figure settles. Without a
  // clip of that name no moment is set.
  player.Stop();
  if (player.FindClip(expression)) player.Pose(expression, normalizedTime);
}

void Studio::Settle() {
  constexpr int kSettlingFrames = 60;
  for (int frame = 0; frame < kSettlingFrames; ++frame) m_engine.RunFrame();
}

Image Studio::Shoot(const View& view, glm::ivec2 size) {
  Settle();
  const Quat rotation = view.Rotation();
  const float distance = view.Distance();
  // Back from the target along the line of sight, by the distance at which the field of view spans
  // the view's height there.
  m_camera->Object().SetLocal({view.target - rotation * kForward * distance, rotation});
  m_camera->fieldOfView = view.fieldOfView;
  // Grows with the distance. The default view is about 7.4 away and cuts off what is nearer than
  // 0.74.
  m_camera->nearClip = distance / 10;
  return Service<Graphics>().Photograph(*m_camera, size);
}

Image Tile(const std::vector<Image>& pictures, int columns, Color background) {
  const glm::ivec2 cell = pictures.at(0).size;
  // The rows are rounded up: 7 pictures in 3 columns need (7 + 2) / 3 = 3. Cells left over keep
  // the background. There must be at least one picture, which sets the cell size.
  Image sheet(cell * glm::ivec2(columns, (pictures.size() + columns - 1) / columns), ToPixel(background));
  for (int i = 0; const Image& picture : pictures) {
    for (int y = 0; y < cell.y; ++y) {
      std::copy_n(&picture.pixels[y * cell.x], cell.x,
                  &sheet.At(i % columns * cell.x, i / columns * cell.y + y));
    }
    ++i;
  }
  return sheet;
}

}  // namespace velmo::bake
