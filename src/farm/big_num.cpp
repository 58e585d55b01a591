/*
 * Calculates with amounts held as a float mantissa and a unit that counts powers of 1000.
 * Operators work out a raw mantissa and pass it to Result(), which writes it as text and reads it
 * back through the string constructor, where it is rounded and carried to its proper unit.
 * Subtraction is addition of a negated amount, and comparisons look at the sign of a difference,
 * so a change to addition or to the constructor reaches them too.
 */
#include "farm/big_num.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace torvane {
namespace {

constexpr float kStep = 1000;
constexpr int kDigits = 7;
constexpr std::string_view kLetterUnits = "KMBT";
constexpr int kFirstPairUnit = 5;
constexpr int kAlphabet = 26;
constexpr int kUnknownUnit = 10;
/// An amount this many units below another adds nothing to it.
constexpr int kNegligibleGap = 5;

std::string FloatText(float value) {
  // Zero is written apart so that a negative zero loses its sign.
  if (value == 0) return "0";
  char text[32];
  char* end = std::to_chars(text, std::end(text), value, std::chars_format::general, kDigits).ptr;
  // An exponent ends in a digit, so GetUnitString() does not take it for a unit.
  std::replace(text, end, 'e', 'E');
  return {text, end};
}

/// Half to even, on the digits of the float's text rather than on its binary value.
float Round(float value, int decimals) {
  if (std::abs(value) >= 1e7f || !std::isfinite(value)) return value;
  const double scale = std::pow(10.0, decimals);
  // Seven digits leave this product close enough to its exact decimal value to find a tie.
  const double scaled = std::round(*ParseNumber<double>(FloatText(value)) * scale * 1e6) / 1e6;
  // The float nearest to 2.675 lies just below it, but its text gives a scaled value of exactly
  // 267.5, which goes to the even 268 and so to 2.68.
  return static_cast<float>(std::nearbyint(scaled) / scale);
}

float RoundToThreeDigits(float value) {
  return Round(value, value < 10 ? 2 : value < 100 ? 1 : 0);
}

std::int32_t Cut(float value) {
  // Casting a float outside the integer's range is undefined, so it is clamped first, as a double
  // because INT32_MAX has no exact float.
  return static_cast<std::int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

/// The mantissa as it reads that many units higher up.
float Lifted(float mantissa, int units) {
  constexpr float kPowers[kNegligibleGap] = {1, 1e3f, 1e6f, 1e9f, 1e12f};
  // The test also keeps the index inside the table.
  return units < kNegligibleGap ? mantissa / kPowers[units] : 0;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

BigNum::BigNum(std::string_view value) {
  const std::string_view unit = GetUnitString(value);
  const auto mantissa = ParseNumber<float>(value.substr(0, value.size() - unit.size()));
  if (!mantissa) throw Error("\"{}\" is not an amount", value);
  bigNumValue = *mantissa;
  unitIndex = unit.empty() ? 0 : GetUnitIndex(unit);
  // "1500K" becomes 1.5M. At unitMax the loop stops and the mantissa simply grows.
  for (; bigNumValue >= kStep && unitIndex < unitMax; ++unitIndex) bigNumValue /= kStep;
  // "0.5M" becomes 500K. A negative mantissa passes through neither loop and keeps its unit, which
  // the comparisons rely on.
  for (; bigNumValue > 0 && bigNumValue < 1 && unitIndex > 0; --unitIndex) bigNumValue *= kStep;
}

BigNum BigNum::Result(float mantissa, int unit) {
  // A unit above unitMax must be refused here, because GetUnitIndex() could not read its text
  // back.
  if (!std::isfinite(mantissa) || unit > unitMax) throw Error("an amount is out of range");
  return BigNum(FloatText(mantissa) + UnitText(unit));
}

bool BigNum::IsNormalDigit(std::string_view text) {
  return !text.empty() && IsDigit(text.back());
}

std::string_view BigNum::GetUnitString(std::string_view text) {
  if (text.empty() || IsNormalDigit(text)) return {};
  const size_t length = text.size() > 1 && !IsDigit(text[text.size() - 2]) ? 2 : 1;
  return text.substr(text.size() - length);
}

int BigNum::GetUnitIndex(std::string_view unit) {
  if (unit.size() == 1 && kLetterUnits.find(unit) != unit.npos)
    return static_cast<int>(kLetterUnits.find(unit)) + 1;
  const bool isPair =
      unit.size() == 2 && (unit[0] == 'a' || unit[0] == 'b') && unit[1] >= 'a' && unit[1] <= 'z';
  // "ba" gives 5 + 26 + 0 = 31, and "bz" gives 56, which is unitMax. A unit that is not recognised
  // gives kUnknownUnit, not an error.
  return isPair ? kFirstPairUnit + (unit[0] - 'a') * kAlphabet + (unit[1] - 'a') : kUnknownUnit;
}

std::string BigNum::UnitText(int index) {
  if (index <= 0) return {};
  if (index < kFirstPairUnit) return {kLetterUnits[index - 1]};
  index -= kFirstPairUnit;
  return {static_cast<char>('a' + index / kAlphabet), static_cast<char>('a' + index % kAlphabet)};
}

std::string BigNum::GetRealString() const {
  return FloatText(bigNumValue) + UnitText(unitIndex);
}

std::string BigNum::GetStringForShow() const {
  if (unitIndex > 0) return GetString();
  const float rounded = Round(bigNumValue, 1);
  // 123.46 rounds to 123.5 and shows as 123, while 12.34 shows as 12.3.
  return FloatText(rounded >= 100 ? std::trunc(rounded) : rounded);
}

std::string BigNum::GetString() const {
  return FloatText(RoundToThreeDigits(bigNumValue)) + UnitText(unitIndex);
}

float BigNum::RoundedForComparing() const {
  return unitIndex == 0 ? std::trunc(bigNumValue) : Round(bigNumValue, 2);
}

std::string BigNum::GetNumText() const {
  return unitIndex == 0 ? std::to_string(Cut(bigNumValue))
                        : FloatText(RoundedForComparing()) + UnitText(unitIndex);
}

std::string BigNum::GetNumNoUnit() const {
  auto whole = static_cast<std::uint32_t>(Cut(bigNumValue));
  // Unsigned arithmetic wraps on overflow, where signed arithmetic would be undefined.
  for (int unit = 0; unit < unitIndex; ++unit) whole *= 1000;
  return std::to_string(static_cast<std::int32_t>(whole));
}

float BigNum::GetNum() const {
  float value = bigNumValue;
  // From unit 13 up, a mantissa of 1 or more reaches infinity.
  for (int unit = 0; unit < unitIndex; ++unit) value *= kStep;
  return value;
}

BigNum operator+(const BigNum& a, const BigNum& b) {
  const int unit = std::max(a.unitIndex, b.unitIndex);
  // For 500K + 2M the unit is that of M, and the sum is 0.5 + 2 = 2.5M.
  const float sum = Lifted(a.bigNumValue, unit - a.unitIndex) + Lifted(b.bigNumValue, unit - b.unitIndex);
  // The constructor does not lower the unit of a zero, so a sum of 0 is put back to unit 0 here.
  return BigNum::Result(sum, sum == 0 ? 0 : unit);
}

BigNum operator-(const BigNum& a, const BigNum& b) {
  BigNum negated = b;
  negated.bigNumValue = -b.bigNumValue;
  return a + negated;
}

BigNum operator*(const BigNum& a, float factor) {
  return BigNum::Result(a.bigNumValue * factor, a.unitIndex);
}

BigNum operator/(const BigNum& a, float divisor) {
  // A divisor of 0 gives a mantissa that is not finite, so Result() throws.
  return BigNum::Result(a.bigNumValue / divisor, a.unitIndex);
}

BigNum operator*(const BigNum& a, const BigNum& b) {
  return BigNum::Result(a.bigNumValue * b.bigNumValue, a.unitIndex + b.unitIndex);
}

BigNum operator/(const BigNum& a, const BigNum& b) {
  const int gap = a.unitIndex - b.unitIndex;
  if (gap <= -kNegligibleGap) return {};
  if (gap < kNegligibleGap) {
    // At most one side is lifted, and the quotient is a plain number: 3M / 2K is 3 / 0.002 = 1500,
    // which Result() turns into 1.5K.
    return BigNum::Result(Lifted(a.bigNumValue, std::max(-gap, 0)) / Lifted(b.bigNumValue, std::max(gap, 0)),
                          0);
  }
  const float quotient = a.bigNumValue / b.bigNumValue;
  return BigNum::Result(quotient, quotient == 0 ? 0 : gap);
}

bool operator>(const BigNum& a, const BigNum& b) {
  // The smaller amount must come second to get a negative difference, which keeps its unit. For
  // 5.001M > 5M it is about -0.001M and rounds to 0, so the answer is false, though 5M < 5.001M is
  // true. A positive difference would drop to a lower unit and count.
  return (b - a).RoundedForComparing() < 0;
}

bool operator>=(const BigNum& a, const BigNum& b) {
  return (a - b).RoundedForComparing() >= 0;
}

bool operator<=(const BigNum& a, const BigNum& b) {
  return (a - b).RoundedForComparing() <= 0;
}

bool operator<(const BigNum& a, const BigNum& b) {
  return (a - b).bigNumValue < 0;
}

}  // namespace torvane
