/*
 * Paints strokes into a picture, each over those before it. For every stroke the painter first
 * raises a cover value in the pixels it touches, by tracing the path or strewing specks over it;
 * Fill then blends the colour in by that cover and clears it for the next stroke. Places stay in
 * canvas units, y up, until TraceSegment turns them into pixels, whose rows run down.
 */
#include "bake/head/drawing.h"

#include <nlohmann/json.hpp>

#include "engine/scene/fields.h"

namespace velmo::bake {
namespace {

class Painter {
 public:
  Painter(const Canvas& canvas, Color first)
      : m_canvas(canvas),
        m_pixel((canvas.high - canvas.low) / Vec2(canvas.pixels)),
        m_colors(canvas.pixels.x * canvas.pixels.y, Color(Vec3(first), 0)),
        m_cover(m_colors.size()) {}

  // Marks where a stroke lies, without painting yet: a stroke that crosses itself does not get darker.
  void Trace(const Stroke& stroke) {
    // Eight steps for each span of the longer list: 4 points and 2 widths give 24. One point with
    // one width still gets a single step.
    const int steps = std::max<int>(8 * (std::max(stroke.path.size(), stroke.width.size()) - 1), 1);
    for (int step = 0; step < steps; ++step) {
      const auto at = [&](float t) {
        return Vec3(Spline(stroke.path, t), std::max(Spline(stroke.width, t), 0.0f) / 2);
      };
      TraceSegment(at(float(step) / steps), at(float(step + 1) / steps), stroke.stretch, stroke.blur);
    }
  }

  void Scatter(const Stroke& stroke) {
    for (int i = 0; i < stroke.scatter; ++i) {
      const float t = (i + 0.5f) / stroke.scatter;
      const float angle = glm::radians(180 * Noise(i, 0));
      // The square root spreads the specks evenly over the brush's area; without it they would
      // crowd the middle.
      const float out = std::sqrt(std::abs(Noise(i, 1))) * Spline(stroke.width, t) / 2;
      const Vec2 start =
          Spline(stroke.path, t) + out * Vec2(std::cos(angle), std::sin(angle) * stroke.stretch);
      const Vec2 way = stroke.speck + 0.3f * glm::length(stroke.speck) * Vec2(Noise(i, 2), Noise(i, 3));
      const float radius = stroke.speckWidth * (0.5f + 0.2f * Noise(i, 4));
      TraceSegment({start, radius}, {start + way, radius / 4}, 1, stroke.blur);
    }
  }

  void Fill(Color color, bool inside) {
    for (std::size_t i = 0; i < m_colors.size(); ++i) {
      const float cover = std::exchange(m_cover[i], 0) * color.a;
      // Also keeps the division below from meeting an alpha of zero.
      if (cover == 0) continue;
      Color& below = m_colors[i];
      const float alpha = inside ? below.a : Lerp(below.a, 1, cover);
      // Over alpha 0, a cover of 0.5 gives alpha 0.5 and a weight of 1, so the unseen colour below
      // does not tint the new one. Over alpha 1 the weight is 0.5.
      below = Color(Lerp(Vec3(below), Vec3(color), inside ? cover : cover / alpha), alpha);
    }
  }

  Image Finish() const {
    Image image(m_canvas.pixels);
    std::ranges::transform(m_colors, image.pixels.begin(), ToPixel);
    return image;
  }

 private:
  // z is the brush's radius at each end.
  void TraceSegment(Vec3 from, Vec3 to, float stretch, float blur) {
    // With no blur the edge still fades over 0.7 of a pixel to each side, so it shows no steps.
    const float edge = blur + 0.7f * m_pixel.x;
    // Dividing by this squashes y to where the stretched brush is round.
    const Vec2 brush{1, stretch};
    const Vec2 reach = (std::max(from.z, to.z) + edge) * brush;
    const Vec2 a = m_canvas.Uv(glm::min(Vec2(from), Vec2(to)) - reach) * Vec2(m_canvas.pixels);
    const Vec2 b = m_canvas.Uv(glm::max(Vec2(from), Vec2(to)) + reach) * Vec2(m_canvas.pixels);
    // b is the upper corner, so it gives the first row.
    for (int y = std::max<int>(b.y, 0); y < std::min<int>(a.y + 1, m_canvas.pixels.y); ++y) {
      for (int x = std::max<int>(a.x, 0); x < std::min<int>(b.x + 1, m_canvas.pixels.x); ++x) {
        const Vec2 place = Vec2(m_canvas.low.x, m_canvas.high.y) + Vec2(x + 0.5f, -y - 0.5f) * m_pixel;
        const float distance = TaperedCapsuleDistance({place / brush, 0}, {Vec2(from) / brush, 0},
                                                      {Vec2(to) / brush, 0}, from.z, to.z);
        float& cover = m_cover[y * m_canvas.pixels.x + x];
        // The greater value, not the sum: overlapping segments must not add up.
        cover = std::max(cover, Ramp(edge, -edge, distance));
      }
    }
  }

  Canvas m_canvas;
  Vec2 m_pixel;
  std::vector<Color> m_colors;
  std::vector<float> m_cover;
};

}  // namespace

Color Palette::operator[](std::string_view color) const {
  const auto entry = std::ranges::find(colors, color, &std::pair<std::string, Color>::first);
  return entry == colors.end() ? ParseColor(color) : entry->second;
}

void ReadField(const Json& json, Palette& palette, const SceneObject*) {
  for (const auto& [name, color] : json.items())
    palette.colors.emplace_back(name, ParseColor(color.get<std::string>()));
}

void Stroke::Describe(FieldList& fields) {
  fields.Add("path", path);
  fields.Add("width", width);
  fields.Add("stretch", stretch);
  fields.Add("blur", blur);
  fields.Add("color", color);
  fields.Add("opacity", opacity);
  fields.Add("inside", inside);
  fields.Add("scatter", scatter);
  fields.Add("speck", speck);
  fields.Add("speckWidth", speckWidth);
}

Image Draw(const std::vector<Stroke>& strokes, const Palette& palette, const Canvas& canvas) {
  // `at` throws when there are no strokes. Unpainted pixels hold the first stroke's colour at
  // alpha 0.
  Painter painter(canvas, palette[strokes.at(0).color]);
  for (const Stroke& stroke : strokes) {
    stroke.scatter > 0 ? painter.Scatter(stroke) : painter.Trace(stroke);
    painter.Fill(palette[stroke.color] * Color(1, 1, 1, stroke.opacity), stroke.inside);
  }
  return painter.Finish();
}

float Noise(int item, int aspect) {
  // Unsigned arithmetic wraps the same way everywhere. The 1 keeps item 0, aspect 0 from staying 0
  // through both rounds.
  std::uint32_t bits = item * 0x9E3779B1u + aspect * 0x85EBCA77u + 1;
  for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  // 24 bits fit a float exactly, and the quotient runs from 0 to just under 2.
  return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

}  // namespace velmo::bake
