#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/render/draw_list.h"
#include "engine/render/redraw.h"
#include "engine/render/window.h"
#include "engine/scene/view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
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

  /// A window of 720 x 1280 without a display that has drawn its first two frames: the first goes straight
  /// to the window, and the second makes the kept frame.
  static std::unique_ptr<Window> OpenedWindow() {
    auto window = std::make_unique<Window>(Vec2(720, 1280));
    window->Capture();
    window->Capture();
    return window;
  }

  /// Layers under a dim, the green backdrop, those given and a band that slides for ever, and over the dim
  /// an opaque panel and a card that the player moves, at those heights. Gives the card.
  Node& DimmedScene(std::string_view under, float panelY, float cardY) {
    Node& screen = Screen(fmt::format(R"(<Image stretch="both" color="#0F0"/>{}
        <Image name="band" at="0 -200" size="600 100" color="#FFFFFF80"/>
        <Image name="dim" stretch="both" color="#00000080"/>
        <Image name="panel" at="0 {}" size="300 300" color="#F0F"/>
        <Image name="card" at="0 {}" size="100 100" color="#FFFF0080"/>)",
                                      under, panelY, cardY));
    tween::MoveLocalX(*screen.FindBelow("band"), 100, 1).Eased(Ease::Linear).Loops(kForever);
    return *screen.FindBelow("card");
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
  // What the player watches to act, as a guide hand, is never a decoration, whatever moves it.
  screen.FindBelow("wobbling")->Add<Watched>();
  BuildDrawList(before);
  session.Wait(0.1f);
  EXPECT_TRUE(Rebuilt().steady);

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

TEST_F(RedrawTest, ScoresOfSmallChangesJoinInTheirClustersWithoutLosingAPixel) {
  // Three clusters of sparks, each of 6 x 6 apart by one spark's width, far from one another.
  const Vec2 clusters[] = {{-250, 450}, {150, 100}, {-100, -450}};
  std::string sparks;
  for (const Vec2 corner : clusters) {
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 6; ++column)
        sparks += fmt::format(R"(<Image name="spark" at="{} {}" size="10 10" color="#FFF"/>)",
                              corner.x + 20 * column, corner.y - 20 * row);
    }
  }
  Node& screen = Screen(sparks);
  BuildDrawList(before);
  std::vector<Vec2> moved;
  for (Node* spark : screen.Children()) {
    const Vec3 at = spark->LocalPosition();
    spark->SetLocalPosition(at + Vec3(2, 0, 0));
    moved.push_back(PixelAt(at.x, at.y));
    moved.push_back(PixelAt(at.x + 2, at.y));
  }
  const ListChanges changes = Rebuilt();
  EXPECT_LE(changes.areas.size(), 6u);
  for (const Vec2 pixel : moved)
    EXPECT_TRUE(std::ranges::any_of(changes.areas, [&](const Rect& area) { return area.Contains(pixel); }));
  // Joining across clusters costs far more than within one.
  for (const Rect& area : changes.areas) {
    EXPECT_TRUE(std::ranges::any_of(clusters, [&](Vec2 corner) {
      const Rect around{PixelAt(corner.x - 10, corner.y + 10), PixelAt(corner.x + 112, corner.y - 110)};
      return around.Contains(area.min) && around.Contains(area.max);
    }));
  }
}

TEST_F(RedrawTest, AChangeOfThePlayersTakesInTheSmallDecorationsThatItTouchesAndLeavesTheLargeOnes) {
  Node& screen = Screen(R"(<Image name="card" at="-200 0" size="100 100" color="#F00"/>
                           <Image name="spinning" at="200 400" size="100 100" color="#00F"/>
                           <Image name="band" at="0 -400" size="600 300" color="#0F0"/>)");
  Node& card = *screen.FindBelow("card");
  tween::Turn(*screen.FindBelow("spinning"), {0, 0, 360}, 4).Eased(Ease::Linear).Loops(kForever);
  tween::MoveLocalX(*screen.FindBelow("band"), 100, 1).Eased(Ease::Linear).Loops(kForever);
  const auto drawn = [](const ListChanges& changes, Vec2 point) {
    return std::ranges::any_of(changes.steadyAreas,
                               [&](const Rect& area) { return area.Contains(PixelAt(point.x, point.y)); });
  };
  const auto deferred = [&](const ListChanges& changes) {
    std::vector<std::string> names;
    for (const size_t item : changes.deferred)
      names.push_back(static_cast<const Graphic*>(after.Items()[item].key)->GetNode().Name());
    return names;
  };
  const struct {
    Vec2 place;
    std::vector<std::string> deferred;
  } cases[] = {
      {{-100, 0}, {"spinning", "band"}},
      // Into the large one, which is left as shown beyond the card's pixels.
      {{0, -300}, {"spinning", "band"}},
      // Over a corner of the small one, which is then drawn as it is now, whole.
      {{200, 300}, {"band"}},
  };
  for (const auto& [place, names] : cases) {
    BuildDrawList(before);
    const Vec2 from(card.LocalPosition());
    card.SetLocalPosition(Vec3(place, 0));
    session.Wait(0.1f);
    const ListChanges changes = Rebuilt();
    EXPECT_TRUE(changes.steady && changes.ambient);
    EXPECT_EQ(deferred(changes), names) << place.x << ' ' << place.y;
    EXPECT_TRUE(drawn(changes, from) && drawn(changes, place));
    EXPECT_EQ(drawn(changes, {200, 400}), names.size() == 1);
    EXPECT_FALSE(drawn(changes, {-280, -400}));
  }

  // A change that draws the whole frame draws the decorations with it.
  BuildDrawList(before);
  card.SetLocalScale(20);
  session.Wait(0.1f);
  const ListChanges changes = Rebuilt();
  EXPECT_TRUE(changes.deferred.empty());
  EXPECT_THAT(changes.steadyAreas, testing::ElementsAre(after.Screen()));
}

TEST_F(RedrawTest, AFrameOfThePlayersDrawsTheDecorationsInItsRectangleAsTheyWereShown) {
  // A band that slides to the right for ever, over a card that the player moves.
  Node& screen = Screen(R"(<Image stretch="both" color="#0F0"/>
                           <Image name="card" at="-275 0" size="100 100" color="#F00"/>
                           <Image name="band" size="600 300" color="#00F"/>)");
  Node& card = *screen.FindBelow("card");
  tween::MoveLocalX(*screen.FindBelow("band"), 100, 1).Eased(Ease::Linear).Loops(kForever);
  const Pixel green{0, 255, 0, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  auto window = OpenedWindow();

  // The band moves by 30 in each step and is left as it was, from -300 to 300.
  card.SetLocalPosition({0, 400, 0});
  session.Wait(0.3f);
  Bitmap frame = window->Capture(false);
  EXPECT_EQ(At(frame, -290, 0), blue) << "the band as shown, over where the card was";
  EXPECT_EQ(At(frame, -320, 0), green) << "no trace of the card";
  EXPECT_EQ(At(frame, 0, 400), red);
  EXPECT_EQ(At(frame, -285, 100), blue) << "the band as shown, where the frame draws it beyond the card";
  EXPECT_EQ(At(frame, 315, 100), green) << "the band as kept";

  card.SetLocalPosition({325, 0, 0});
  session.Wait(0.3f);
  frame = window->Capture(false);
  EXPECT_EQ(At(frame, 340, 0), red) << "the card, where the band now lies but was not shown";
  EXPECT_EQ(At(frame, 315, 0), red) << "where the band lay in the frame between, which did not show it";
  EXPECT_EQ(At(frame, 290, 0), blue);
  EXPECT_EQ(At(frame, 0, 400), green);
  EXPECT_EQ(At(frame, -255, 100), blue);

  // The decorations' own frame shows what a whole frame would.
  frame = window->Capture();
  EXPECT_EQ(At(frame, 340, 0), blue);
  EXPECT_EQ(At(frame, -255, 100), green);
  window.reset();
  const Bitmap whole = Window(Vec2(720, 1280)).Capture();
  EXPECT_TRUE(frame.pixels == whole.pixels);
}

TEST_F(RedrawTest, WhereOpaqueArtMovesOffADecorationThatWaitsItShowsAsItWasShown) {
  Node& screen = Screen(R"(<Image stretch="both" color="#0F0"/>
                           <Image name="band" size="600 300" color="#00F"/>
                           <Image name="card" size="100 100" color="#F00"/>)");
  tween::MoveLocalX(*screen.FindBelow("band"), 100, 1).Eased(Ease::Linear).Loops(kForever);
  const Pixel blue{0, 0, 255, 255}, red{255, 0, 0, 255};
  Window window(Vec2(720, 1280));
  window.Capture();
  window.Capture();
  EXPECT_EQ(At(window.Capture(), 0, 0), red);
  screen.FindBelow("card")->SetLocalPosition({0, 400, 0});
  session.Wait(0.3f);
  const Bitmap frame = window.Capture(false);
  EXPECT_EQ(At(frame, 0, 0), blue) << "the band as shown, under where the card hid it";
  EXPECT_EQ(At(frame, 0, 400), red);
}

TEST_F(RedrawTest, ANewTextPictureRedrawsOnlyItsOwnItem) {
  Node& screen = Screen(R"(<Image stretch="both" color="#0F0"/>
                           <Label name="score" at="0 300" size="300 60" fontSize="40" text="100"/>
                           <Label name="other" at="0 -300" size="300 60" fontSize="40" text="Keep"/>)");
  auto window = OpenedWindow();
  // A text never shown before is painted on the page that the other label's picture lies on.
  screen.FindBelow("score")->Need<Label>().SetText("12345");
  const double before = window->PixelsWritten();
  const Bitmap frame = window->Capture();
  // Beyond the copy of the kept frame to the window, which a window without a display makes in every frame.
  EXPECT_LT(window->PixelsWritten() - before - 720 * 1280, 720 * 1280 / 8);
  window.reset();
  EXPECT_TRUE(frame.pixels == Window(Vec2(720, 1280)).Capture().pixels);
}

TEST_F(RedrawTest, AChangeOverADimDrawsWhatLiesUnderItAsKeptAndTheFrameIsAsAWholeOne) {
  Node& card = DimmedScene(R"(<Image size="400 400" color="#FF000080"/>
                              <Image size="300 500" color="#0000FF80"/>)",
                           100, 400);
  Node& screen = *card.Parent();
  auto window = OpenedWindow();
  // Beyond the copy of the kept frame, which a window without a display makes in every frame: the card's
  // rectangle, copied from what lies under the dim, which is dimmed there already, and the card; not the
  // layers under the dim, nor the dim again.
  card.SetLocalPosition({50, 400, 0});
  double before = window->PixelsWritten();
  window->Capture(false);
  EXPECT_LT(window->PixelsWritten() - before - 720 * 1280, 2 * 150 * 100 + 2000);
  // The decoration under the dim moves, and then the card again, in a frame that leaves the band as shown.
  session.Wait(0.3f);
  window->Capture();
  card.SetLocalPosition({0, -200, 0});
  session.Wait(0.3f);
  window->Capture(false);
  card.SetLocalPosition({-100, 100, 0});
  window->Capture();
  // The dim deepens, as in a fade, over what lies under it, which is not drawn again in every frame of that;
  // and what the opaque panel hid under it shows where it moves off.
  Image& dim = screen.FindBelow("dim")->Need<Image>();
  dim.SetColor({0, 0, 0, 0.55f});
  window->Capture(false);
  dim.SetColor({0, 0, 0, 0.6f});
  before = window->PixelsWritten();
  window->Capture(false);
  // The kept frame's copy, the copy of what lies under the dim, the dim, and what lies over it.
  EXPECT_LT(window->PixelsWritten() - before, 3 * 720 * 1280 + 150000);
  screen.FindBelow("panel")->SetLocalPosition({0, -100, 0});
  const Bitmap frame = window->Capture(false);
  window.reset();
  EXPECT_TRUE(frame.pixels == Window(Vec2(720, 1280)).Capture().pixels);
}

TEST_F(RedrawTest, AFrameThatDrawsADecorationUnderTheDimAsShownKeepsWhatLiesUnderTheDim) {
  // The panel's opaque middle cuts the dim into pieces around it, which must not join the batches of what
  // lies under the dim, of the same texture and clip, when the band is drawn as it was shown.
  Node& card = DimmedScene(R"(<Image at="0 -450" size="700 200" color="#FFFFFF80"/>)", 200, -300);
  auto window = OpenedWindow();
  // The card moves beside the band, which moved too and is left as it was shown; then the band's own frame.
  for (const float x : {40.0f, 80.0f, 120.0f}) {
    session.Wait(0.1f);
    card.SetLocalPosition({x, -300, 0});
    window->Capture(false);
    const double before = window->PixelsWritten();
    window->Capture();
    // Beyond the copy of the kept frame: the band's rectangle, drawn anew under the dim, copied from there
    // and drawn over; not all that lies under the dim.
    EXPECT_LT(window->PixelsWritten() - before - 720 * 1280, 6 * 700 * 110) << x;
  }
  const Bitmap frame = window->Capture();
  window.reset();
  EXPECT_TRUE(frame.pixels == Window(Vec2(720, 1280)).Capture().pixels);
}

TEST_F(RedrawTest, DecorationsRunAtTheDisplaysRateUnlessTheirFramesCostMoreThanTheBudget) {
  const ListChanges none, steady{.steady = true}, decoration{.ambient = true};
  constexpr double kFrame = 1.0 / 60;
  constexpr double kFull = RedrawPacer::kFullRateCores * kFrame;
  constexpr double kBudget = RedrawPacer::kBudgetCores * kFrame;
  // What each frame that drew decorations cost, and each frame between that drew only steady changes; and
  // the frames of the display between two that draw decorations then.
  const struct {
    double cost, steadyCost;
    int frames;
  } cases[] = {
      {0.001, 0, 1},
      {0.9 * kFull, 0, 1},
      {1.1 * kFull, 0, 2},
      {1.5 * kBudget, 0, 2},
      // The steady frames between take what the decorations would have had.
      {1.5 * kBudget, 0.7 * kBudget, 3},
      {2.5 * kBudget, 0, 3},
      {100 * kBudget, 0, RedrawPacer::kMostFrames},
      // However much they take, the decorations keep some.
      {4 * RedrawPacer::kLeastDecorationCores * kFrame, 10 * kBudget, 4},
  };
  for (const auto& [cost, steadyCost, frames] : cases) {
    RedrawPacer pacer(kFrame);
    double now = 100;
    for (int frame = 0; frame < 200; ++frame, now += kFrame) {
      pacer.Drawn(now, pacer.DecorationsDue(decoration, now),
                  pacer.DecorationsDue(decoration, now) ? cost : steadyCost);
    }
    EXPECT_EQ(pacer.FramesBetween(), frames) << cost / kBudget << " " << steadyCost / kBudget;
    // Evenly: due in that frame of the display after the last, however long the frame clock's step.
    pacer.Drawn(now, true, cost);
    EXPECT_FALSE(pacer.Due(decoration, now + (frames - 0.5) * kFrame)) << cost / kBudget;
    EXPECT_TRUE(pacer.Due(decoration, now + (frames - 0.2) * kFrame)) << cost / kBudget;
    EXPECT_TRUE(pacer.Due(steady, now)) << cost / kBudget;
    EXPECT_FALSE(pacer.Due(none, now + 10)) << cost / kBudget;
  }
}

TEST_F(RedrawTest, WhatThePlayerMovesIsShownFirstWhereDecorationsFramesTakeLong) {
  constexpr double kFrame = 1.0 / 60;
  const ListChanges both{.steady = true, .ambient = true, .deferred = {1}}, decoration{.ambient = true};
  // The time that each frame that drew decorations took, and whether the steady changes go first then.
  const struct {
    double wall;
    bool first;
  } cases[] = {{0.002, false}, {0.2 * kFrame, false}, {0.3 * kFrame, true}, {1.5 * kFrame, true}};
  for (const auto& [wall, first] : cases) {
    RedrawPacer pacer(kFrame);
    double now = 100;
    for (int frame = 0; frame < 100; ++frame, now += kFrame) {
      if (pacer.DecorationsDue(decoration, now)) pacer.Drawn(now, true, 0.001, wall);
    }
    pacer.Drawn(now, true, 0.001, wall);
    EXPECT_EQ(pacer.ShowsSteadyFirst(both, now + kFrame), first) << wall / kFrame;
    // Only in a frame that draws decorations, and has steady changes that can go without them.
    EXPECT_FALSE(pacer.ShowsSteadyFirst(both, now + 0.5 * kFrame)) << wall / kFrame;
    EXPECT_FALSE(pacer.ShowsSteadyFirst(decoration, now + kFrame)) << wall / kFrame;
    EXPECT_FALSE(pacer.ShowsSteadyFirst({.steady = true, .ambient = true}, now + kFrame)) << wall / kFrame;
  }
}

TEST_F(RedrawTest, TheRateOfDecorationsFollowsTheirCostWithoutGoingUpAndDownNearABound) {
  constexpr double kFrame = 1.0 / 60;
  constexpr double kFull = RedrawPacer::kFullRateCores * kFrame;
  RedrawPacer pacer(kFrame);
  double now = 0;
  const auto draw = [&](double cost, int frames) {
    for (int frame = 0; frame < frames; ++frame, now += kFrame) pacer.Drawn(now, true, cost);
  };
  draw(0.5 * kFull, 50);
  EXPECT_EQ(pacer.FramesBetween(), 1);
  // One slow frame, as one that unpacks a picture, does not lower the rate.
  draw(50 * kFull, 1);
  EXPECT_EQ(pacer.FramesBetween(), 1);
  draw(1.6 * kFull, 50);
  EXPECT_EQ(pacer.FramesBetween(), 2);
  // Just under the bound of the full rate is too near it to go back to it.
  draw(0.95 * kFull, 50);
  EXPECT_EQ(pacer.FramesBetween(), 2);
  draw(0.5 * kFull, 50);
  EXPECT_EQ(pacer.FramesBetween(), 1);
  // Nor does one slow frame of steady changes.
  pacer.Drawn(now, false, 100 * kFull);
  EXPECT_EQ(pacer.FramesBetween(), 1);
  draw(0.5 * kFull, 1);
  EXPECT_EQ(pacer.FramesBetween(), 1);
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
