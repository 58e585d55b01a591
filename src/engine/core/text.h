#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so there is always at least one. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The runs between white space. They point into `text`.
std::vector<std::string_view> Words(std::string_view text);

/// The whole of `text` (white space and a plus sign aside) as a finite decimal number, whatever the
/// locale. T is int, long (std::int64_t), float or double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

}  // namespace torvane
