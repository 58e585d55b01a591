#pragma once

#include <string>
#include <string_view>

namespace torvane {

/// An amount of seeds: a float times a power of 1000, written like "8.51aa".
///
/// Every result passes through its text, which rounds it to seven digits and normalises it. Saved
/// balances and the margins of the comparisons depend on that. A text that is no number, and a result
/// that is not finite or has no unit, throw an Error.
class BigNum {
 public:
  static constexpr int unitMax = 56;

  BigNum() = default;
  /// Stays at unit 0, however large.
  explicit BigNum(float num) : bigNumValue(num) {}
  explicit BigNum(std::string_view value);

  /// The amount saved under that key; 0 if there is none or it cannot be read.
  static BigNum Saved(std::string_view key);

  int UnitIndex() const { return unitIndex; }
  float Mantissa() const { return bigNumValue; }

  /// For saving: not rounded.
  std::string GetRealString() const;
  /// For the screen: three digits, but at most one decimal below a thousand.
  std::string GetStringForShow() const;
  /// Three digits at every unit.
  std::string GetString() const;
  /// What comparisons look at: two decimals, but none below a thousand.
  std::string GetNumText() const;
  std::string GetNumNoUnit() const;
  float GetNum() const;

  static bool IsNormalDigit(std::string_view text);
  static std::string_view GetUnitString(std::string_view text);
  static int GetUnitIndex(std::string_view unit);
  /// "", "K", "M", "B", "T", "aa" to "bz".
  static std::string UnitText(int index);

  friend BigNum operator+(const BigNum& a, const BigNum& b);
  friend BigNum operator-(const BigNum& a, const BigNum& b);
  friend BigNum operator*(const BigNum& a, float factor);
  friend BigNum operator/(const BigNum& a, float divisor);
  friend BigNum operator*(const BigNum& a, const BigNum& b);
  friend BigNum operator/(const BigNum& a, const BigNum& b);

  // These three take a negative difference that rounds to nothing at its unit as no difference.
  friend bool operator>(const BigNum& a, const BigNum& b);
  friend bool operator>=(const BigNum& a, const BigNum& b);
  friend bool operator<=(const BigNum& a, const BigNum& b);
  /// Has no such margin.
  friend bool operator<(const BigNum& a, const BigNum& b);

 private:
  static BigNum Result(float mantissa, int unit);
  float RoundedForComparing() const;

  int unitIndex = 0;
  float bigNumValue = 0;
};

}  // namespace torvane
