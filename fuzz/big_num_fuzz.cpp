#include <cmath>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "farm/big_num.h"
#include "fuzz.h"

namespace torvane {
namespace {

/// An amount may be refused, but one that is accepted can be shown, saved and read again.
template <class Make>
std::optional<BigNum> Checked(Make make) {
  BigNum amount;
  try {
    amount = make();
  } catch (const Error&) {
    return std::nullopt;
  }
  Require(std::isfinite(amount.Mantissa()), "an amount is finite");
  Require(amount.UnitIndex() >= 0 && amount.UnitIndex() <= BigNum::unitMax, "an amount has a unit");
  for (const auto text :
       {&BigNum::GetStringForShow, &BigNum::GetString, &BigNum::GetNumText, &BigNum::GetNumNoUnit})
    Require(!(amount.*text)().empty(), "an amount can be shown");
  const BigNum saved(amount.GetRealString());
  Require((saved.Mantissa() < 0) == (amount.Mantissa() < 0), "saving keeps the sign");
  return amount;
}

}  // namespace

/// Two amounts, with a bar between them.
void Fuzz(std::string_view input) {
  const auto texts = Split(input, '|');
  const auto a = Checked([&] { return BigNum(texts.front()); });
  const auto b = Checked([&] { return BigNum(texts.back()); });
  if (!a || !b) return;
  Checked([&] { return *a + *b; });
  Checked([&] { return *a * *b; });
  Checked([&] { return *a / *b; });
  Checked([&] { return *a * b->Mantissa(); });
  if (Checked([&] { return *a - *b; })) Require(!(*a > *b && *a < *b), "amounts have an order");
}

}  // namespace torvane
