#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/core/files.h"
#include "engine/render/draw_list.h"
#include "engine/render/opaque_area.h"
#include "engine/render/redraw.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "support/game_test.h"

namespace torvane {
namespace {

constexpr Pixel kClear{0, 0, 0, 0};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};

/// A picture drawn from rows of text: `#` opaque red, `+` half-clear red, anything else clear.
Bitmap Drawn(const std::vector<std::string_view>& rows, int repeat = 1) {
  Bitmap bitmap(static_cast<int>(rows[0].size()) * repeat, static_cast<int>(rows.size()) * repeat);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const char mark = rows[y / repeat][x / repeat];
      bitmap.At(x, y) = mark == '#' ? kRed : mark == '+' ? Pixel{255, 0, 0, 128} : kClear;
    }
  }
  return bitmap;
}

Rect AreaOf(const Bitmap& bitmap) {
  return OpaqueArea(bitmap.width, bitmap.height, [&](int x, int y) { return bitmap.At(x, y).a == 255; });
}

class CoverTest : public EngineTest {
 protected:
  Node& Screen(std::string_view children) {
    return Build(fmt::format(R"(<Canvas screen="true">{}</Canvas>)", children));
  }

  /// Interface units from the centre, y up, to the pixels of a 720 x 1280 window.
  static Vec2 PixelAt(float x, float y) { return {360 + x, 640 - y}; }

  Sprite SpriteOf(const Bitmap& bitmap) {
    const std::string path = App::Current().GetServices().dataDir + "/picture.png";
    bitmap.SavePng(path);
    return Sprite::FromBytes(ReadFile(path));
  }

  /// A frame drawn whole, as after a new size, rather than over the frame before.
  Bitmap Fresh() {
    session.Resize({722, 1280});
    session.Capture();
    session.Resize({720, 1280});
    return session.Capture();
  }

  DrawList list;
};

TEST_F(CoverTest, AnOpaqueAreaIsTheLargestSolidRectangleThatFilteringAndSmallerLevelsKeepSolid) {
  // Four pixels to a mark, so that the smaller levels have whole texels in it.
  const Bitmap whole = Drawn({"####", "####"}, 4);
  EXPECT_EQ(AreaOf(whole), (Rect{{0, 0}, {16, 8}})) << "the edge is repeated around a sprite";
  const Bitmap inner = Drawn({"......", ".####.", ".####.", ".####.", "......"}, 4);
  // From 4 to 20 across and 4 to 16 down: half a texel of the smallest level in from each side.
  EXPECT_EQ(AreaOf(inner), (Rect{{6, 6}, {18, 14}}));
  // Away from the smallest level's grid, the texels that hold a clear pixel are left out too.
  Bitmap offGrid(24, 20);
  for (int y = 3; y < 17; ++y) {
    for (int x = 5; x < 21; ++x) offGrid.At(x, y) = kRed;
  }
  EXPECT_EQ(AreaOf(offGrid), (Rect{{10, 6}, {18, 14}}));
  // A hole leaves the larger of what lies around it: here the rows below it, across the whole width.
  const Bitmap holed = Drawn({"########", "###.####", "########", "########", "########"}, 4);
  const Rect area = AreaOf(holed);
  EXPECT_EQ(area, (Rect{{0, 10}, {32, 20}}));
  EXPECT_FALSE(area.Overlaps({{12, 4}, {16, 8}}));
  EXPECT_TRUE(AreaOf(Drawn({"++++", "+#+."}, 4)).Empty()) << "too small to stay solid when filtered";
  EXPECT_TRUE(AreaOf(Drawn({"+.", ".+"}, 4)).Empty());
}

TEST_F(CoverTest, NothingShowsThroughAnOpaqueAreaAtAnySize) {
  // An opaque heart in a clear frame, with a hole, its edges off the grid of the smaller levels: drawn
  // large and small, at a few offsets from the pixels, over black and over white.
  const Sprite sprite = SpriteOf(Drawn(
      {
          "..........",
          ".########.",
          ".#######..",
          ".####.###.",
          ".########.",
          ".########.",
          "...####...",
          "..........",
      },
      7));
  const Rect opaque = sprite.Data().opaqueArea;
  ASSERT_FALSE(opaque.Empty());
  EXPECT_FALSE(opaque.Overlaps({{35, 28}, {42, 35}})) << "the hole, counted from the bottom";
  std::string pictures = R"(<Image name="large" at="0 300" size="500 400"/>)";
  // Drawn from the largest level, the middle one and the smallest.
  const float heights[] = {56, 25, 17, 13, 11, 9};
  for (size_t row = 0; row < std::size(heights); ++row) {
    for (const float offset : {0.0f, 0.3f, 0.55f, 0.8f}) {
      pictures += fmt::format(R"(<Image at="{} {}" size="{} {}"/>)", -300 + offset * 400 + offset,
                              -100 - 80.0f * row + offset, heights[row] * 1.25f, heights[row]);
    }
  }
  // Sliced, with corners that keep their size, stretched long and tall: one opaque in a corner alone.
  pictures +=
      R"(<Image name="sliced" at="0 570" size="600 100"/><Image name="sliced" at="300 -300" size="60 300"/>)";
  auto slicedData = std::make_shared<SpriteData>(
      SpriteOf(Drawn({"###+++++++", "###+++++++", "###+++++++", "###+++++++", "++++++++++"}, 7)).Data());
  slicedData->slice = {14, 21, 14, 21};
  slicedData->place = {};
  const Sprite sliced(slicedData);
  Node& screen = Screen(R"(<Image name="backdrop" stretch="both" color="#000"/>)" + pictures);
  for (Node* child : screen.Children()) {
    if (child->Name() != "backdrop")
      child->Need<Image>().SetSprite(child->Name() == "sliced" ? sliced : sprite);
  }
  BuildDrawList(list);
  const std::vector<DrawList::Cover> covers(list.Covers().begin() + 1, list.Covers().end());
  ASSERT_EQ(covers.size(), 3 + 4 * std::size(heights));
  for (const DrawList::Cover& cover : covers) {
    if (static_cast<const Graphic*>(list.Items()[cover.item].key)->GetNode().Name() == "sliced") continue;
    // Of the sprite's opaque area, mapped onto the screen and rounded inwards.
    const Rect placed = list.Items()[cover.item].bounds;
    const Vec2 scale = placed.Size() / sprite.Size();
    const Rect expected{{placed.min.x + opaque.min.x * scale.x, placed.max.y - opaque.max.y * scale.y},
                        {placed.min.x + opaque.max.x * scale.x, placed.max.y - opaque.min.y * scale.y}};
    EXPECT_TRUE(cover.pixels.min.x >= expected.min.x && cover.pixels.min.y >= expected.min.y &&
                cover.pixels.max.x <= expected.max.x && cover.pixels.max.y <= expected.max.y &&
                cover.pixels.min.x < expected.min.x + 1 && cover.pixels.max.y > expected.max.y - 1)
        << placed.min.x << ' ' << placed.min.y;
  }
  Image& backdrop = screen.FindBelow("backdrop")->Need<Image>();
  const Bitmap overBlack = Fresh();
  backdrop.SetColor(kWhite);
  const Bitmap overWhite = Fresh();
  int shown = 0, showingThrough = 0;
  for (const DrawList::Cover& cover : covers) {
    for (int y = static_cast<int>(cover.pixels.min.y); y < cover.pixels.max.y; ++y) {
      for (int x = static_cast<int>(cover.pixels.min.x); x < cover.pixels.max.x; ++x) {
        showingThrough += overBlack.At(x, y) != kRed || overWhite.At(x, y) != kRed;
        ++shown;
      }
    }
  }
  EXPECT_EQ(showingThrough, 0) << "of " << shown;
  EXPECT_GT(shown, 25000);
}

TEST_F(CoverTest, WhatLaterOpaqueArtHidesIsLeftOutOrCutAndTheFrameIsTheSame) {
  Bitmap stripes(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x)
      stripes.At(x, y) = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 90, 200};
  }
  // The panel at last hides all of "under", a part of the backdrop and of "striped", which are cut, and a
  // part of the turned "tilted", which is clipped.
  Node& screen = Screen(R"(<Image stretch="both" color="#336"/>
                           <Image name="striped" at="-128 32" size="128 128"/>
                           <Image name="under" at="40 -20" size="30 30" color="#F0F"/>
                           <Image name="tilted" at="150 40" size="260 260" angle="20" color="#FF0"/>
                           <Image name="panel" at="20 0" size="200 160" color="#0F0"/>)");
  screen.FindBelow("striped")->Need<Image>().SetSprite(SpriteOf(stripes));
  Node& panel = *screen.FindBelow("panel");
  const Rect hidden{PixelAt(-80, 80), PixelAt(120, -80)};

  panel.SetActive(false);
  BuildDrawList(list);
  const double withoutPanel = list.PixelsCovered(list.Screen());
  const Bitmap beneath = Fresh();
  panel.SetActive(true);
  BuildDrawList(list);
  // Under the panel only the panel is drawn.
  EXPECT_NEAR(list.PixelsCovered(hidden), 200 * 160, 1);
  EXPECT_LT(list.PixelsCovered(list.Screen()), withoutPanel - 16 * 112);
  const Bitmap frame = Fresh();
  int differ = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const bool underPanel = hidden.Contains({x + 0.5f, y + 0.5f});
      differ += frame.At(x, y) != (underPanel ? kGreen : beneath.At(x, y));
    }
  }
  EXPECT_EQ(differ, 0);
}

TEST_F(CoverTest, ADecorationThatCoversHideWholeKeepsWhatItIsDrawnFromWhileItsListLasts) {
  // The panel hides all of the glow, which loops, and a part of the turned rays before it, which are
  // clipped around it: so the batches are laid out anew, and the glow's has no quad left.
  Node& screen = Screen(R"(<Image stretch="both" color="#336"/>
                           <Image name="rays" at="150 40" size="260 260" angle="20" color="#FF0"/>
                           <Image name="glow" at="40 -20" size="30 30"/>
                           <Image name="panel" at="20 0" size="200 160" color="#0F0"/>)");
  Node& glow = *screen.FindBelow("glow");
  // Large enough to have a texture to itself.
  Bitmap large(1024, 512);
  std::ranges::fill(large.pixels, Pixel{255, 0, 0, 128});
  glow.Need<Image>().SetSprite(SpriteOf(large));
  tween::MoveLocalX(glow, 60, 1).Loops(kForever);
  BuildDrawList(list);
  const std::weak_ptr<Texture> picture = glow.Need<Image>().GetSprite().Data().place.life;
  ASSERT_FALSE(picture.expired());
  // As a picture that nothing else draws goes before the frame is shown, such as a page of texts.
  glow.Need<Image>().SetSprite(Sprite::White());
  EXPECT_FALSE(picture.expired()) << "the list keeps what its decorations were drawn from";
  ShownDecorations shown;
  EXPECT_NO_THROW(shown.Drawn(list, {}));
}

TEST_F(CoverTest, TheBackgroundIsFilledWhereNoOpaqueArtHidesIt) {
  // Opaque land over the lower half, a half-clear square above it, and nothing at the top.
  Screen(R"(<Image name="land" at="0 -340" size="720 600" color="#0F0"/>
            <Image at="0 300" size="200 200" color="#FF000080"/>)");
  BuildDrawList(list);
  const std::vector<Rect> bare = list.Bare(list.Screen());
  const auto inBare = [&](Vec2 point) {
    return std::ranges::any_of(bare, [&](const Rect& part) { return part.Contains(point); });
  };
  EXPECT_FALSE(inBare(PixelAt(0, -340)));
  EXPECT_FALSE(inBare(PixelAt(-355, -635)));
  for (const Vec2 shows : {PixelAt(0, 300), PixelAt(-355, 630), PixelAt(355, -30)})
    EXPECT_TRUE(inBare(shows));
  float area = 0;
  for (const Rect& part : bare) area += part.Size().x * part.Size().y;
  EXPECT_LT(area, 720 * 700);

  const Bitmap frame = session.Capture();
  const auto at = [&](Vec2 pixel) { return frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)); };
  const Pixel background = at(PixelAt(-300, 600));
  EXPECT_GT(background.b, 30) << "the window's background";
  // Under the half-clear square, half of it.
  EXPECT_NEAR(at(PixelAt(0, 300)).b, background.b / 2, 2);
  EXPECT_EQ(at(PixelAt(0, -340)), kGreen);
}

TEST_F(CoverTest, AChangeUnderOpaqueArtThatStaysRedrawsOnlyWhatShows) {
  // The sun turns behind the land, which spans the window.
  Node& screen = Screen(R"(<Image stretch="both" color="#00F"/>
                           <Image name="sun" at="0 100" size="500 500" color="#FF0"/>
                           <Image name="land" at="0 -240" size="720 600" color="#0F0"/>
                           <Image name="flower" at="0 -300" size="40 40" color="#F00"/>)");
  Node& land = *screen.FindBelow("land");
  tween::Turn(*screen.FindBelow("sun"), {0, 0, 360}, 4).Eased(Ease::Linear).Loops(kForever);
  DrawList before, after;
  BuildDrawList(before);
  session.Wait(0.1f);
  BuildDrawList(after);
  ListChanges changes = Compare(before, after);
  EXPECT_TRUE(changes.ambient && !changes.steady);
  ASSERT_EQ(changes.areas.size(), 1u);
  EXPECT_TRUE(changes.areas[0].Contains(PixelAt(0, 300)));
  // The land's top is at 60: what lies below it is the land's, in both frames.
  EXPECT_LE(changes.areas[0].max.y, PixelAt(0, 60).y);
  EXPECT_GT(changes.areas[0].max.y, PixelAt(0, 61).y);

  // A land that moves, or a flower that changes under no cover, are drawn again where they are.
  BuildDrawList(before);
  land.SetLocalPosition({0, -250, 0});
  screen.FindBelow("flower")->Need<Image>().SetColor(kWhite);
  session.Wait(0.1f);
  BuildDrawList(after);
  changes = Compare(before, after);
  EXPECT_TRUE(changes.steady);
  EXPECT_TRUE(std::ranges::any_of(changes.areas, [](const Rect& area) {
    return area.Contains(PixelAt(0, 300)) && area.Contains(PixelAt(0, 55)) && area.Contains(PixelAt(0, -500));
  }));

  // Drawn over the frame before, time after time, the picture is the one drawn whole.
  session.Capture();
  for (int step = 0; step < 6; ++step) {
    session.Wait(0.1f);
    if (step % 3 == 2) land.SetLocalPosition({0, -240.0f - step, 0});
    session.Capture();
  }
  const Bitmap kept = session.Capture();
  EXPECT_TRUE(kept.pixels == Fresh().pixels);
}

TEST_F(CoverTest, AChangeAroundANarrowerPanelRedrawsOnlyTheMarginsAroundIt) {
  // Rays that turn behind a panel with a margin on every side.
  Node& screen = Screen(R"(<Image stretch="both" color="#00F"/>
                           <Image name="rays" size="1400 1400" color="#FF0"/>
                           <Image name="panel" size="600 800" color="#0F0"/>)");
  tween::Turn(*screen.FindBelow("rays"), {0, 0, 360}, 40).Eased(Ease::Linear).Loops(kForever);
  DrawList before, after;
  BuildDrawList(before);
  session.Wait(0.1f);
  BuildDrawList(after);
  const ListChanges changes = Compare(before, after);
  const auto redrawn = [&](float x, float y) {
    return std::ranges::any_of(changes.areas, [&](const Rect& area) { return area.Contains(PixelAt(x, y)); });
  };
  EXPECT_FALSE(redrawn(0, 0));
  EXPECT_FALSE(redrawn(-280, 380));
  for (const Vec2 margin : {Vec2(-340, 0), Vec2(340, 0), Vec2(0, 500), Vec2(0, -500)})
    EXPECT_TRUE(redrawn(margin.x, margin.y)) << margin.x << ' ' << margin.y;

  session.Capture();
  for (int step = 0; step < 4; ++step) {
    session.Wait(0.1f);
    session.Capture();
  }
  EXPECT_TRUE(session.Capture().pixels == Fresh().pixels);
}

TEST_F(CoverTest, ALargeCoverHidesWhatChangesUnderItThoughSmallerOnesComeBeforeIt) {
  // Rays that turn behind shelves, each large enough to split what is drawn again, and a panel over them all,
  // as a home's sun behind its land and a daily game's board; and a cloud that bobs mostly behind the panel.
  Node& screen = Screen(R"(<Image stretch="both" color="#00F"/>
                           <Image name="rays" size="1400 1400" color="#FF0"/>
                           <Image name="cloud" at="-280 0" size="120 60" color="#FFF"/>
                           <Image at="-150 300" size="300 60" color="#0F0"/>
                           <Image at="150 100" size="300 60" color="#0F0"/>
                           <Image at="-150 -100" size="300 60" color="#0F0"/>
                           <Image at="150 -300" size="300 60" color="#0F0"/>
                           <Image name="panel" size="600 900" color="#F00"/>)");
  tween::Turn(*screen.FindBelow("rays"), {0, 0, 360}, 40).Eased(Ease::Linear).Loops(kForever);
  tween::MoveLocalY(*screen.FindBelow("cloud"), 20, 1).Eased(Ease::Linear).Yoyo();
  DrawList before, after;
  BuildDrawList(before);
  session.Wait(0.1f);
  BuildDrawList(after);
  const ListChanges changes = Compare(before, after);
  // Within the panel, less a rounding at its edges.
  const Rect panel{PixelAt(-298, 448), PixelAt(298, -448)};
  EXPECT_TRUE(std::ranges::none_of(changes.areas, [&](const Rect& area) { return area.Overlaps(panel); }));
  for (const Vec2 margin : {Vec2(-340, 0), Vec2(340, 0), Vec2(0, 600), Vec2(0, -600)}) {
    EXPECT_TRUE(std::ranges::any_of(
        changes.areas, [&](const Rect& area) { return area.Contains(PixelAt(margin.x, margin.y)); }))
        << margin.x << ' ' << margin.y;
  }

  session.Capture();
  for (int step = 0; step < 4; ++step) {
    session.Wait(0.1f);
    session.Capture();
  }
  EXPECT_TRUE(session.Capture().pixels == Fresh().pixels);
}

}  // namespace
}  // namespace torvane
