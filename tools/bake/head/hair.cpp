/*
 * Turns the parts of a hairstyle into one mesh, with chains of joints for the bundles that swing.
 * `BuildHair` feeds the parts to a `HairBuilder`, whose `Add` overloads shape surfaces in the
 * head's millimetres and gather them in `m_mesh`, with a colour and an influence for each vertex.
 * `Finish` comes last: it moves the mesh into the socket's space, adds a skin if there is a chain,
 * and moves the result out, so a builder serves once.
 */
#include "bake/head/hair.h"

#include <glm/matrix.hpp>
#include <limits>

#include "engine/scene/fields.h"

namespace velmo::bake {
namespace {

constexpr Vec3 kSkullCentre{0, 75, -5};
constexpr int kCapColumns = 56;

// Takes degrees and gives a unit vector: (0, 0) points along z, (90, 0) along x, and a second
// angle of 90 straight up.
Vec3 Direction(Vec2 angles) {
  const Vec2 a = glm::radians(angles);
  return {std::sin(a.x) * std::cos(a.y), std::sin(a.y), std::cos(a.x) * std::cos(a.y)};
}

Vec2 OnCircle(float turns) {
  return {std::cos(glm::radians(360 * turns)), std::sin(glm::radians(360 * turns))};
}

class HairBuilder {
 public:
  HairBuilder(const Palette& palette, const HeadShape& head, const Mat4& socket)
      : m_palette(palette),
        m_head(head),
        m_toSocket(glm::inverse(socket) * Transform{.scale = Vec3(kMillimetre)}.Matrix()) {
    m_hair.model.AddNode({.name = "Hair"});
    m_hair.model.AddMaterial({.name = "Material/Hair"});
    m_joints.push_back(m_hair.model.AddNode({.name = "Scalp", .parent = 0}));
  }

  void Add(const HairCap& cap) {
    Surface sheet = Sheet(kCapColumns, 9, [&](Vec2 uv) {
      // The hairline is read from front to back and serves both sides: uv.x of 0.25 and 0.75 both
      // read it at 0.5.
      const float edge = Spline(cap.hairline, 1 - std::abs(2 * uv.x - 1));
      const float down = 1 - std::pow(1 - uv.y, 1.4f);
      return OnScalp(Direction({-360 * uv.x, Lerp(90, edge, down)}), Spline(cap.lift, uv.y));
    });
    // Eight passes across the texture, each turning back where the last ended, so no pass begins
    // with a jump. At uv.x 0 and 1 the result is 1, so the seam matches too.
    for (Vec2& uv : sheet.uvs) uv.x = std::abs(glm::mod(8 * uv.x, 2.0f) - 1);  // the strands, to and fro
    Append(sheet);
    m_mesh.colors.resize(m_mesh.influences.size(), Color(Vec3(m_palette["hair"]) * cap.shade, 1));
  }

  void Add(const Locks& locks) {
    for (int i = 0; i < locks.count * (1 + locks.mirror); ++i)
      AppendStrand(LockTube(locks, i), locks.color, true);
  }

  // Works on its own copy, which is mirrored after each side. A `joints` above 0 makes a new chain
  // for each side, 0 leaves the bundle off the chains, and a negative one hangs it on the last
  // chain made, so a bundle with a chain must come before it in the style.
  void Add(Bundle bundle) {
    for (int side = 0; side <= bundle.mirror; ++side) {
      if (bundle.joints > 0) AddChain(bundle);
      const std::size_t first = m_mesh.influences.size();
      for (int i = 0; i < bundle.strands; ++i) AddStrand(bundle, i);
      if (bundle.joints != 0) HangOnChain(first);
      for (Vec3& point : bundle.path) point = Mirrored(point);
      // The mirror image of a spiral winds the other way.
      bundle.twist = -bundle.twist;
    }
  }

  void Add(const Curls& curls) {
    std::vector<Lump> lumps = {{.at = curls.at, .radii = curls.radii}};
    for (int i = 0; i < curls.count; ++i) {
      // Spreads the curls evenly over the body: each is turned 137.5 degrees from the last, and
      // the sines of their heights take equal steps, 0.75, 0.25, -0.25 and -0.75 for four curls.
      const Vec3 direction =
          Direction({137.5f * i, glm::degrees(std::asin(1 - (2 * i + 1.0f) / curls.count))});
      lumps.push_back({.at = curls.at + direction * (curls.radii - 0.3f * curls.size),
                       .radii = Vec3(curls.size * (1 + 0.2f * Noise(i, 0))),
                       .blend = 2});
    }
    const Surface surface = MeshLumps(lumps, curls.size / 5, 32 * curls.count);
    for (Vec3 position : surface.positions) {
      const float height = Ramp(0.1f, 0.9f, EllipsoidDistance(position - curls.at, curls.radii) / curls.size);
      m_mesh.colors.emplace_back(
          glm::mix(Vec3(m_palette["hair"]) * 0.7f, Vec3(m_palette["hairTips"]), height), 0);
    }
    Append(surface);
  }

  Hair Finish() {
    // Not before now, as `HangOnChain` compares vertices with a chain that is kept in the head's
    // millimetres.
    m_mesh.surface.Apply(m_toSocket);
    const bool swings = !m_hair.chains.empty();
    if (swings)
      m_hair.model.skins.push_back({m_joints});
    else
      m_mesh.influences.clear();
    m_hair.model.AddNode(
        {.name = "Locks", .parent = 0, .primitives = {std::move(m_mesh)}, .skin = swings ? 0 : -1});
    return std::move(m_hair);
  }

 private:
  Vec3 OnScalp(Vec3 direction, float lift) const {
    return m_head.Toward(kSkullCentre, direction) + glm::normalize(direction) * lift;
  }

  Tube LockTube(const Locks& locks, int index) const {
    // With a count of 5, index 7 is the mirrored twin of index 2: both lie 2 / 4 = 0.5 of the way
    // across the guides, but each strays by its own noise.
    const float across = locks.count > 1 ? float(index % locks.count) / (locks.count - 1) : 0;
    std::vector<Vec4> keys;  // a direction, and how far below it
    // Every guide needs as many keys as the first, or `at` throws, and there must be at least two,
    // as the stray divides by one less.
    for (std::size_t key = 0; key < locks.guides[0].size(); ++key) {
      std::vector<Vec3> choices;
      for (const auto& guide : locks.guides) choices.push_back(guide.at(key));
      const float stray = locks.ragged * key / (locks.guides[0].size() - 1);
      Vec3 place = Spline(choices, across) + stray * Vec3(Noise(index, 1), Noise(index, 2), 0);
      if (index >= locks.count) place.x = -place.x;
      // Directions are splined instead of angles, so that a lock going from 170 to -170 degrees
      // takes the short way round.
      keys.emplace_back(Direction(place), place.z);
    }
    Tube tube{.facing = {}, .sides = 6, .segments = locks.segments};
    for (int step = 0; step <= locks.segments; ++step) {
      const float t = float(step) / locks.segments;
      const Vec4 key = Spline(keys, t);
      const Vec3 out = glm::normalize(Vec3(key));
      const Vec3 along = Spline(keys, t + 0.01f) - key;
      // A lock that only hangs does not move along the scalp, and normalizing a zero vector gives
      // NaN, which multiplying by a wave of 0 would not remove.
      const Vec3 sway = locks.wave == 0
                            ? Vec3(0)
                            : glm::normalize(glm::cross(out, along)) * locks.wave * OnCircle(1.3f * t).y;
      const float lift = Spline(locks.lift, t) * (1 + 0.03f * locks.ragged * Noise(index, 3));
      tube.path.push_back(OnScalp(out, lift) + sway - kUp * std::max(key.w, 0.0f));
      tube.facing.push_back(out);
      tube.radii.push_back(Spline(locks.width, t) / 2 * Vec2(1, locks.flatness));
    }
    return tube;
  }

  void AddStrand(const Bundle& bundle, int index) {
    const float length = 1 - bundle.ragged * std::abs(Noise(index, 5)) * (index > 0);
    const Vec3 start = glm::normalize(Spline(bundle.path, 0.01f) - bundle.path[0]);
    // Up will not do for a path that starts nearly upright, as the cross product would shrink to
    // nothing.
    Vec3 side = glm::cross(start, std::abs(start.y) < 0.9f ? kUp : kForward);
    std::vector<Vec3> spine;
    Tube tube{.facing = {}, .sides = bundle.sides, .segments = bundle.segments};
    for (int step = 0; step <= bundle.segments; ++step) {
      const float own = float(step) / bundle.segments;
      const float t = own * length;
      const Vec3 along = glm::normalize(Spline(bundle.path, t + 0.01f) - Spline(bundle.path, t - 0.01f));
      // Carries the side vector on from the step before, less its part along the path, so that the
      // only twist is the one the bundle asks for.
      side = glm::normalize(side - along * glm::dot(side, along));
      const float radius = Spline(bundle.radius, t);
      const float turns = float(index) / bundle.strands + bundle.twist * t;
      // In a braid each strand follows a figure of eight, going from side to side once while it
      // goes in and out twice.
      const Vec2 place =
          bundle.braided ? Vec2(OnCircle(turns).y, 0.55f * OnCircle(2 * turns).y) : OnCircle(turns);
      const Vec3 out = side * place.x + glm::cross(along, side) * place.y;
      // The taper comes late: 0.97 of the radius is left at half the length, 0.41 at 0.9, and a
      // point at the end.
      const float tip = bundle.ragged > 0 ? 1 - std::pow(own, 5.0f) : 1;
      spine.push_back(Spline(bundle.path, t));
      // Three strands that are not braided lie 0.58 * 1.73 = 1.0 radius apart and are 1.04 thick
      // before the taper, so they just overlap.
      tube.path.push_back(spine.back() + (bundle.strands > 1 ? 0.58f * radius : 0) * out);
      tube.facing.push_back(bundle.braided ? glm::cross(along, side) : out);
      tube.radii.push_back(Vec2(radius * tip * (bundle.strands > 1 ? 0.52f : 1)));
    }
    AppendStrand(tube, bundle.color, bundle.strands > 1 && !bundle.braided);
  }

  // One that lies among others is shaded mostly as they all are together, or each would have a light and a
  // dark side; and it darkens where it turns in.
  void AppendStrand(const Tube& tube, const std::string& color, bool amongOthers) {
    const int seed = m_mesh.colors.size();
    const bool isHair = color == "hair";
    Surface strand = Loft(tube);
    for (std::size_t i = 0; i < strand.uvs.size(); ++i) {
      Vec2& uv = strand.uvs[i];
      if (amongOthers)
        strand.normals[i] = glm::normalize(strand.normals[i] + 1.3f * Spline(tube.facing, uv.y));
      const float exposure = amongOthers ? Ramp(-0.6f, 0.9f, -OnCircle(uv.x).y) : 1;
      const Vec3 tone =
          glm::mix(m_palette["hair"], m_palette["hairTips"], Ramp(0.2f, 1.1f, uv.y + 0.25f * Noise(seed, 0)));
      const float light = Lerp(0.68f, 1, exposure) + 0.04f * Noise(seed, 1);
      m_mesh.colors.push_back(isHair ? Color(glm::min(tone * light, 1.0f), 1)
                                     : Color(Vec3(m_palette[color]), 0));
      // Hair covers half the texture's width from a start that varies by strand, 0.25 to 0.75 at a
      // noise of 0. Other colours stay at 0, where `StrandTexture` begins with plain white.
      uv.x = isHair ? 0.5f * uv.x + 0.25f * (1 + Noise(seed, 2)) : 0;
    }
    Append(strand);
  }

  void Append(const Surface& surface) {
    m_mesh.surface.Append(surface);
    // Keeps one influence for each vertex; the new ones hold the default unless `HangOnChain` sets
    // them.
    m_mesh.influences.resize(m_mesh.surface.positions.size());
  }

  void AddChain(const Bundle& bundle) {
    m_chain.clear();
    Vec3 above{0};
    for (int i = 0; i <= bundle.joints; ++i) {
      // Three joints stand at 0.1, 0.4 and 0.7 of the path; the last entry, the path's end, gets
      // no node.
      m_chain.push_back(Spline(bundle.path, Lerp(0.1f, 1, float(i) / bundle.joints)));
      if (i == bundle.joints) break;
      const Vec3 place = m_toSocket * Vec4(m_chain.back(), 1);
      const std::string name = fmt::format("Tail{}", m_joints.size());
      if (i == 0) m_hair.chains.push_back(name);
      m_joints.push_back(
          m_hair.model.AddNode({name, i == 0 ? m_joints[0] : m_joints.back(), {place - above}}));
      above = place;
    }
  }

  // Gives the vertices from `first` on to the bones of the last chain, blended across each joint. A vertex
  // goes with the bone nearest to it: where a tail curls, the lower half lies short of the end of the first
  // bone as measured along it, yet far below it.
  void HangOnChain(std::size_t first) {
    const int bones = std::ssize(m_chain) - 1;
    const int firstJoint = std::ssize(m_joints) - bones;
    for (std::size_t vertex = first; vertex < m_mesh.influences.size(); ++vertex) {
      const Vec3 point = m_mesh.surface.positions[vertex];
      float along = 0;  // in bones
      float nearest = std::numeric_limits<float>::infinity();
      for (int i = 0; i < bones; ++i) {
        const Vec3 bone = m_chain[i + 1] - m_chain[i];
        const float share = glm::dot(point - m_chain[i], bone) / glm::dot(bone, bone);
        const float distance = glm::distance(point, m_chain[i] + bone * glm::clamp(share, 0.0f, 1.0f));
        if (distance >= nearest) continue;
        nearest = distance;
        // Only the first bone reaches back above its start, by half its length, so that the tail
        // blends into the scalp there.
        along = i + glm::clamp(share, i == 0 ? -0.5f : 0.0f, 1.0f);
      }
      // At 1.3 bones along, joint 1 gets 1.8 - 1 = 0.8 and joint 0 the other 0.2. At 0, the first
      // joint and the Scalp, which is index 0 of the skin, get half each.
      const int joint = std::min<int>(along + 0.5f, bones - 1);
      const float weight = glm::clamp(along + 0.5f - joint, 0.001f, 0.999f);
      m_mesh.influences[vertex] = {{firstJoint + joint, joint == 0 ? 0 : firstJoint + joint - 1},
                                   {weight, 1 - weight, 0, 0}};
    }
  }

  const Palette& m_palette;
  const HeadShape& m_head;
  Mat4 m_toSocket;
  Hair m_hair;
  Model::Primitive m_mesh;
  std::vector<int> m_joints;
  std::vector<Vec3> m_chain;  // the joints of the last chain and its end, in the head's space
};

}  // namespace

void HairCap::Describe(FieldList& fields) {
  fields.Add("hairline", hairline);
  fields.Add("lift", lift);
  fields.Add("shade", shade);
}

void Locks::Describe(FieldList& fields) {
  fields.Add("guides", guides);
  fields.Add("count", count);
  fields.Add("width", width);
  fields.Add("lift", lift);
  fields.Add("flatness", flatness);
  fields.Add("ragged", ragged);
  fields.Add("wave", wave);
  fields.Add("segments", segments);
  fields.Add("mirror", mirror);
  fields.Add("color", color);
}

void Bundle::Describe(FieldList& fields) {
  fields.Add("path", path);
  fields.Add("radius", radius);
  fields.Add("strands", strands);
  fields.Add("twist", twist);
  fields.Add("braided", braided);
  fields.Add("ragged", ragged);
  fields.Add("segments", segments);
  fields.Add("sides", sides);
  fields.Add("joints", joints);
  fields.Add("mirror", mirror);
  fields.Add("color", color);
}

void Curls::Describe(FieldList& fields) {
  fields.Add("at", at);
  fields.Add("radii", radii);
  fields.Add("count", count);
  fields.Add("size", size);
}

void HairStyle::Describe(FieldList& fields) {
  fields.Add("cap", cap);
  fields.Add("locks", locks);
  fields.Add("bundles", bundles);
  fields.Add("curls", curls);
}

Image StrandTexture() {
  std::vector<Vec2> strands = {{1, 1}};
  // Each key holds a brightness and an alpha. The 45 keys are spread over 256 pixels, one about
  // every 5.8, so neighbouring strands run softly into each other.
  for (int i = 0; i < 44; ++i) strands.emplace_back(0.965f + 0.045f * Noise(i, 0), 0.7f + 0.3f * Noise(i, 1));
  Image image({256, 1});
  for (int x = 0; x < image.size.x; ++x) {
    const Vec2 strand = Spline(strands, x / (image.size.x - 1.0f));
    image.At(x, 0) = ToPixel({Vec3(strand.x), strand.y});
  }
  return image;
}

Hair BuildHair(const HairStyle& style, const Palette& palette, const HeadShape& head, const Mat4& socket) {
  HairBuilder builder(palette, head, socket);
  if (style.cap) builder.Add(*style.cap);
  for (const Locks& locks : style.locks) builder.Add(locks);
  for (const Bundle& bundle : style.bundles) builder.Add(bundle);
  for (const Curls& curls : style.curls) builder.Add(curls);
  return builder.Finish();
}

}  // namespace velmo::bake
