/*
 * Simulates particles on the CPU and rebuilds one mesh of quads from them, which the base class's
 * renderer state then exposes for drawing. Each late update advances the particles if the system
 * is playing, then builds the quads whether it plays or not, as the camera may have turned around
 * frozen particles. OnCreate must run first, since it makes the mesh that the others fill.
 */
#include "engine/render/particle_system.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/host/random.h"
#include "engine/host/time.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace velmo {

void ParticleSystem::Describe(FieldList& fields) {
  fields.Add("materials", materials);
  fields.Add("playOnAwake", playOnAwake);
  fields.Add("rateOverTime", rateOverTime);
  fields.Add("maxParticles", maxParticles);
  fields.Add("lifetime", lifetime);
  fields.Add("startSpeed", startSpeed);
  fields.Add("gravity", gravity);
  fields.Add("size", size);
  fields.Add("color", color);
  fields.Add("shapeRenderer", shapeRenderer);
  fields.Add("shapeSubMesh", shapeSubMesh);
  fields.Add("collisionPlane", collisionPlane);
}

void ParticleSystem::OnCreate() {
  // Keeps a Play that was called before creation.
  m_playing = m_playing || playOnAwake;
  // Two pointers to one mesh: the base sees it as const, and m_quads is the way to write to it.
  mesh = m_quads = std::make_shared<Mesh>();
  if (const auto drop = materials.empty() ? Shader::Find("Particle") : nullptr) {
    materials = {std::make_shared<Material>(drop)};
  }
}

void ParticleSystem::OnLateUpdate() {
  if (m_playing) Advance(Time::Delta());
  BuildQuads();
}

void ParticleSystem::OnDisable() {
  MeshRenderer::OnDisable();
  // Enabling the system again starts without the old particles, though still playing if it was.
  m_particles.clear();
  BuildQuads();
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : m_particles) {
    // Velocity changes before position, so a step already moves by its own gravity.
    particle.velocity.y -= gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  std::erase_if(m_particles, [&](const Particle& particle) {
    return particle.age >= lifetime || (collisionPlane && collisionPlane->ToLocal(particle.position).y < 0);
  });
  // At 10 a second, a step of 0.25 seconds owes 2.5: two are emitted and 0.5 waits for the next
  // step. What is owed while the system is full is dropped, so no burst follows once there is
  // room.
  for (m_owed += rateOverTime * seconds; m_owed >= 1; --m_owed) {
    if (std::ssize(m_particles) < maxParticles) m_particles.push_back(Emit());
  }
}

ParticleSystem::Particle ParticleSystem::Emit() const {
  const Mesh* const shape = shapeRenderer ? shapeRenderer->mesh.get() : nullptr;
  const bool onShape = shape && shapeSubMesh >= 0 && shapeSubMesh < std::ssize(shape->subMeshes) &&
                       shape->subMeshes[shapeSubMesh].indexCount > 0;
  if (!onShape) {
    // The arcsine spreads directions evenly over the sphere, where an even pitch would crowd the
    // poles. A draw of 0.5 gives 30 degrees.
    const float pitch = glm::degrees(std::asin(Random::Between(-1.0f, 1.0f)));
    return {Object().Position(),
            FromEuler({pitch, Random::Between(0.0f, 360.0f), 0}) * kForward * startSpeed};
  }
  const Mesh::SubMesh& part = shape->subMeshes[shapeSubMesh];
  // Picks an entry of the index list, so particles start at vertices, and one that more triangles
  // share is chosen more often.
  const std::uint32_t corner = part.firstIndex + Random::Between(0, static_cast<int>(part.indexCount));
  const Mesh::Vertex vertex = shapeRenderer->WorldVertex(shape->indices[corner]);
  return {vertex.position, vertex.normal * startSpeed};
}

void ParticleSystem::BuildQuads() {
  constexpr float kFadeRate = 4;  // a particle fades over the last quarter of its life
  const Handle<Camera> camera = Camera::Main();
  const Quat facing = camera ? camera->Object().Rotation() : kNoRotation;

  m_quads->ClearQuads();
  for (const Particle& particle : m_particles) {
    // At nine tenths of its life a particle has 0.1 * 4 = 0.4 of its opacity.
    const float fade = Lerp(0, 1, (1 - particle.age / lifetime) * kFadeRate);
    m_quads->AddQuad(particle.position, facing * kRight * size.x, facing * kUp * size.y,
                     ToPixel(color * Color(1, 1, 1, fade)));
  }
}

}  // namespace velmo
