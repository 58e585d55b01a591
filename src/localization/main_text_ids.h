#pragma once

/// The rows of the main text table that several features ask for.
namespace torvane::main_text {

inline constexpr int kFull = 3;
inline constexpr int kCongratulations = 22;
inline constexpr int kYouHaveGot = 23;
inline constexpr int kCoins = 49;
inline constexpr int kLevel = 89;

}  // namespace torvane::main_text
