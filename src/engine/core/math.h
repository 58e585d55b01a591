/*
 * Small value types and helpers for angles, lengths, boxes and colours on top of glm's vectors.
 * Rect and Color keep whatever they are given: corners are not put in order and channels are not
 * clamped, so callers test with Empty or clamp where it matters.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace torvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
  return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
  return radians * (180 / kPi);
}

constexpr float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: a `t` outside 0..1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

inline float Length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float Length(Vec3 v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

/// An axis-aligned box.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  // True as well for an inverted box, whose min lies beyond its max.
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // The edges count as inside, so a point on the edge between two adjoining boxes is in both.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Strict, unlike Contains: boxes from 0 to 10 and from 10 to 20 only touch and do not overlap.
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  // Boxes that lie apart give an inverted box, not a zero one: 0 to 10 with 20 to 30 gives min 20
  // and max 10, which Empty reports.
  Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
            {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  // An empty box is not left out: joining with a default Rect stretches the result to the origin.
  Rect Union(const Rect& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
            {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
  }
  bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) colour, each channel in 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Alpha is added too, so two opaque colours sum to an alpha of 2.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha as well: kWhite * 0.5f is a half-transparent grey. WithAlpha changes the alpha
  // alone.
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace torvane
