/*
 * Checks store links that come as text and derives from them an id, a file name and the call that
 * opens the page. Parse is the one way in from outside, and the other methods rely on its checks.
 */
#include "platform/promotion/store_link.h"

#include <fmt/core.h>

#include <cstdint>

#include "engine/app.h"
#include "engine/core/text.h"
#include "engine/platform_side.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr std::string_view kPrefix = "market://details?id=";
constexpr size_t kLongestLink = 1024;
constexpr size_t kLongestFileNamePart = 120;

bool IsSafeInFileName(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

/// FNV-1a, which unlike std::hash stays the same from one build to the next.
std::uint64_t Fingerprint(std::string_view text) {
  std::uint64_t hash = 0xCBF29CE484222325;
  // The saved names of long ids depend on these constants; with others, their picture files would
  // no longer be found.
  for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001B3;
  return hash;
}

}  // namespace

std::optional<StoreLink> StoreLink::Parse(std::string_view text) {
  text = Trim(text);
  // Compared as unsigned, bytes above 0x7F pass, while control characters such as line breaks are
  // refused.
  const bool printable = std::ranges::all_of(text, [](unsigned char c) { return c >= ' '; });
  if (!text.starts_with(kPrefix) || text.size() > kLongestLink || !printable) return std::nullopt;
  const StoreLink link(text);
  return link.Id().empty() ? std::nullopt : std::optional(link);
}

std::string_view StoreLink::Id() const {
  // The prefix that Parse demands holds one '=', so element 1 exists. A further '=' ends the id:
  // "id=a.b=c" gives "a.b".
  return Split(text, '=')[1];
}

bool StoreLink::IsOwnGame() const {
  return Id() == SystemPorting::package;
}

std::string StoreLink::FileNamePart() const {
  std::string name;
  for (const char c : Id()) {
    // "a/b" becomes "a%2Fb". A '%' is itself escaped, so two different ids cannot give the same
    // escaped name.
    name += IsSafeInFileName(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  if (name.size() <= kLongestFileNamePart) return name;
  // The hash covers the whole name, which tells apart ids that share their first 120 characters.
  // The result has 120 + 1 + 16 = 137.
  return fmt::format("{}%{:016X}", name.substr(0, kLongestFileNamePart), Fingerprint(name));
}

void StoreLink::Open() const {
  App::Current().GetServices().platform.OpenUrl(text);
}

}  // namespace torvane
