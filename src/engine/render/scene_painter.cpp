#include "engine/render/scene_painter.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/render/gl/device.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/live_list.h"

namespace velmo {
namespace {

constexpr int kShadowMapEdge = 256;  // the casters are drawn at twice this
constexpr Vec3 kDefaultLightEuler{35, 205, 0};
// Above this many triangles to a pixel, an item's cost lies in the few tiles that it covers, each of which
// one of the software rasteriser's threads draws alone: a head's hair and face, but not a body or a room.
constexpr float kDenseTriangles = 0.05f;

// False only when the whole box lies beyond one side of the view.
bool MayBeSeen(const Bounds& bounds, const Mat4& viewProjection) {
  if (bounds.IsEmpty()) return false;
  glm::bvec3 allBelow{true};
  glm::bvec3 allAbove{true};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec4 clip = viewProjection * Vec4(bounds.Corner(corner), 1);
    allBelow = allBelow && glm::lessThan(Vec3(clip), Vec3(-clip.w));
    allAbove = allAbove && glm::greaterThan(Vec3(clip), Vec3(clip.w));
  }
  return !glm::any(allBelow || allAbove);
}

// The rectangle on the target that holds the box, in pixels from the bottom left, or the whole target when
// the box reaches behind the eye.
std::pair<Vec2, Vec2> ScreenBox(const Bounds& bounds, const Mat4& viewProjection, glm::ivec2 size) {
  Vec2 low(1);
  Vec2 high(-1);
  for (int corner = 0; corner < 8; ++corner) {
    const Vec4 clip = viewProjection * Vec4(bounds.Corner(corner), 1);
    if (clip.w <= 0) return {Vec2(0), Vec2(size)};
    low = glm::min(low, Vec2(clip) / clip.w);
    high = glm::max(high, Vec2(clip) / clip.w);
  }
  const Vec2 half = Vec2(size) / 2.0f;
  return {(glm::clamp(low, -1.0f, 1.0f) + 1.0f) * half, (glm::clamp(high, -1.0f, 1.0f) + 1.0f) * half};
}

// Takes in the casters. It grows in steps and moves by whole texels, so that a still shadow does not shimmer.
Mat4 FitShadowProjection(const Bounds& seen) {
  constexpr float kStep = 0.5f;
  constexpr float kRoomForBlur = 0.1f;
  const Vec3 half = (seen.high - seen.low) / 2.0f;
  const float reach = std::ceil((glm::max(half.x, half.y) + kRoomForBlur) / kStep) * kStep;
  const float texel = 2 * reach / kShadowMapEdge;
  const Vec2 centre = glm::round(Vec2(seen.Centre()) / texel) * texel;
  return glm::orthoLH_NO(centre.x - reach, centre.x + reach, centre.y - reach, centre.y + reach,
                         seen.low.z - kRoomForBlur, seen.high.z + kRoomForBlur);
}

bool Shows(const Camera& camera, const MeshRenderer& renderer) {
  return renderer.mesh && (camera.cullingMask & MaskOf(renderer.Object().layer));
}

Cull Opposite(Cull cull) { return cull == Cull::Off ? cull : cull == Cull::Back ? Cull::Front : Cull::Back; }

}  // namespace

template <class Filter>
void ScenePainter::AddItems(const MeshRenderer& renderer, float distance, Filter wanted) {
  const std::size_t count = std::min(renderer.mesh->subMeshes.size(), renderer.materials.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Material* const material = renderer.materials[i].get();
    if (material && wanted(*material))
      m_items.push_back({&renderer, material, i, distance, m_items.size(), false});
  }
}

void ScenePainter::FindDense(const Mat4& viewProjection, glm::ivec2 size) {
  for (Item& item : m_items) {
    const float triangles = static_cast<float>(item.renderer->mesh->subMeshes[item.subMesh].indexCount / 3);
    item.box = ScreenBox(item.renderer->WorldBounds(), viewProjection, size);
    const Vec2 extent = glm::max(item.box.second - item.box.first, 0.0f);
    const float pixels = extent.x * extent.y;
    // Only what the depth test alone decides may be drawn earlier without a change to the picture.
    const bool opaque = item.material->queue == Queue::Opaque && item.material->state.blend == Blend::Opaque;
    item.dense = opaque && triangles > kDenseTriangles * std::max(pixels, 1.0f);
  }
}

void ScenePainter::DrawShadows(Camera* viewer) {
  const Light* const light = LiveList<Light>().empty() ? nullptr : LiveList<Light>().front();
  const Quat rotation = light ? light->Object().Rotation() : FromEuler(kDefaultLightEuler);
  m_uniforms.Set("u_toLight", rotation * -kForward);
  m_uniforms.Set("u_lightColor", light ? light->color : kWhite);
  if (viewer) {
    m_holdsResolves = true;
    Announce(*viewer);
    m_holdsResolves = false;
  }

  const Bounds casters = light && light->softShadows ? GatherCasters() : Bounds();
  Service<ShaderGlobals>().keywords.Set("SHADOWS", !casters.IsEmpty());
  if (casters.IsEmpty()) return ResolveHeld();

  if (!m_caster) m_caster = Material::WithShader("Engine/ShadowCaster");
  const Mat4 view = glm::mat4_cast(glm::conjugate(rotation));
  const Mat4 projection = FitShadowProjection(casters.Transformed(view));
  const std::shared_ptr<RenderTexture> sharp = m_graphics.Temporary(glm::ivec2(2 * kShadowMapEdge));
  SetView(view, projection, sharp->Size());
  m_device.Target(sharp.get());
  m_device.Clear(Color(0));
  FindDense(projection * view, sharp->Size());
  std::ranges::sort(m_items, {}, [](const Item& item) { return std::pair(!item.dense, item.sequence); });
  bool afterDense = false;
  for (const Item& item : m_items) {
    if (std::exchange(afterDense, item.dense) && !item.dense) m_device.Flush();
    DrawItem(item, m_caster->GetShader(), 0, item.material->state);
  }
  ResolveHeld();
  Soften(sharp);
  m_uniforms.Set("u_shadowMatrix", projection * view);
  m_uniforms.Set("u_shadowMap", m_shadowMap);
  m_uniforms.Set("u_shadowStrength", light->shadowStrength);
}

Bounds ScenePainter::GatherCasters() {
  m_items.clear();
  Bounds bounds;
  for (const MeshRenderer* renderer : LiveList<MeshRenderer>()) {
    if (!renderer->mesh || !renderer->castShadows) continue;
    const std::size_t before = m_items.size();
    AddItems(*renderer, 0, [](const Material& material) {
      return material.GetShader().castsShadows && material.queue == Queue::Opaque;
    });
    if (m_items.size() > before) bounds.Include(renderer->WorldBounds());
  }
  return bounds;
}

void ScenePainter::Soften(const std::shared_ptr<RenderTexture>& sharp) {
  if (!m_blur) m_blur = Material::WithShader("Engine/ShadowBlur");
  if (!m_shadowMap) m_shadowMap = std::make_shared<RenderTexture>(glm::ivec2(kShadowMapEdge));
  const std::shared_ptr<RenderTexture> half = m_graphics.Temporary(m_shadowMap->Size());
  m_blur->properties.Set("_Step", Vec3(1.0f / kShadowMapEdge, 0, 0));
  m_graphics.Blit(sharp, half.get(), *m_blur);
  m_blur->properties.Set("_Step", Vec3(0, 1.0f / kShadowMapEdge, 0));
  m_graphics.Blit(half, m_shadowMap.get(), *m_blur);
}

void ScenePainter::ResolveHeld() {
  if (const RenderTexture* const target = std::exchange(m_heldResolve, nullptr))
    m_device.ResolveSamples(*target);
}

void ScenePainter::Draw(Camera& camera, const RenderTexture& target, const Replacement& replacement) {
  ResolveHeld();  // before other samples are drawn
  Announce(camera);
  Gather(camera, target.Size(), replacement);
  const glm::ivec2 shift = camera.smoothEdges ? DenseShift() : glm::ivec2(0);
  SetView(camera.ViewMatrix(), camera.ProjectionMatrix(), target.Size(), shift);
  if (SortStill(camera, target, replacement)) {
    if (const std::optional<DrawList::Clip> area = LiveArea(target.Size()))
      return DrawOverStill(camera, target, *area, shift);
  }

  if (camera.smoothEdges) {
    m_device.TargetSamples(target.Size(), shift);
    m_device.Clear(camera.background);
    // Clearing four samples a pixel is a large job, spread evenly over the tiles: sent alone, it is done
    // while the first items are still being sent.
    m_device.Flush();
  } else {
    m_device.Target(&target);
    if (camera.clears) m_device.Clear(camera.background);
  }

  DrawItems(replacement, [](const Item&) { return true; });
  if (!camera.smoothEdges) return;
  if (m_holdsResolves) {
    m_heldResolve = &target;
  } else {
    m_device.ResolveSamples(target);
  }
}

template <class Filter>
void ScenePainter::DrawItems(const Replacement& replacement, Filter wanted) {
  const Keywords& keywords = Service<ShaderGlobals>().keywords;
  bool afterDense = false;
  for (const Item& item : m_items) {
    if (!wanted(item)) continue;
    if (std::exchange(afterDense, item.dense) && !item.dense) m_device.Flush();
    const Shader& shader = replacement.shader ? *replacement.shader : item.material->GetShader();
    DrawState state = item.material->state;
    if (replacement.shader && shader.state.blend != Blend::Opaque) state.blend = shader.state.blend;
    DrawItem(item, shader, 0, state);
    if (state.blend == Blend::Opaque && keywords.Has(shader.hullKeyword)) {
      DrawItem(item, shader, 1, {.cull = Cull::Front});
    }
  }
}

bool ScenePainter::SortStill(const Camera& camera, const RenderTexture& target,
                             const Replacement& replacement) {
  // A shadow moves over what it falls on, and an effect that reads depth would want it in every sample.
  const Keywords& keywords = Service<ShaderGlobals>().keywords;
  if (!camera.smoothEdges || camera.targetTexture || target.Depth() || replacement.shader ||
      !replacement.onlyTag.empty() || keywords.Has("SHADOWS")) {
    return false;
  }
  StillPicture::Hash view;
  view.Add(camera.ViewMatrix()).Add(camera.ProjectionMatrix()).Add(target.Size()).Add(camera.background);
  view.Add(m_uniforms.Vector("u_toLight")).Add(m_uniforms.Vector("u_lightColor")).AddKeywords(keywords);
  m_still.Begin(view.Value());
  for (Item& item : m_items) {
    const std::optional<std::uint64_t> signature =
        StillPicture::Signature(*item.renderer, *item.material, item.subMesh);
    item.kept = signature && m_still.Keeps(*item.renderer, item.subMesh, *signature);
  }
  return m_still.IsCurrent() || m_still.IsSettled();
}

std::optional<DrawList::Clip> ScenePainter::LiveArea(glm::ivec2 size) const {
  constexpr int kMargin = 16;  // for outlines, and for skin that strays a little beyond its bones' boxes
  Vec2 low(size);
  Vec2 high(0);
  for (const Item& item : m_items) {
    if (item.kept) continue;
    low = glm::min(low, item.box.first);
    high = glm::max(high, item.box.second);
  }
  if (high.x <= low.x || high.y <= low.y) return DrawList::Clip{};
  const DrawList::Clip area{glm::max(glm::ivec2(glm::floor(low)) - kMargin, 0),
                            glm::min(glm::ivec2(glm::ceil(high)) + kMargin, size)};
  const glm::ivec2 extent = area.high - area.low;
  // Drawn in samples, and resolved, where the rest is; beyond three quarters of the target, that costs more
  // than it saves.
  if (4 * extent.x * extent.y > 3 * size.x * size.y) return std::nullopt;
  return area;
}

void ScenePainter::DrawOverStill(const Camera& camera, const RenderTexture& target, DrawList::Clip area,
                                 glm::ivec2 shift) {
  ++m_drawingsOverStill;
  const glm::ivec2 size = target.Size();
  if (!m_still.IsCurrent()) {
    const std::shared_ptr<RenderTexture>& canvas = m_still.Canvas(size);
    m_device.TargetSamples(size, shift);
    m_device.Clear(camera.background);
    DrawItems({}, [](const Item& item) { return item.kept; });
    m_device.ResolveSamples(*canvas);
    m_still.Drawn();
  }
  const std::shared_ptr<RenderTexture>& still = m_still.Picture();
  if (area.low == area.high) return m_device.Copy(*still, target);

  if (!m_putBack) m_putBack = Material::WithShader("Engine/StillPicture");
  m_putBack->properties.Set("_MainTex", still);
  m_putBack->properties.Set("_Depth", still->Depth());
  m_device.TargetSamples(size, shift);
  m_device.Clip(area);
  m_device.DrawCover({m_putBack->GetShader(), 0, *m_putBack, {&m_uniforms}}, true);
  // Sent alone, the put-back is drawn while the first items are still being sent.
  m_device.Flush();
  DrawItems({}, [](const Item& item) { return !item.kept; });
  m_device.Clip(std::nullopt);
  // Last, once the items are on their way, the copy keeps no thread waiting.
  m_device.Flush();
  m_device.Copy(*still, target);
  m_device.ResolveSamples(target, area);
}

// Those who are told may draw other cameras, so this comes before anything is gathered.
void ScenePainter::Announce(Camera& camera) {
  const std::vector<MeshRenderer*>& renderers = LiveList<MeshRenderer>();
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    const MeshRenderer& renderer = *renderers[i];
    if (!renderer.announcesCameras || !Shows(camera, renderer)) continue;
    if (MayBeSeen(renderer.WorldBounds(), camera.ProjectionMatrix() * camera.ViewMatrix())) {
      renderer.Object().SendMessage(kWillRenderObject, &camera);
    }
  }
}

void ScenePainter::Gather(const Camera& camera, glm::ivec2 size, const Replacement& replacement) {
  const Mat4 view = camera.ViewMatrix();
  const Mat4 viewProjection = camera.ProjectionMatrix() * view;
  m_items.clear();
  for (const MeshRenderer* renderer : LiveList<MeshRenderer>()) {
    if (!Shows(camera, *renderer)) continue;
    const Bounds bounds = renderer->WorldBounds();
    if (!MayBeSeen(bounds, viewProjection)) continue;
    AddItems(*renderer, glm::length(Vec3(view * Vec4(bounds.Centre(), 1))), [&](const Material& material) {
      return replacement.onlyTag.empty() || material.GetShader().tag == replacement.onlyTag;
    });
  }
  FindDense(viewProjection, size);
  std::ranges::sort(m_items, {}, [](const Item& item) {
    const Queue queue = item.material->queue;
    const float depth = queue == Queue::Transparent ? -item.distance : item.distance;
    return std::tuple(queue, item.material->order, !item.dense, depth, item.sequence);
  });
}

glm::ivec2 ScenePainter::DenseShift() const {
  if (!m_device.IsSoftware()) return glm::ivec2(0);
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Item& item : m_items) {
    if (!item.dense) continue;
    low = glm::min(low, item.box.first);
    high = glm::max(high, item.box.second);
  }
  if (low.x > high.x) return glm::ivec2(0);
  constexpr int kTile = Device::kTileEdge;
  const glm::ivec2 middle(glm::round((low + high) / 2.0f));
  const glm::ivec2 shift = (kTile - middle % kTile) % kTile;
  // Near enough to a corner, the tiles share them well already, and moved samples cost a resolve more.
  const glm::ivec2 offCorner = glm::min(shift, kTile - shift);
  return glm::all(glm::lessThanEqual(offCorner, glm::ivec2(kTile / 4))) ? glm::ivec2(0) : shift;
}

void ScenePainter::SetView(const Mat4& view, const Mat4& projection, glm::ivec2 size, glm::ivec2 shift) {
  m_mirrored = glm::determinant(view) < 0;
  m_uniforms.Set("u_view", view);
  m_uniforms.Set("u_viewProjection", projection * view);
  m_uniforms.Set("u_eye", glm::inverse(view)[3]);
  m_uniforms.Set("u_targetSize", Vec4(size, 1.0f / Vec2(size)));
  m_uniforms.Set("u_sampleShift", Vec4(shift, 0, 0));
}

void ScenePainter::DrawItem(const Item& item, const Shader& shader, int pass, DrawState state) {
  const Mat4 toWorld = item.renderer->ToWorld();
  if (m_mirrored != (glm::determinant(toWorld) < 0)) state.cull = Opposite(state.cull);
  m_uniforms.Set("u_model", toWorld);
  m_device.DrawSubMesh(*item.renderer, item.subMesh,
                       {shader, pass, *item.material, {&item.renderer->properties, &m_uniforms}}, state);
}

}  // namespace velmo
