/*
 * Turns a server's text of links and picture addresses into entries, and keeps both the text and
 * the pictures on the device. A caller reads CachedList, fetching first if it is empty, splits it
 * with Pairs or Unordered, and passes each entry to LoadPicture. The entries own their text, so
 * the list may be a temporary.
 */
#include "platform/promotion/promotion_source.h"

#include "engine/app.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/fetch.h"
#include "engine/storage/settings_store.h"

namespace torvane {
namespace {

constexpr size_t kLongestList = 64 * 1024;
constexpr int kLongestPictureSide = 1600;

bool IsWebAddress(std::string_view address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

Sprite ReadPicture(const std::string& file) {
  try {
    return Sprite::FromBytes(ReadFile(file));
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

std::vector<PromotionEntry> PromotionSource::Pairs(std::string_view list, Order order) {
  const auto tokens = Split(list, '*');
  std::vector<PromotionEntry> entries;
  // A last token without a partner is dropped: "a*b*c" gives one entry.
  for (size_t i = 0; i + 1 < tokens.size(); i += 2) {
    const size_t link = order == LinkFirst ? i : i + 1;
    // As i is even, flipping the lowest bit gives the partner: 2 for 3, and 3 for 2.
    entries.push_back({StoreLink::Parse(tokens[link]), std::string(Trim(tokens[link ^ 1]))});
  }
  return entries;
}

std::vector<PromotionEntry> PromotionSource::Unordered(std::string_view list) {
  std::vector<std::string_view> links;
  std::vector<std::string_view> addresses;
  for (const std::string_view token : Split(list, '*')) {
    const auto holds = [token](std::string_view part) { return token.find(part) != token.npos; };
    if (holds("http:") || holds("https:")) addresses.push_back(Trim(token));
    if (holds("market:")) links.push_back(token);
  }
  std::vector<PromotionEntry> entries;
  // Links or addresses beyond the shorter of the two lists have no partner and are left out.
  for (size_t i = 0; i < std::min(links.size(), addresses.size()); ++i)
    entries.push_back({StoreLink::Parse(links[i]), std::string(addresses[i])});
  return entries;
}

std::string PromotionSource::CachedList() const {
  return Settings().GetString(savedKey);
}

Routine PromotionSource::FetchList() const {
  const WebReply reply = co_await Fetch(std::string(path));
  // A failed or oversized reply leaves the earlier list in place.
  if (reply.Ok() && reply.body.size() <= kLongestList) Settings().SetString(savedKey, reply.body);
}

// The entry is a copy because the routine outlasts the call, while `picture` must stay alive in
// the caller until the routine ends.
Routine PromotionSource::LoadPicture(PromotionEntry entry, Sprite& picture) const {
  if (!entry.link) co_return;
  // Prefix "bigad", id "com.a.b" and suffix "_h.png" give "bigadcom.a.b_h.png". The address plays
  // no part, so a readable file is used even after the address changes.
  const std::string file = fmt::format("{}/pictures/{}{}{}", App::Current().GetServices().dataDir, filePrefix,
                                       entry.link->FileNamePart(), fileSuffix);
  picture = ReadPicture(file);
  if (picture || !IsWebAddress(entry.pictureAddress)) co_return;

  const WebReply reply = co_await Fetch(entry.pictureAddress);
  try {
    const std::string converted = ConvertPicture(reply.body, format, kLongestPictureSide);
    picture = Sprite::FromBytes(converted);
    // Written only after the bytes have been read as a sprite, so a body that fails to convert
    // leaves no file behind.
    WriteFile(file, converted);
    LogDebug("{}", file);
  } catch (const Error& error) {
    LogDebug("{}: {}", entry.pictureAddress, reply.Ok() ? error.what() : reply.error);
  }
}

}  // namespace torvane
