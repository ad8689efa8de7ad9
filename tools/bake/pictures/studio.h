#pragma once

#include "character/assembly/character_manager.h"
#include "engine/base/temporary_folder.h"
#include "engine/host/simulated_host.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"

namespace velmo::bake {

// An engine of its own in which the game's assembly builds a coach from what has been baked, to be
// photographed. It is its thread's current engine for as long as it lives.
class Studio {
 public:
  // The camera looks at `target` from the front of the coach, turned about it.
  struct View {
    Vec3 target{0, 1.15f, 0};
    float height = 2.6f;  // of what is seen at the target
    float yaw = 0;        // toward the coach's right
    float pitch = 4;      // from above
    float fieldOfView = 20;

    Quat Rotation() const { return FromEuler({pitch, 180 + yaw, 0}); }
    float Distance() const { return height / 2 / std::tan(glm::radians(fieldOfView / 2)); }
  };

  // `bakedFolder` holds "resources" and "packaged".
  explicit Studio(const std::string& bakedFolder);

  CharacterManager& Coach() const { return *CharacterManager::Existing(); }
  Camera& GetCamera() const { return *m_camera; }

  // A costume file such as "LinYue_1_no", in the shape of its coach.
  void Dress(const std::string& costume);
  // Holds one moment of an animator state, with its expression and the props of its exercise.
  void Pose(const std::string& state, float normalizedTime, int sportId = 0);
  void Express(const std::string& expression, float normalizedTime) const;
  // Lets the shape take effect, and hair and cloth come to rest.
  void Settle();
  // Settles first.
  Image Shoot(const View& view, glm::ivec2 size);

 private:
  TemporaryFolder m_dataFolder;
  SimulatedHost m_host;
  Engine m_engine;
  Handle<Camera> m_camera;
};

// The pictures, all of one size, in rows.
Image Tile(const std::vector<Image>& pictures, int columns, Color background);

}  // namespace velmo::bake
