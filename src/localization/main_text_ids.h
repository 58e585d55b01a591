#pragma once

/// The rows of the main text table that several features ask for.
namespace torvane::main_text {

inline constexpr int kFull = 3;
inline constexpr int kCongratulations = 22;
inline constexpr int kYouHaveGot = 23;
inline constexpr int kCoins = 49;
/// Reads like `kCongratulations` in English, but is translated apart.
inline constexpr int kPrizeCongratulations = 61;
inline constexpr int kLife = 68;
inline constexpr int kLevel = 89;
/// A fragment that reads after a span of time: "15m unlimited lives".
inline constexpr int kUnlimitedLives = 199;

}  // namespace torvane::main_text
