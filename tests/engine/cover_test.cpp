#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/core/files.h"
#include "engine/render/draw_list.h"
#include "engine/render/opaque_area.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_order.h"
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

TEST(CoverTest, AnOpaqueAreaIsTheLargestSolidRectangleThatFilteringAndSmallerLevelsKeepSolid) {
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

}  // namespace
}  // namespace torvane
