/*
 * Builds small screens from markup and checks what the engine makes of them, from the sorted draw
 * items to the finished pixels. The tests read results at several stages: the order of graphics,
 * the batches of a draw list, the node found under a pointer, or a captured frame. Some tests skip
 * the screen and ask the text, sprite or batch code directly. Tests that count loads, layouts or
 * pages depend on the order of their steps, since loaded pictures and painted text outlive a
 * single draw list.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <numeric>
#include <set>

#include "engine/core/files.h"
#include "engine/render/art_catalogue.h"
#include "engine/render/draw_list.h"
#include "engine/render/glyph_mask.h"
#include "engine/render/renderer.h"
#include "engine/render/text_block.h"
#include "engine/render/text_picture.h"
#include "engine/scene/view.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "support/game_test.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class RenderTest : public EngineTest {
 protected:
  // The markup lands inside one screen canvas, and that canvas is what comes back, so tests reach
  // their own nodes through Child(0), Child(1) and so on.
  Node& Screen(std::string_view children) {
    return Build(fmt::format(R"(<Canvas screen="true">{}</Canvas>)", children));
  }

  // Takes coordinates as the markup does, from the centre with y upwards, and turns them into
  // bitmap columns and rows, which run downwards. At(frame, 200, 430) reads column 560, row 210.
  static Pixel At(const Bitmap& frame, int x, int y) { return frame.At(360 + x, 640 - y); }

  // Takes interface units and scales them to world units for the lookup. An empty name means that
  // no node took the tap.
  static std::string TapAt(float x, float y) {
    const Node* node = NodeUnderPointer(Vec2(x, y) / kUnitsPerWorld);
    return node ? node->Name() : "";
  }

  // Rebuilds the shared list from the nodes as they are now, so a test may change its screen and
  // simply call this again.
  size_t BatchCount() {
    BuildDrawList(list);
    return list.Batches().size();
  }

  DrawList list;
};

TEST_F(RenderTest, DrawsByLayerThenOrderThenDepthThenTree) {
  // Each name sits where a weaker rule would place it elsewhere. "ordered" is the farthest card
  // but its order puts it last in its layer, and "far" precedes "near" because nearer sprites are
  // drawn later. "first" has a depth of -9 yet stays ahead of "second", so depth does not sort
  // images within a canvas. The three unnamed images, inactive, disabled or in a group of zero
  // alpha, must not appear at all.
  Screen(R"(<Canvas layer="Panel"><Image name="panel"/><Image name="raised" component="Canvas" order="1"/>
              <Image name="panelLater"/></Canvas>
            <SpriteRenderer name="near" layer="Card" at="0 0 -1"><Image name="onNear"/></SpriteRenderer>
            <SpriteRenderer name="far" layer="Card" at="0 0 1"/>
            <SpriteRenderer name="ordered" layer="Card" order="1" at="0 0 5"/>
            <Image name="first" at="0 0 -9"/><Image name="second"/>
            <Image active="false"/><Image enabled="false"/><Group alpha="0"><Image/></Group>)");
  std::vector<std::string> names;
  for (const DrawItem& item : GraphicsInOrder()) names.push_back(item.node->Name());
  EXPECT_THAT(names, ElementsAre("first", "second", "far", "near", "onNear", "ordered", "panel", "panelLater",
                                 "raised"));
}

TEST_F(RenderTest, TapsFollowWhatIsDrawnInFront) {
  // "mask" is invisible but catches taps, so it hides "covered". "decoration" and "ghost" lie
  // above it and let taps through. "clipped" is 400 wide, but its clip leaves 50 to either side of
  // the centre, so a tap at x = 100 falls to the mask.
  Screen(R"(<Button name="raised" component="Canvas" layer="Tip" at="0 300" size="100 100"/>
            <Button name="covered" size="100 100"/>
            <Image name="mask" stretch="both" alpha="0" catchesTaps="true"/>
            <Image name="decoration" stretch="both"/>
            <Clip at="0 -300" size="100 100"><Button name="clipped" size="400 400"/></Clip>
            <Group blocksTaps="false"><Button name="ghost" size="100 100"/></Group>)");
  EXPECT_EQ(TapAt(0, 300), "raised");
  EXPECT_EQ(TapAt(0, 0), "mask");
  EXPECT_EQ(TapAt(0, -300), "clipped");
  EXPECT_EQ(TapAt(100, -300), "mask");
}

TEST_F(RenderTest, BatchesMergeOnlyPastWhatTheyDoNotOverlap) {
  // The cards stand 220 apart and do not overlap, so five faces can go in one batch and five
  // labels in another. The image at x = 2000 is far off the screen and must not add a third.
  Node& apart = Screen(
      R"(<Repeat count="5"><Image sprite="card_face" at="0 {i * 220 - 440}"><Label text="7"/></Image></Repeat>
                          <Image at="2000 0" size="100 100"/>)");
  EXPECT_EQ(BatchCount(), 2u);
  apart.SetActive(false);
  // Here both cards share one place. Merging the faces would put the second one under the first
  // label, so the order face, label, face, label has to stay: four batches.
  Screen(R"(<Repeat count="2"><Image sprite="card_face"><Label text="7"/></Image></Repeat>)");
  EXPECT_EQ(BatchCount(), 4u);
}

TEST_F(RenderTest, ABatchDrawnUprightAtOneLevelOfItsTextureIsSampledFromThatLevelAlone) {
  auto texture = std::make_shared<Texture>();
  // With a side of 1024, a quad of n texels has coordinates running from 0 to n / 1024.
  texture->width = texture->height = 1024;
  // A quad 100 pixels wide that spans that many texels of the texture, turned by that many degrees.
  const auto quad = [&](float texels, float degrees = 0) {
    const float cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Quad made;
    for (int i = 0; i < 4; ++i) {
      const Vec2 at = corners[i] * 100.0f;
      made[i] = {.position = Vec2(200 + cos * at.x - sin * at.y, 200 + sin * at.x + cos * at.y),
                 .coordinates = corners[i] * texels / 1024.0f};
    }
    return made;
  };
  // The number of texels across 100 pixels at which level 0 gives way to level 1: 2^1.05 * 100,
  // about 207. A quad of 300 is clear of it, while 0.999 and 1.001 times the value fall just to
  // either side and must give -1, meaning no single level.
  const float halving = std::exp2(0.5f + 0.55f) * 100;
  const struct {
    std::vector<Quad> quads;
    int level;
  } cases[] = {
      {{quad(100)}, 0},
      {{quad(60), quad(150)}, 0},
      {{quad(300)}, 1},
      {{quad(300, 90), quad(300, 180)}, 1},
      // Turned, a driver may reckon its level otherwise, but not so far otherwise as to take another.
      {{quad(100, 30)}, 0},
      {{quad(1000, 45)}, Texture::kSmallerLevels},
      {{quad(1000)}, Texture::kSmallerLevels},
      // Near where the level changes, or at two levels: what the driver picks.
      {{quad(halving * 0.999f)}, -1},
      {{quad(halving * 1.001f)}, -1},
      {{quad(halving * 0.9f, 45)}, -1},
      {{quad(100), quad(300)}, -1},
  };
  for (const auto& [quads, level] : cases) {
    DrawList::Batch batch{.texture = texture, .quads = quads};
    // Corner 2 is (1, 1), so its x coordinate times 1024 gives back the texels of the first quad,
    // which tells the failing case apart.
    EXPECT_EQ(OneLevel(batch), level) << quads.size() << " " << quads[0][2].coordinates.x * 1024;
  }
}

TEST_F(RenderTest, BlendsClipsAndFills) {
  Screen(R"(<Image stretch="both" color="#00F"/>
            <Image at="-200 400" size="100 100" color="#F00" additive="true"/>
            <Group alpha="0.5"><Image at="0 400" size="100 100" color="#F00"/></Group>
            <Clip at="200 400" size="50 50"><Image size="100 100" color="#F00"/></Clip>
            <Image size="100 100" color="#F00" fill="radial" fillAmount="0.75"/>
            <Image at="200 0" size="100 100" color="#F00" fill="vertical" fillAmount="0.3" fillReversed="true"/>
            <Image at="0 -400" sprite="button_green" grey="true"/>)");
  const Bitmap frame = session.Capture();
  // Red added to the blue backdrop keeps both channels full, whereas the half transparent group
  // below mixes them to about 128 each.
  EXPECT_EQ(At(frame, -200, 400), (Pixel{255, 0, 255, 255}));
  EXPECT_NEAR(At(frame, 0, 400).r, 128, 1);
  EXPECT_NEAR(At(frame, 0, 400).b, 128, 1);
  const struct {
    int x, y;
    // The clip at y = 400 is 50 high and ends at 425, so 420 is red and 430 blue. Three quarters
    // of a radial fill leave the upper left quarter empty. The reversed vertical fill covers the
    // top 30 of 100 units, from y = 20 to 50, so 25 is red and 15 blue.
    Pixel expected;
  } cases[] = {{200, 420, kRed}, {200, 430, kBlue}, {40, 40, kRed},  {40, -40, kRed},
               {-40, -40, kRed}, {-40, 40, kBlue},  {200, 25, kRed}, {200, 15, kBlue}};
  for (const auto& [x, y, expected] : cases) EXPECT_EQ(At(frame, x, y), expected) << x << ' ' << y;
  const Pixel grey = At(frame, 0, -400);
  // Equal channels alone would also pass for black, hence the lower bound on brightness.
  EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b && grey.r > 80);
}

TEST_F(RenderTest, PicturesLoadedAheadAreDrawnFromWhatWasLoadedAndThenLetGo) {
  Screen(R"(<Image sprite="button_green"/><Image at="0 -400" sprite="title_felt"/>)");
  BuildDrawList(list);
  LoadAhead(list);
  int loads = 0;
  std::vector<Texture::Patch*> patches;
  for (const DrawList::Batch& batch : list.Batches()) {
    for (Texture::Patch& patch : batch.texture->patches) {
      EXPECT_TRUE(patch.loaded);
      // The loaders are wrapped after LoadAhead, so the counter sees just the loads that drawing
      // itself would cause. The wrapper still returns the real picture.
      patch.load = [&loads, load = patch.load] { return ++loads, load(); };
      patches.push_back(&patch);
    }
  }
  ASSERT_EQ(patches.size(), 2u);
  // The capture must use the pixels already in memory, so the count stays at zero, and then drop
  // them, so the loaded flags are cleared. The colour check shows that the button's pixels really
  // reached the frame.
  const Pixel button = At(session.Capture(), 0, 0);
  EXPECT_EQ(loads, 0);
  EXPECT_TRUE(button.g > button.r && button.g > button.b) << int(button.r) << ' ' << int(button.g);
  for (const Texture::Patch* patch : patches) EXPECT_FALSE(patch->loaded);
}

TEST_F(RenderTest, PicturesLoadedAheadAreUnpackedOnceThoughTheirTextureIsDrawnInTurns) {
  // The backdrop has a texture of its own.
  Screen(
      R"(<Image sprite="button_green"/><Image size="60 60" sprite="bg_home"/><Image sprite="title_felt"/>)");
  BuildDrawList(list);
  // The three images overlap at the centre, and the backdrop's texture comes between the two
  // others. The button and the felt share a texture but cannot share a batch, which makes three
  // batches over two textures.
  ASSERT_EQ(list.Batches().size(), 3u);
  std::atomic<int> loads = 0;
  std::set<Texture*> textures;
  for (const DrawList::Batch& batch : list.Batches()) {
    // A texture met again in a later batch is skipped. Wrapping its loaders twice would count each
    // of its loads double.
    if (!textures.insert(batch.texture.get()).second) continue;
    for (Texture::Patch& patch : batch.texture->patches)
      patch.load = [&loads, load = patch.load] { return ++loads, load(); };
  }
  ASSERT_EQ(textures.size(), 2u);
  LoadAhead(list);
  EXPECT_EQ(loads, 3);
}

TEST_F(RenderTest, SlicedImagesKeepTheirCorners) {
  Screen(R"(<Image stretch="both" color="#00F"/>
            <Image sprite="button_green" pivot="bottom-left" at="-300 200"/>
            <Image sprite="button_green" pivot="bottom-left" at="-300 0" size="600 150"/>)");
  const Bitmap frame = session.Capture();
  // Walks 40 pixels diagonally inwards from the bottom left corner of both buttons. Had the corner
  // been stretched along with the 600 by 150 size, the greens would drift apart.
  for (int i = 0; i < 40; ++i) EXPECT_NEAR(At(frame, -300 + i, 200 + i).g, At(frame, -300 + i, i).g, 3) << i;
}

TEST_F(RenderTest, LabelsWrapThenShrinkThenSayTheyDoNotFit) {
  auto& label = Screen(R"(<Label fontSize="30" size="200 80"/>)").Child(0).Need<Label>();
  label.SetText("Two lines are room enough");
  EXPECT_EQ(label.ShownFontSize(), 30);
  // A text area taller than 60 at a font size of 30 shows that the text took a second line instead
  // of shrinking.
  EXPECT_GT(label.TextArea().Size().y, 60);

  label.SetText("Unaussprechlichkeiten");
  EXPECT_TRUE(label.Fits());
  EXPECT_LT(label.ShownFontSize(), 30);
  // A single word has nowhere to wrap, so it shrinks just until it fills the width of 200.
  EXPECT_NEAR(label.TextArea().Size().x, 200, 1);

  label.SetText(std::string(80, 'W'));
  EXPECT_FALSE(label.Fits());
}

TEST_F(RenderTest, FittedLabelsSizeTheirNodeAtOnce) {
  auto& label =
      Screen(R"(<Label text="1" fitWidth="true" maxWidth="200" size="0 40"/>)").Child(0).Need<Label>();
  const float oneDigit = label.GetNode().Size().x;
  label.SetText(111);
  // The size is read right after SetText, with no frame in between, so the label itself must
  // resize its node. Three equal digits take three times the width of one, and the longer text
  // stops at maxWidth.
  EXPECT_NEAR(label.GetNode().Size().x, 3 * oneDigit, 1);
  label.SetText("1111111111111111");
  EXPECT_NEAR(label.GetNode().Size().x, 200, 1);
}

TEST_F(RenderTest, EveryScriptHasItsGlyphs) {
  auto& label = Screen("<Label/>").Child(0).Need<Label>();
  for (const char* text : {"مستوى", "स्तर", "Уровень", "Επίπεδο", "レベル完了", "關卡", "레벨", "őűțşİłß"}) {
    label.SetText(text);
    EXPECT_EQ(label.MissingGlyphs(), 0) << text;
  }
  // This code point is in a private use area, so no glyph is expected for it. It proves that the
  // zeros above come from a count that does work.
  label.SetText("a\U0010FFFD");
  EXPECT_EQ(label.MissingGlyphs(), 1);
  // The byte FF never occurs in valid UTF-8. The label must still be drawn, as one batch, and not
  // fail.
  label.SetText("broken \xFF");
  EXPECT_EQ(BatchCount(), 1u);
}

const TextBlock& Laid(std::string_view text, std::string_view language, float widthInLetters) {
  constexpr float kSize = 30;
  // Holds the latest block so that a reference can be returned. The next call replaces it, so a
  // result must not be used after another call.
  static std::shared_ptr<const TextBlock> kept;
  kept = TextBlock::For({.text = std::string(text),
                         .family = "M PLUS 2",
                         .language = std::string(language),
                         .weight = 800,
                         .fontSize = kSize,
                         .minFontSize = 12,
                         .width = widthInLetters * kSize,
                         .height = 5 * kSize,
                         .lineSpacing = 1.2f});
  return *kept;
}

TEST_F(RenderTest, JapaneseAndKoreanLinesBreakBetweenWordsOnly) {
  struct Case {
    std::string_view text;
    std::string_view word;
    const char* language;
    float width;
  };
  const Case cases[] = {{"5回見るとワイルドカードがもらえます！", "ワイルドカード", "ja", 8.5f},
                        {"次のごほうびは明日受け取れます", "ごほうび", "ja", 4.5f},
                        {"ライフの上限がずっと+1！", "ずっと", "ja", 9},
                        {"広告を見てゲット", "ゲット", "ja", 7},
                        {"最後のゴールドカードの前に青いカードを集めよう！", "ゴールドカード", "ja", 5.5f},
                        {"ジョーカーにはどのカードでも出せます。", "出せます。", "ja", 6},
                        {"마지막 골드 카드 전에 파란 카드를 모으세요!", "카드", "ko", 6.5f}};
  for (const Case& each : cases) {
    const TextBlock& block = Laid(each.text, each.language, each.width);
    EXPECT_GT(block.lineCount, 1) << each.text;
    const auto word = static_cast<int>(each.text.find(each.word));
    for (const int start : block.lineStarts) {
      // Positions are byte offsets. In the gold card line the word starts at byte 9 and has seven
      // letters of three bytes, so a line may start at 9 or 30 but not from 10 to 29.
      EXPECT_FALSE(start > word && start < word + std::ssize(each.word)) << each.text << " breaks in a word";
    }
  }
}

TEST_F(RenderTest, AJapaneseWordShrinksBeforeItBreaksAndBreaksOnlyWhenItCannotShrinkEnough) {
  // Six letters in the width of four fit on one line at a size of about 20, above the minimum of
  // 12. The twenty letters below would need about 6, so they have to break.
  const TextBlock& loading = Laid("読み込み中…", "ja", 4);
  EXPECT_EQ(loading.lineCount, 1);
  EXPECT_LT(loading.fontSize, 30);
  EXPECT_TRUE(loading.fits);

  const TextBlock& endless = Laid("あいうえおかきくけこさしすせそたちつてと", "ja", 4);
  EXPECT_GT(endless.lineCount, 1);
  EXPECT_TRUE(endless.fits);
}

TEST_F(RenderTest, KanaAndIdeographsTakeTheWeightOfTheirLabelAsItsDigitsDo) {
  // The ink of each letter of "20コイン獲得" at a weight, as a share of the square of its size.
  const auto inkAt = [](int weight) {
    const auto block = TextBlock::For(
        {.text = "20コイン獲得", .family = "M PLUS 2", .language = "ja", .weight = weight, .fontSize = 60});
    std::vector<float> ink;
    for (const TextBlock::Glyph& glyph : block->glyphs) {
      const auto mask = GlyphMask::For(glyph, 60, 0, 0);
      // Cover runs from 0 to 255, so this gives the inked area in pixels divided by 60 * 60. Both
      // weights use the same size, which makes their shares directly comparable.
      ink.push_back(std::accumulate(mask->cover.begin(), mask->cover.end(), 0.0f) / 255 / (60 * 60));
    }
    return ink;
  };
  const std::vector<float> heavy = inkAt(800), medium = inkAt(500);
  ASSERT_EQ(heavy.size(), 7u);
  for (size_t i = 0; i < heavy.size(); ++i) EXPECT_GT(heavy[i], 1.15f * medium[i]) << i;
}

TEST_F(RenderTest, ARowWithWordsThatReadFromTheRightRunsFromTheRight) {
  Node& row = Screen(R"(<Row gap="10"><Image name="icon" size="40 40"/>
                          <Label name="words" fitWidth="true" size="0 40"/><Label name="count" text="+1" fitWidth="true" size="0 40"/></Row>)")
                  .Child(0);
  const auto order = [&](std::string_view words) {
    row.Child(1).Need<Label>().SetText(words);
    // Arranged by hand because the positions are read at once. Sorting by x then gives the order
    // from left to right, whatever the order of the children.
    row.Need<Row>().Arrange();
    std::vector<std::pair<float, std::string>> places;
    for (Node* item : row.Children()) places.emplace_back(item->LocalPosition().x, item->Name());
    std::ranges::sort(places);
    std::string names;
    for (const auto& [x, name] : places) names += name + " ";
    return names;
  };
  EXPECT_EQ(order("Complete"), "icon words count ");
  EXPECT_EQ(order("مكتمل"), "count words icon ");
  // Digits have no direction of their own, so the row keeps running from the left.
  EXPECT_EQ(order("25"), "icon words count ");
}

TEST_F(RenderTest, UnchangedTextIsNotLaidOutAgainAndOutlivesItsPage) {
  Node& screen =
      Screen(R"(<Label text="Steady" outline="#000" at="0 300"/><Label fontSize="150" at="0 -300"/>)");
  const Bitmap before = session.Capture();
  auto& counter = screen.Child(1).Need<Label>();
  // Read after the first capture, so the initial layout of "Steady" is not counted. From here each
  // new number costs one layout and setting the same text again costs none.
  const int layouts = TextBlock::LayoutCount();
  constexpr int kChanges = 600;
  for (int i = 0; i < kChanges; ++i) {
    counter.SetText(7'000'000 + i);
    screen.Child(0).Need<Label>().SetText("Steady");
    BuildDrawList(list);
  }
  EXPECT_EQ(TextBlock::LayoutCount() - layouts, kChanges);
  counter.SetActive(false);
  // The counter was empty in the first capture and is inactive now, so the frames can match only
  // if "Steady" still has its picture intact after 600 large numbers were painted.
  EXPECT_TRUE(session.Capture().pixels == before.pixels);
}

TEST_F(RenderTest, AnOlderPageOfTextsIsLetGoOfOnlyOnceNoDrawnTextHasUsedItForASecond) {
  const auto laid = [](std::string text, float size) {
    return TextBlock::For({.text = std::move(text),
                           .family = "M PLUS 2",
                           .language = "en",
                           .weight = 800,
                           .fontSize = size,
                           .width = 20 * size,
                           .height = 2 * size});
  };
  const TextPaint paint;
  const auto kept = laid("Kept", 30);
  const TextPicture picture = TextPicture::For(*kept, paint);
  // A weak pointer, so that the test can watch the page go without keeping it alive.
  const std::weak_ptr<Texture> older = picture.page;
  std::vector<std::shared_ptr<const TextBlock>> counts;
  // Paints one large number after another until one lands on a different page, which makes the
  // first page the older one.
  for (int count = 7'000'000;
       TextPicture::For(*counts.emplace_back(laid(std::to_string(count), 150)), paint).page.lock() ==
       older.lock();) {
    ++count;
  }
  Screen("");
  const auto listed = [&](bool withOlder) {
    // Rebuilding also drops the batches of the previous call, which share ownership of their
    // textures. Without that the list itself would keep the older page alive.
    BuildDrawList(list);
    if (withOlder) {
      list.BeginItem(this, false);
      list.Add(*older.lock(), {Vec2(0), Vec2(50)}, picture.coordinates, kRed);
      EXPECT_TRUE(
          std::ranges::any_of(list.Batches(), [&](const auto& b) { return b.texture == older.lock(); }));
    }
    TextPicture::LetGoOfUnused(list);
  };
  listed(false);
  EXPECT_FALSE(older.expired()) << "just made";
  // The page is used at 0.9 seconds. At 1.8 it is older than a second but was used 0.9 ago, so it
  // stays; at 2.0 that use is 1.1 seconds old and the page goes.
  session.Wait(0.9f);
  listed(true);
  session.Wait(0.9f);
  listed(false);
  EXPECT_FALSE(older.expired()) << "drawn less than a second ago";
  session.Wait(0.2f);
  listed(false);
  EXPECT_TRUE(older.expired());
  EXPECT_NE(TextPicture::For(*kept, paint).page.lock(), nullptr) << "painted again when wanted";
}

TEST_F(RenderTest, BakedArtHasUniqueNamesAndPartsKeepTheirPlace) {
  EXPECT_THAT(ArtCatalogue::Current().Clashes(), testing::IsEmpty());
  EXPECT_THROW(Sprite::Named("no_such_sprite"), Error);
  const Sprite hat = Sprite::Named("mascot.hat");
  // A part has the full size of the whole picture, so both can be drawn at the same place and line
  // up. The ink bounds tell where in that area the hat is: in the upper half, with its pivot
  // inside.
  EXPECT_EQ(hat.Size(), Sprite::Named("mascot").Size());
  EXPECT_GT(hat.Data().ink.min.y, hat.Size().y / 2);
  EXPECT_TRUE(hat.Data().ink.Contains(hat.Pivot() * hat.Size()));
}

TEST_F(RenderTest, PicturesFromOutsideAreBounded) {
  const std::string path = App::Current().GetServices().dataDir + "/picture.png";
  const auto png = [&](int width, int height) {
    Bitmap(width, height, {255, 0, 0, 128}).SavePng(path);
    return ReadFile(path);
  };
  const Sprite sprite = Sprite::FromBytes(png(30, 20));
  EXPECT_EQ(sprite.Size(), Vec2(30, 20));
  // The colours come back multiplied by their alpha: red 255 at alpha 128 becomes 128.
  EXPECT_EQ(sprite.Data().load().At(0, 0), (Pixel{128, 0, 0, 128}));

  // The length is given because the literal contains zero bytes, at the first of which the string
  // would otherwise end.
  const std::string hugeJpeg("\xFF\xD8\xFF\xE0\0\2\xFF\xC0\0\x11\x08\xFF\xFF\xFF\xFF", 15);
  // A height of 2049 is one over the limit though the width is just 1, so each side counts by
  // itself. Cutting a valid file to 40 bytes leaves a recognisable start and must be reported as
  // damage, not as a wrong format.
  const std::pair<std::string, const char*> cases[] = {{png(1, 2049), "2048 pixels"},
                                                       {hugeJpeg, "2048 pixels"},
                                                       {png(30, 20).substr(0, 40), "damaged"},
                                                       {"<svg/>", "not a PNG"},
                                                       {"", "not a PNG"}};
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Sprite::FromBytes(bad.first); }, testing::ThrowsMessage<Error>(HasSubstr(bad.second)));
  }
}

}  // namespace
}  // namespace torvane
