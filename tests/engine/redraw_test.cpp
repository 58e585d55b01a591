#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/render/draw_list.h"
#include "engine/render/redraw.h"
#include "engine/scene/view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/graphic.h"
#include "support/game_test.h"

namespace torvane {
namespace {

class RedrawTest : public EngineTest {
 protected:
  Node& Screen(std::string_view children) {
    return Build(fmt::format(R"(<Canvas screen="true">{}</Canvas>)", children));
  }

  /// Interface units from the centre, y up, to the pixels of a 720 x 1280 window.
  static Vec2 PixelAt(float x, float y) { return {360 + x, 640 - y}; }
  static Pixel At(const Bitmap& frame, float x, float y) {
    return frame.At(static_cast<int>(360 + x), static_cast<int>(640 - y));
  }

  ListChanges Rebuilt() {
    BuildDrawList(after);
    return Compare(before, after);
  }

  DrawList before, after;
};

TEST_F(RedrawTest, ListsTellWhatChangedWhereAndWhetherOnlyADecorationDid) {
  Node& screen = Screen(R"(<Image name="still" at="-200 0" size="100 100" color="#F00"/>
                           <Image name="spinning" at="200 400" size="100 100" color="#00F"/>
                           <Image name="wobbling" component="Canvas" at="200 -400" size="100 100" color="#0F0"/>)");
  Node& still = *screen.FindBelow("still");
  tween::Turn(*screen.FindBelow("spinning"), {0, 0, 360}, 4).Eased(Ease::Linear).Loops(kForever);
  BuildDrawList(before);
  ListChanges changes = Rebuilt();
  EXPECT_FALSE(changes.steady || changes.ambient);
  EXPECT_TRUE(changes.areas.empty());

  session.Wait(0.1f);
  changes = Rebuilt();
  EXPECT_TRUE(changes.ambient);
  EXPECT_FALSE(changes.steady);
  ASSERT_EQ(changes.areas.size(), 1u);
  EXPECT_TRUE(changes.areas[0].Contains(PixelAt(200, 400)));
  EXPECT_FALSE(changes.areas[0].Contains(PixelAt(-200, 0)));

  // A one-off motion is the player's, unless a decoration says that it repeats it.
  BuildDrawList(before);
  const Tween wobble = tween::Scale(*screen.FindBelow("wobbling"), 1.2f, 1);
  session.Wait(0.1f);
  EXPECT_TRUE(Rebuilt().steady);
  wobble.Decorative();
  BuildDrawList(before);
  session.Wait(0.1f);
  EXPECT_FALSE(Rebuilt().steady);

  BuildDrawList(before);
  still.SetLocalPosition({-100, 0, 0});
  changes = Rebuilt();
  EXPECT_TRUE(changes.steady);
  ASSERT_FALSE(changes.areas.empty());
  EXPECT_TRUE(changes.areas[0].Contains(PixelAt(-200, 0)) && changes.areas[0].Contains(PixelAt(-100, 0)));

  // A graphic that goes changes its own pixels; one that is drawn in another order may change any.
  BuildDrawList(before);
  still.SetActive(false);
  changes = Rebuilt();
  EXPECT_TRUE(changes.steady);
  ASSERT_EQ(changes.areas.size(), 1u);
  EXPECT_TRUE(changes.areas[0].Contains(PixelAt(-100, 0)));
  EXPECT_FALSE(changes.areas[0].Contains(PixelAt(200, -400)));
  BuildDrawList(before);
  screen.FindBelow("wobbling")->Need<Canvas>().SetOrder(-1);
  changes = Rebuilt();
  EXPECT_TRUE(changes.steady);
  EXPECT_THAT(changes.areas, testing::ElementsAre(after.Screen()));
}

TEST_F(RedrawTest, AreasThatOverlapALittleStayApartAndOneWithinAnotherJoinsIt) {
  Node& screen = Screen(R"(<Image name="band" at="0 300" size="720 300" color="#F00"/>
                           <Image name="inner" at="100 300" size="50 50" color="#0F0"/>
                           <Image name="figure" at="0 50" size="300 400" color="#00F"/>)");
  BuildDrawList(before);
  screen.FindBelow("band")->SetLocalPosition({1, 300, 0});
  screen.FindBelow("inner")->SetLocalPosition({101, 300, 0});
  screen.FindBelow("figure")->SetLocalPosition({1, 50, 0});
  const ListChanges changes = Rebuilt();
  // One rectangle around the band and the figure would draw half as much again as the two.
  ASSERT_EQ(changes.areas.size(), 2u);
  const auto holding = [&](Vec2 pixel) {
    return std::ranges::count_if(changes.areas, [&](const Rect& area) { return area.Contains(pixel); });
  };
  EXPECT_EQ(holding(PixelAt(-300, 300)), 1);
  EXPECT_EQ(holding(PixelAt(100, 300)), 1);
  EXPECT_EQ(holding(PixelAt(0, -100)), 1);
  EXPECT_EQ(holding(PixelAt(0, 200)), 2);
  EXPECT_EQ(holding(PixelAt(-300, -100)), 0);
}

TEST_F(RedrawTest, AChangeOfThePlayersLeavesTheDecorationsApartFromItForTheirOwnRate) {
  Node& screen = Screen(R"(<Image name="card" at="-200 0" size="100 100" color="#F00"/>
                           <Image name="spinning" at="200 400" size="100 100" color="#00F"/>)");
  Node& card = *screen.FindBelow("card");
  tween::Turn(*screen.FindBelow("spinning"), {0, 0, 360}, 4).Eased(Ease::Linear).Loops(kForever);
  BuildDrawList(before);
  card.SetLocalPosition({-100, 0, 0});
  session.Wait(0.1f);
  ListChanges changes = Rebuilt();
  EXPECT_TRUE(changes.steady && changes.ambient);
  ASSERT_EQ(changes.deferred.size(), 1u);
  EXPECT_EQ(static_cast<const Graphic*>(after.Items()[changes.deferred[0]].key)->GetNode().Name(),
            "spinning");
  for (const Rect& area : changes.steadyAreas) EXPECT_FALSE(area.Contains(PixelAt(200, 400)));

  BuildDrawList(before);
  card.SetLocalPosition({200, 300, 0});
  session.Wait(0.1f);
  changes = Rebuilt();
  EXPECT_TRUE(changes.deferred.empty());
  EXPECT_TRUE(std::ranges::any_of(changes.steadyAreas,
                                  [](const Rect& area) { return area.Contains(PixelAt(200, 400)); }));
}

TEST_F(RedrawTest, DecorationsWaitForTheirRateAndTheHeavierTheLonger) {
  const ListChanges none, steady{.steady = true}, decoration{.ambient = true};
  constexpr double kFrame = 1.0 / 60;
  const struct {
    const ListChanges& changes;
    bool urgent;
    double waited;
    double overdraw;
    bool due;
  } cases[] = {
      {none, false, 10, 1, false},
      {none, true, 10, 1, false},
      {steady, false, 0, 9, true},
      {decoration, false, kFrame, 1, false},
      {decoration, false, 3 * kFrame, 1, true},
      {decoration, true, kFrame, 1, true},
      {decoration, false, 3 * kFrame, 5, false},
      {decoration, false, 6 * kFrame, 5, true},
  };
  for (const auto& [changes, urgent, waited, overdraw, due] : cases) {
    RedrawPacer pacer;
    pacer.Drawn(100, true);
    EXPECT_EQ(pacer.Due(changes, urgent, 100 + waited, [&] { return overdraw; }), due)
        << changes.steady << changes.ambient << ' ' << urgent << ' ' << waited * 60 << ' ' << overdraw;
  }
}

TEST_F(RedrawTest, DrawingOnlyWhatChangedLeavesNoTraceAndKeepsTheOrder) {
  Node& screen = Screen(R"(<Image stretch="both" color="#0F0"/>
                           <Image name="moving" size="100 100" color="#F00"/>
                           <Image name="above" at="100 0" size="100 100" color="#00F"/>
                           <Image name="far" at="0 -500" size="50 50" color="#FFF"/>)");
  session.Capture();
  screen.FindBelow("moving")->SetLocalPosition({60, 200, 0});
  session.Capture();
  screen.FindBelow("moving")->SetLocalPosition({60, 0, 0});
  const Bitmap frame = session.Capture();
  const Pixel green{0, 255, 0, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
  EXPECT_EQ(At(frame, -30, 0), green);
  EXPECT_EQ(At(frame, 30, 0), red);
  EXPECT_EQ(At(frame, 80, 0), blue);
  EXPECT_EQ(At(frame, 60, 200), green);
  EXPECT_EQ(At(frame, 0, -500), white);
}

}  // namespace
}  // namespace torvane
