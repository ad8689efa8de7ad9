/*
 * Checks what the UI paints, first as batches and vertices in a draw list, then as pixels in a
 * picture of the finished frame. The drawing tests show a scene, take a shot and compare single
 * pixels chosen just inside or outside an edge. The shot is kept in the fixture, so another one is
 * needed after every change.
 */
#include "engine/render/graphics.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/label.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "ui_test.h"

namespace velmo {
namespace {

using Painting = UiTest;

TEST_F(Painting, TextAndSpritesShareOneBatchAndAnIdleFrameAddsNothing) {
  ShowGallery();
  DrawList list;
  Ui().Paint(list);
  ASSERT_EQ(list.Batches().size(), 1);
  const unsigned uploads = *list.Batches()[0].texture->Version().Count();
  Ui().Paint(list);
  // Painting the same screen again must not touch the texture, or every idle frame would upload it
  // anew.
  EXPECT_EQ(*list.Batches()[0].texture->Version().Count(), uploads);
}

TEST_F(Painting, MakesRoomWhenTheGlyphsOutgrowTheSheet) {
  Show(R"({"name": "Text", "Label": {"size": 300}})");
  DrawList list;
  for (const char* text : {"教练模式课程\n签到任务记录", "赞助设置更换\n简历定制镜头"}) {
    The<Label>("Text").SetText(text);
    Ui().Paint(list);
    // Both texts have 12 characters, each drawn as two triangles of three vertices. A glyph that
    // found no room on the sheet would lower the count.
    EXPECT_EQ(list.Vertices().size(), 12 * 6);
  }
}

class UiDrawing : public UiTest {
 protected:
  void Shoot() { m_shot = Service<Graphics>().Shot(); }
  // From the bottom left.
  std::vector<int> ColorAt(glm::ivec2 pixel) const {
    // The image stores its top row first, so y is turned over: y 0 reads the last row.
    const Pixel color = m_shot.At(pixel.x, m_shot.size.y - 1 - pixel.y);
    return {color.r, color.g, color.b};
  }
  // Allows each channel to be off by 3, for rounding and blending.
  static auto Is(int red, int green, int blue) {
    const auto near = [](int value) {
      return testing::AllOf(testing::Ge(value - 3), testing::Le(value + 3));
    };
    return testing::ElementsAre(near(red), near(green), near(blue));
  }

 private:
  Image m_shot;
};

TEST_F(UiDrawing, FollowsDepthAlphaClipFillAndTheme) {
  Show(R"({"Sprite": {"color": "#000000"}},
          {"Rect": "left 0 bottom 0 size 100", "Panel": {"depth": 1}, "Sprite": {"color": "#00FF00"}},
          {"Rect": {"place": "left 0 bottom 0 size 200", "alpha": 0.5}, "Panel": {"clip": true},
           "children": [{"Rect": "inset -100", "Sprite": {"color": "#FF0000"}}]},
          {"Rect": "left 400 bottom 0 size 200", "Sprite": {"name": "disc", "fill": 0.7, "fillDirection": "clockwise"}},
          {"name": "Bar", "Rect": "left 700 bottom 0 size 200x40",
           "Sprite": {"name": "bar_accent", "fill": 0.25, "fillDirection": "left"}})");
  Shoot();
  EXPECT_THAT(ColorAt({50, 50}), Is(0, 255, 0));
  // Red at half alpha over black gives 128. The child reaches 100 beyond its panel, but one pixel
  // further right the clip at 200 has cut it off.
  EXPECT_THAT(ColorAt({199, 150}), Is(128, 0, 0));
  EXPECT_THAT(ColorAt({200, 150}), Is(0, 0, 0));
  EXPECT_THAT(ColorAt({540, 140}), Is(255, 255, 255));
  EXPECT_THAT(ColorAt({460, 60}), Is(255, 255, 255));
  // The disc is centred at 500, 100 and filled for 0.7 of a turn, 252 degrees clockwise from the
  // top. This point lies at about 265 degrees, just past the end; the one before it, at 225, is
  // filled.
  EXPECT_THAT(ColorAt({440, 95}), Is(0, 0, 0));
  // A quarter of the bar's 200, filled from the right, begins at 850, between these two points.
  EXPECT_THAT(ColorAt({845, 20}), Is(0, 0, 0));
  EXPECT_THAT(ColorAt({855, 20}), Is(255, 178, 78));

  // The same sprite name is looked up in the new atlas and has another colour there.
  The<Sprite>("Bar").atlas = Resources().Require<Atlas>("UIAtlas/UI1/Atlas1");
  Shoot();
  EXPECT_THAT(ColorAt({855, 20}), Is(0, 196, 253));
}

TEST_F(UiDrawing, APictureIsUprightAndRoundedAndAButtonShowsThePointer) {
  Show(R"({"Sprite": {"color": "#000000"}},
          {"name": "It", "Rect": "left 0 bottom 0 size 200", "Picture": {"radius": 40}, "Button": {}})");
  Image redOverBlue({1, 2}, Pixel(0, 0, 200, 255));
  redOverBlue.At(0, 0) = {200, 0, 0, 255};
  The<Picture>("It").texture = std::make_shared<Texture>(redOverBlue);
  Shoot();
  EXPECT_THAT(ColorAt({100, 199}), Is(200, 0, 0));
  // The corner's circle has its centre at 40, 160. This point is about 49 away, more than the
  // radius of 40.
  EXPECT_THAT(ColorAt({5, 195}), Is(0, 0, 0));

  Point(Move, {100, 100});
  Shoot();
  // The pointer over the button brightens the red of 200, and pressing darkens it.
  EXPECT_GT(ColorAt({100, 199})[0], 203);
  Point(Down, {100, 100});
  Shoot();
  EXPECT_LT(ColorAt({100, 199})[0], 180);
}

}  // namespace
}  // namespace velmo
