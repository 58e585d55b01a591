#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture_file.h"
#include "engine/render/sprite.h"
#include "engine/time/routine.h"
#include "platform/promotion/store_link.h"

namespace torvane {

/// One game of a list, as the server names it.
struct PromotionEntry {
  /// Empty if the server's text is no store link.
  std::optional<StoreLink> link;
  std::string pictureAddress;

  bool IsOwnGame() const { return link && link->IsOwnGame(); }
};

/// Where one of the four lists comes from, and where it and its pictures are kept between launches.
struct PromotionSource {
  enum Order { LinkFirst, PictureFirst };
  static std::vector<PromotionEntry> Pairs(std::string_view list, Order order);
  /// For a list with links and addresses in any order, where the n-th of each belong together.
  static std::vector<PromotionEntry> Unordered(std::string_view list);

  std::string CachedList() const;
  /// Keeps a successful reply for the next launch.
  Routine FetchList() const;
  /// Sets `picture` from its file, or else downloads it and writes the file. Leaves it empty if both fail.
  Routine LoadPicture(PromotionEntry entry, Sprite& picture) const;

  std::string_view path;
  std::string_view savedKey;
  std::string_view filePrefix;
  std::string_view fileSuffix;
  PictureFormat format = PictureFormat::Png;
};

}  // namespace torvane
