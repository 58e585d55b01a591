/*
 * Fills the game's promotion places with pictures and store links, first from built-in games and
 * then from fetched lists. CheckLoadAd starts the loads in a fixed order as levels open; LoadList
 * gets a list's text and hands it to the reader for its kind, which loads the pictures with pauses
 * between them. Pictures and links are held in parallel vectors, so an insertion or swap in one
 * must be repeated at the same index in the other.
 */
#include "platform/promotion/ad_manager.h"

#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "levels/level_data_manager.h"
#include "platform/promotion/big_ad.h"

namespace torvane {
namespace {

constexpr PromotionSource kIcons{"/ad/get_games.php?id=0&lang=zh", "icon_ad_string_content", "icon_ad",
                                 ".png"};
constexpr PromotionSource kBanners{"/left_ad/left_ad.php?id=143&lang=en", "left_ad_string_content", "left",
                                   "Pause.png"};
constexpr PromotionSource kMoreGames{"/ad/new_more/new_more.php?lang=en&id=31", "more_ad_string", "more",
                                     ".jpg", PictureFormat::Jpeg};

constexpr int kMostIconLoads = 7;
constexpr float kIconPause = 10.9f;
constexpr size_t kMostBanners = 5;
constexpr size_t kMostMoreGamesRead = 8;
// One of the shown places belongs to the big picture.
constexpr size_t kSmallMoreGames = AdManager::kMoreGamesShown - 1;
constexpr float kPicturePause = 0.3f;

constexpr struct {
  const char* name;
  const char* picture;
} kBuiltInGames[] = {{"orchard", "30"},   {"beehive", "31"},    {"duckpond", "61"},
                     {"windmill", "134"}, {"mushrooms", "143"}, {"lanterns", "155"}};

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

}  // namespace

void AdManager::Create() {
  if (!TryInstance()) Scene::Current().Root().AddChild("AdManager").Add<AdManager>();
}

void AdManager::OnStart() {
  // Comes first so that icons are there before any download, and so that ParseNetContent already
  // knows these links.
  AddBuildInAds();
  CheckLoadAd();
  LevelDataManager::Instance().actionOpenLevelChanged.Listen(this, &AdManager::CheckLoadAd);
}

void AdManager::AddBuildInAds() {
  for (const auto& [name, picture] : kBuiltInGames) {
    adLoadedMarketURL.push_back(
        *StoreLink::Parse(std::string("market://details?id=example.torvane.") + name));
    listAppIconSprite.push_back(Sprite::Named(picture));
  }
  isIconAdReady = true;
  actionIconAdReady->Raise();
}

void AdManager::CheckLoadAd() {
  const auto begins = [levels = LevelDataManager::Instance().OpenLevelsCount()](bool& hadLoad,
                                                                                int afterLevel) {
    // The level is tested first, so the flag is set only by the call that starts the load. After
    // that the exchange answers true and the load is not started again.
    return levels > afterLevel && !std::exchange(hadLoad, true);
  };
  // One call starts at most one load. With four open levels, three calls start the icons, BigAd
  // and the banners; a fourth starts nothing, as the last list needs five.
  if (begins(hadLoadIcon, 0)) {
    StartRoutine(LoadList(kIcons, &AdManager::LoadIconAdSprite));
  } else if (begins(hadLoadBig, 2)) {
    StartRoutine(BigAd::Instance().LoadItems());
  } else if (begins(hadLoadLeft, 3)) {
    StartRoutine(LoadList(kBanners, &AdManager::ParseLeftNextContent));
  } else if (begins(hadLoadMore, 4)) {
    StartRoutine(LoadList(kMoreGames, &AdManager::LoadMoreGamesContent));
  }
}

Routine AdManager::LoadList(const PromotionSource& source, ListReader read) {
  // A cached list is shown at once, and the fresh one at the next launch.
  const bool cached = !source.CachedList().empty();
  if (!cached) co_await source.FetchList();
  // Read before the refresh below, so the reader works on the list as it was cached. Without a
  // cache this is the list just fetched, or an empty one if that brought nothing.
  StartRoutine((this->*read)(source.CachedList()));
  if (cached) co_await source.FetchList();
}

std::vector<PromotionEntry> AdManager::ParseNetContent(std::string_view content) const {
  std::vector<PromotionEntry> entries = PromotionSource::Unordered(content);
  std::erase_if(entries, [this](const PromotionEntry& entry) {
    // Drops entries without a link and those already on show, such as a built-in game.
    return !entry.link || std::ranges::count(adLoadedMarketURL, *entry.link) > 0;
  });
  return entries;
}

Routine AdManager::LoadIconAdSprite(std::string list) {
  const std::vector<PromotionEntry> entries = ParseNetContent(list);
  int attempts = 0;
  // Runs from the back because each picture is inserted at the front: A, B, C are loaded as C, B,
  // A and stand as A, B, C ahead of the built-in games. In a long list it is the entries at the
  // end that get loaded.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (Contains(entry->pictureAddress, projId)) continue;
    Sprite picture;
    co_await kIcons.LoadPicture(*entry, picture);
    if (picture) {
      adLoadedMarketURL.insert(adLoadedMarketURL.begin(), *entry->link);
      listAppIconSprite.insert(listAppIconSprite.begin(), picture);
    }
    // A picture that failed to load counts as well, while an entry skipped above costs neither an
    // attempt nor a pause.
    if (++attempts == kMostIconLoads) break;
    co_await Seconds(kIconPause);
  }
  IconAdSort();
  actionIconAdReady->Raise();
  CheckLoadAd();
}

void AdManager::IconAdSort() {
  for (size_t p = 0; p < adLoadedMarketURL.size(); ++p) {
    for (size_t q = p + 1; q < adLoadedMarketURL.size(); ++q) {
      // Puts the least tapped games first. Links and sprites are swapped together, or an icon
      // would open another game.
      if (GetIconAdTapTimes(adLoadedMarketURL[q]) >= GetIconAdTapTimes(adLoadedMarketURL[p])) continue;
      std::swap(adLoadedMarketURL[p], adLoadedMarketURL[q]);
      std::swap(listAppIconSprite[p], listAppIconSprite[q]);
    }
  }
}

Routine AdManager::ParseLeftNextContent(std::string list) {
  const auto entries = PromotionSource::Pairs(list, PromotionSource::LinkFirst);
  // The limit is on pictures that loaded, so a failed or skipped entry leaves its place to a later
  // one.
  for (size_t i = 0; i < entries.size() && leftAdSprite.size() < kMostBanners; ++i) {
    Sprite picture;
    if (!entries[i].IsOwnGame()) co_await kBanners.LoadPicture(entries[i], picture);
    if (picture) {
      leftAdSprite.push_back(picture);
      leftAdUrl.push_back(*entries[i].link);
    }
    co_await Seconds(kPicturePause);
  }
  CheckLoadAd();
  isLeftLoaded = !leftAdSprite.empty();
}

Routine AdManager::LoadMoreGamesContent(std::string list) {
  auto entries = PromotionSource::Pairs(list, PromotionSource::PictureFirst);
  // The minimum keeps resize from padding a short list with blank entries.
  entries.resize(std::min(entries.size(), kMostMoreGamesRead));
  for (const PromotionEntry& entry : entries) {
    if (entry.IsOwnGame()) continue;
    Sprite picture;
    co_await kMoreGames.LoadPicture(entry, picture);
    if (picture) {
      // The ending of the file name tells the size: "12b.jpg" would be big and "12.jpg" small.
      const bool big = entry.pictureAddress.ends_with("b.jpg");
      (big ? listSpriteBigMore : listSpriteSmallMore).push_back(picture);
      (big ? listMarketUrlBigMore : listMarketUrlSmallMore).push_back(*entry.link);
    }
    // Reading ends once the small places are full, so a big picture counts only if it comes before
    // the last small one.
    if (listSpriteSmallMore.size() == kSmallMoreGames) break;
    co_await Seconds(kPicturePause);
  }
  // Ready only as a complete set, which lets GetMoreMarketUrl and GetMoreMarketSprite find
  // something at each shown index.
  isMoreGamesLoaded = !listSpriteBigMore.empty() && listSpriteSmallMore.size() == kSmallMoreGames;
  UpdateMoreCount();
}

const StoreLink& AdManager::GetMoreMarketUrl(int index) const {
  // Place 0 is the big game and the small ones follow, so index 3 reads the small list at 2.
  return index == 0 ? listMarketUrlBigMore.at(0) : listMarketUrlSmallMore.at(index - 1);
}

const Sprite& AdManager::GetMoreMarketSprite(int index) const {
  return index == 0 ? listSpriteBigMore.at(0) : listSpriteSmallMore.at(index - 1);
}

void AdManager::UpdateMoreCount() {
  moreGameCount = 0;
  // Counts the shown games that have not been tapped yet. Until the set is complete the loop does
  // not run and the count is 0, but listeners are still told.
  for (int i = 0; isMoreGamesLoaded && i < kMoreGamesShown; ++i) {
    if (Instance().GetMoreMarketUrl(i).Taps().Get() == 0) ++*moreGameCount;
  }
  actionMoreGamesChanged->Raise();
}

}  // namespace torvane
