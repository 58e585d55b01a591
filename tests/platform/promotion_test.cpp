/*
 * Serves lists of promoted games from a local test server and checks what the game loads, stores,
 * shows and opens. The fixture builds the lists and their pictures, launches the game and lets
 * time pass while the stages load one after another. Taps are judged by the calls that reach the
 * platform, which OpenedBy clears beforehand. Later launches show what comes from the stored
 * copies, and which promotion is chosen when several or none are loaded.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/render/picture_file.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "platform/promotion/ad_manager.h"
#include "platform/promotion/big_ad.h"
#include "platform/promotion/bottom_ads.h"
#include "support/content_server_test.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kIconPage = "/ad/get_games.php";
constexpr const char* kBigPage = "/newgame/bigad.php";
constexpr const char* kBannerPage = "/left_ad/left_ad.php";
constexpr const char* kMorePage = "/ad/new_more/new_more.php";

// The id goes in as it is, without escaping, which the test of odd replies makes use of.
std::string Link(std::string_view id) {
  return fmt::format("market://details?id={}", id);
}

class PromotionTest : public ContentServerTest {
 protected:
  PromotionTest() {
    // The first launch, which only creates the save, runs without a server, so it asks the test
    // server for nothing. The address is put back for the launches of the tests.
    const std::string server = std::exchange(session.options.server, "none");
    Play("launch\nquit\nset open_level_count int 5");
    session.options.server = server;
  }

  std::string Png(int width, int height) {
    // SavePng needs a path, so the picture takes a detour through a file, which is removed to
    // leave the data folder as it was.
    const std::string file = session.options.dataDir + "/drawn";
    Bitmap(width, height, {200, 120, 40, 255}).SavePng(file);
    const std::string bytes = ReadFile(file);
    std::remove(file.c_str());
    return bytes;
  }

  std::string Host(const std::string& name, const std::string& body) {
    Serve("/" + name, body);
    // The name is added without a slash, so the server option has to end in one.
    return session.options.server + name;
  }

  /// `count` games, called `kind` and a letter.
  std::string List(const std::string& kind, int count, bool pictureFirst = false) {
    // Fields are separated by '*'. List("big", 1) gives the link with id biga, then the address of
    // biga_b.jpg, while pictureFirst swaps the two.
    std::string list;
    for (char letter = 'a'; letter < 'a' + count; ++letter) {
      // The first picture has a name in .jpg although its bytes are a PNG, so the name alone does
      // not tell the format.
      const std::string picture = Host(kind + letter + (letter == 'a' ? "_b.jpg" : ".png"), Png(8, 8));
      list += pictureFirst ? picture + "*" + Link(kind + letter) + "*"
                           : Link(kind + letter) + "*" + picture + "*";
    }
    return list;
  }

  void ServeAllLists() {
    Serve(kIconPage, List("icon", 2));
    // The first entry carries the id plain.cards.torvane; the tests expect the big picture to open
    // biga, the entry after it.
    Serve(kBigPage, Link("plain.cards.torvane") + "*" + Host("own.png", Png(8, 8)) + "*" + List("big", 3));
    Serve(kBannerPage, List("banner", 7));
    Serve(kMorePage, List("more", 6, true));
  }

  void Run(float seconds) {
    // Goes in tenths of a second with a Settle before each, because a stage asks for its list only
    // after the one before it has had its turn.
    for (float t = 0; t < seconds; t += 0.1f) {
      Settle();
      session.Wait(0.1f);
    }
  }

  std::string OpenedBy(std::string_view taps) {
    // Drops earlier calls, so the returned text shows just what these taps caused.
    session.platform.calls.clear();
    Play(taps);
    return Play("print platform");
  }
};

TEST_F(PromotionTest, TheSettingsPanelNamesItsMoreGamesButton) {
  ServeAllLists();
  Launch();
  Run(30);
  Play("home\nopen UISetting\nwait 1\nsees buttons OnButtonTaped\nsees texts \"More games\"");
}

TEST_F(PromotionTest, StagesRunInOrderAndTheNextLaunchNeedsNoServer) {
  ServeAllLists();
  Launch();
  Run(30);
  auto lists = TakeRequests();
  // Keeps the requests that name a language and are not for the configuration, which leaves the
  // four lists in the order in which they were asked for.
  std::erase_if(lists,
                [](const std::string& r) { return r.find("lang=") == r.npos || r.find("config") != r.npos; });
  EXPECT_THAT(lists,
              ElementsAre("/ad/get_games.php?id=0&lang=zh", "/newgame/bigad.php?id=0&lang=zh",
                          "/left_ad/left_ad.php?id=143&lang=en", "/ad/new_more/new_more.php?lang=en&id=31"));
  // From here on, whatever the game shows must come from what the first launch stored.
  StopServer();
  Launch();
  Run(30);
  EXPECT_EQ(AdManager::Instance().adLoadedMarketURL.size(), 8);
  // Seven banners were served, but the game keeps five.
  EXPECT_EQ(AdManager::Instance().leftAdUrl.size(), 5);
  EXPECT_TRUE(BigAd::Instance().hasBigAdLoaded);
  EXPECT_EQ(*AdManager::moreGameCount, 5);
  // A JPEG starts with FF D8. The server sent a PNG, so the picture was converted before it was
  // stored.
  EXPECT_TRUE(ReadFile(session.options.dataDir + "/pictures/moremorea.jpg").starts_with("\xFF\xD8"));

  // The count of 5 picks the fifth game, moree, and the tap lowers it to 4.
  EXPECT_THAT(OpenedBy("open UIMoreGames\nwait 1\ntap OnButtonMoreGamesTaped"), HasSubstr("id=moree"));
  EXPECT_EQ(*AdManager::moreGameCount, 4);
  EXPECT_THAT(OpenedBy("tap ButtonClose\nwait 1\nopen UISetting\nwait 1\ntap leftAd"),
              HasSubstr("id=bannera"));
  // The turn moves on with the first tap, but the picture on screen does not.
  EXPECT_THAT(OpenedBy("tap OnButtonExitTaped\nwait 1\ntap OnButtonDownloadTaped"), HasSubstr("id=biga"));
  // Still biga, since the link must match the picture on screen. The two taps are counted under
  // the link itself as a saved key, which the next line reads as 2.
  EXPECT_THAT(OpenedBy("tap OnButtonDownloadTaped"), HasSubstr("id=biga"));
  Play("expect market://details?id=biga 2\ntap buttonExit");
  EXPECT_TRUE(App::Current().QuitRequested());
}

TEST_F(PromotionTest, RequestsGetTheBestPromotionThatIsLoaded) {
  Play("set HaveBoughtGold int 1");
  Launch();
  // No list has been served yet, so the request must open nothing.
  Play("home\nnotify NotifyShowOurBigAd");
  EXPECT_EQ(Play("print panels"), "[]");

  const auto tapCounter = [&] { return OpenedBy("open UIMap\nwait 3\ndismiss\ntap ButtonMoreGames"); };
  // With no promotion loaded, the button falls back to a plain call to the platform.
  EXPECT_THAT(tapCounter(), HasSubstr(R"(["saveParam",7])"));

  Serve(kMorePage, List("more", 5, true));
  Launch();
  Run(5);
  tapCounter();
  Play("sees panels MoreGame\nkey back");
  Play("notify NotifyShowOurBigAd\nsees panels MoreGame");

  // Both lists are served now, and the big picture must win over the panel of more games.
  Serve(kBigPage, List("big", 3));
  Launch();
  Run(5);
  Play("notify NotifyShowOurBigAd\nwait 1\nsees panels UIBigAd\nlacks buttons buttonExit");
  Play("key back\nlacks panels UIBigAd");
}

TEST_F(PromotionTest, TheStartPictureComesFromTheCacheOfAnEarlierLaunch) {
  Serve(kBigPage, List("big", 3));
  Launch();
  Run(5);
  // The first launch stored the picture, so this one can show it within its first second.
  Launch();
  Run(1);
  EXPECT_THAT(OpenedBy("tap OnButtonAdTaped"), HasSubstr("id=biga"));
  Play("lacks buttons OnButtonPlayGameTaped");
}

// The bar stands on the home's tab bar where nothing else is, which only a tall window leaves it, and a
// panel's dim lies over it as over the rest of the home.
TEST_F(PromotionTest, TheBottomBarCoversNoControlAndLiesUnderThePanelsDim) {
  Launch();
  // Judges the bar by where it lies and not by a flag: it counts as shown if it overlaps the area
  // named Bar, after a second to move there.
  const auto barShows = [&] {
    BottomAds::Instance().Show();
    Play("wait 1");
    const Node& bar = BottomAds::Instance().GetNode();
    return Scene::Current().Find("Bar").WorldBounds().Overlaps(bar.WorldBounds());
  };
  // A button under another panel is missing from the printed list, so this tells whether a tap
  // would reach the icon.
  const auto reachable = [&] { return Play("print buttons").find("PromotionIcon0") != std::string::npos; };
  Play("home");
  EXPECT_FALSE(barShows()) << "the Play button and the chests stand there";
  Play("open Help");
  EXPECT_FALSE(barShows());

  Play("key back\nresize 720 1600\nwait 1");
  ASSERT_TRUE(barShows());
  EXPECT_TRUE(reachable());
  const Rect tabs = Scene::Current().Find("BottomBar").WorldBounds();
  // The bar must start at the upper edge of the tabs or at most half a unit above it, so it
  // neither covers them nor floats.
  EXPECT_GE(BottomAds::Instance().GetNode().WorldBounds().min.y, tabs.max.y);
  EXPECT_LE(BottomAds::Instance().GetNode().WorldBounds().min.y, tabs.max.y + 0.5f)
      << "it stands on the tab bar";
  Play("open Help");
  // Under the panel the bar keeps its place; it just cannot be tapped.
  EXPECT_TRUE(barShows());
  EXPECT_FALSE(reachable()) << "the panel's dim lies over it";
  Play("key back\ndeal 5");
  EXPECT_FALSE(barShows());
}

TEST_F(PromotionTest, AnIconOpensItsOwnGameWhileTheListGrows) {
  ServeAllLists();
  Launch();
  // The bar needs the tall window to appear at all.
  Play("resize 720 1600\nhome");
  BottomAds::Instance().Show();
  Run(2);
  const Sprite shown = Scene::Current().Find("PromotionIcon0").Child(0).Need<Image>().GetSprite();
  // Sprites and links share their index, so the position of the shown sprite gives the link to
  // expect. If the sprite were not found, at() would throw.
  const size_t index = std::ranges::find(AdManager::Instance().listAppIconSprite, shown) -
                       AdManager::Instance().listAppIconSprite.begin();
  const std::string link = AdManager::Instance().adLoadedMarketURL.at(index).Text();
  // More icons arrive in this time, and the icon on screen must still open the game noted before.
  Run(10);
  EXPECT_THAT(OpenedBy("tap PromotionIcon0"), HasSubstr(link));
}

TEST_F(PromotionTest, HostileRepliesTouchNothingButTheCaches) {
  const std::string png = Png(64, 64);
  const std::string jpeg = ConvertPicture(png, PictureFormat::Jpeg, 64);
  const std::string good = Host("good.png", png);
  WriteFile(session.options.dataDir + "/local.png", png);
  // Each row but the last two has one thing that rules it out: a link that does not begin as a
  // market link, an empty id, an address off the server, or a picture that is broken, too wide or
  // too large. The cut pictures keep a valid start, so checking the first bytes would not be
  // enough. The last two have strange ids, yet a proper link and picture, so they are shown.
  const struct {
    std::string link, picture;
    bool shown = false;
  } cases[] = {
      {"Gold", good},
      {"https://example.invalid/?market://details?id=x", good},
      {Link(""), good},
      {Link("a"), "file://" + session.options.dataDir + "/local.png"},
      {Link("b"), "/good.png"},
      {Link("c"), Host("page.png", "<html>")},
      {Link("d"), Host("cut.png", png.substr(0, png.size() / 2))},
      {Link("e"), Host("cut.jpg", jpeg.substr(0, jpeg.size() - 20))},
      {Link("f"), Host("wide.png", Png(5000, 1))},
      {Link("g"), Host("huge.png", png + std::string(5 << 20, 'x'))},
      {Link("/../../save.db"), good, true},
      {Link(std::string(600, '/')), good, true},
  };
  std::string list;
  size_t shownCount = 0;
  for (const auto& [link, picture, shown] : cases) {
    list += link + "*" + picture + "*";
    shownCount += shown;
  }
  Serve(kBannerPage, list);
  // A list of nothing but separators holds no game, so nothing may be saved for it.
  Serve(kMorePage, std::string(100'000, '*'));
  Launch();
  // Taps are counted under the link as a saved key, so a link of "Gold" that got through would
  // change the coins.
  const int coins = Settings().GetInt("Gold");
  Run(6);
  ASSERT_EQ(AdManager::Instance().leftAdUrl.size(), shownCount);
  Play("open UISetting\nwait 1\ntap leftAd");
  EXPECT_EQ(Settings().GetInt("Gold"), coins);
  EXPECT_FALSE(Settings().HasKey("more_ad_string"));
  // One stored picture for each shown entry also proves that slashes in an id do not lead out of
  // the folder.
  EXPECT_EQ(ListFiles(session.options.dataDir + "/pictures", "").size(), shownCount);
  EXPECT_EQ(ListFiles(session.options.dataDir, "Pause.png").size(), shownCount);

  Play("open MoreGame\nwait 1\nlacks buttons OnButtonMoreGamesTaped");
}

}  // namespace
}  // namespace torvane
