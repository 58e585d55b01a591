/*
 * Reads the input as a promotion list in three ways and checks the file name and the text of the
 * links found, passing over own games.
 */
#include "fuzz.h"
#include "platform/promotion/promotion_source.h"

void torvane::Fuzz(std::string_view input) {
  constexpr size_t kLongestNamePart = 200;
  for (const auto& list :
       {PromotionSource::Pairs(input, PromotionSource::LinkFirst),
        PromotionSource::Pairs(input, PromotionSource::PictureFirst), PromotionSource::Unordered(input)}) {
    for (const PromotionEntry& entry : list) {
      if (!entry.link || entry.IsOwnGame()) continue;
      const std::string name = entry.link->FileNamePart();
      Require(!name.empty() && name.size() <= kLongestNamePart, "a picture's file name fits");
      // With a slash the name could lead into another folder, and a null byte would cut it short
      // as a C path.
      Require(name.find('/') == name.npos && name.find('\0') == name.npos, "a picture stays in its folder");
      Require(entry.link->Text().starts_with("market://"), "only the store is opened");
      Require(StoreLink::Parse(entry.link->Text()) == entry.link, "a link reads back from its text");
    }
  }
}
