#pragma once

#include "engine/render/skinned_mesh_renderer.h"

namespace velmo {

// Small pictures that face the main camera, fly, fall and fade. They live in world space, and are drawn as
// soft drops unless `materials` names something else.
class ParticleSystem : public MeshRenderer {
 public:
  struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
  };

  bool playOnAwake = true;
  float rateOverTime = 10;  // particles a second
  int maxParticles = 200;
  float lifetime = 1;
  float startSpeed = 0;  // along the surface's normal, or in any direction from a point
  float gravity = 0;     // downward, in units a second squared
  Vec2 size{0.02f};      // width and height
  Color color = kWhite;
  // Particles start on the triangles of this sub-mesh or, without one, where the system's object is.
  Handle<SkinnedMeshRenderer> shapeRenderer;
  int shapeSubMesh = 0;
  // A particle ends when it passes below this object's x-z plane.
  Handle<SceneObject> collisionPlane;

  ParticleSystem() { castShadows = false; }
  void Describe(FieldList& fields) override;

  void Play() { m_playing = true; }
  // Freezes the particles where they are.
  void Pause() { m_playing = false; }
  bool IsPlaying() const { return m_playing; }
  std::span<const Particle> Particles() const { return m_particles; }

  Mat4 ToWorld() const override { return Mat4(1); }

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void Advance(float seconds);
  Particle Emit() const;
  void BuildQuads();

  bool m_playing = false;
  float m_owed = 0;  // the part of a particle that the rate has earned so far
  std::vector<Particle> m_particles;
  std::shared_ptr<Mesh> m_quads;
};

}  // namespace velmo
