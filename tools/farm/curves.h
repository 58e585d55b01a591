#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvane {

/// The farm's balance, as assets/farm/curves.txt describes it. Lands and levels count from 0.
struct Curves {
  struct Series {
    double first = 0;
    double growth = 0;

    double At(int row) const;
  };

  /// Throws an Error that names the file and the setting.
  static Curves Read(const std::string& path);

  double Output(int land, int level) const;
  /// Of the upgrade from that level.
  double Cost(int land, int level) const;

  double workSeconds = 0;
  double walkSeconds = 0;
  double bonusFactor = 0;
  std::vector<double> firstOutput;
  std::vector<Series> costs;
  Series elevator;
  Series warehouse;
  Series managers;
};

double SeedPrice(int land);
/// Such as "2.45B".
std::string AmountText(double amount, int digits);

}  // namespace torvane
