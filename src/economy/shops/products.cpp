#include "economy/shops/products.h"

#include <fmt/core.h>

#include "frame/shortcuts.h"
#include "platform/system_porting.h"

namespace torvane {

std::string PriceText(std::string_view price) {
  return fmt::format("${}", price);
}

std::string PriceText(float price) {
  return fmt::format("${}", price);
}

void BuyProduct(int product) {
  PlayClick();
  SystemPorting::BuyItem(product);
}

}  // namespace torvane
