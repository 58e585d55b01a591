/*
 * Works out from the places of turned cards which of them cover which, and how much of each stays
 * in view. Overlaps are measured between boxes along the directions of their sides, while
 * ShareInView tests sample points. Lists run from the lowest card up, so only later cards can hide
 * a card.
 */
#include "levels/card_overlap.h"

namespace torvane {
namespace {

/// The rank is printed in the top left corner.
constexpr Vec2 kRankCentre{-0.7f, 1.3f};
constexpr Vec2 kRankSize{1.1f, 1.2f};

struct Box {
  Vec2 centre;
  Vec2 size;
  float angle;

  /// Half of the box's extent along a direction.
  float Reach(Vec2 direction) const {
    // Turning the direction back by the box's angle lets plain width and height be used: along its
    // own x axis, a box reaches half its width.
    const Vec2 local = Rotated(direction, -angle);
    return (std::abs(local.x) * size.x + std::abs(local.y) * size.y) / 2;
  }
};

Box Outline(const CardPlace& card) {
  return {card.position, kCardSize, card.angle};
}

float Depth(const Box& a, const Box& b) {
  const Vec2 gap = b.centre - a.centre;
  float depth = kCardSize.y;
  // Rectangles are apart if a gap shows along one of these four directions, so the smallest
  // overlap decides.
  for (const float angle : {a.angle, a.angle + 90, b.angle, b.angle + 90}) {
    const Vec2 axis = Rotated({1, 0}, angle);
    depth = std::min(depth, a.Reach(axis) + b.Reach(axis) - std::abs(gap.x * axis.x + gap.y * axis.y));
  }
  return depth;
}

}  // namespace

Vec2 Rotated(Vec2 v, float degrees) {
  const float sine = std::sin(Radians(degrees)), cosine = std::cos(Radians(degrees));
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float OverlapDepth(const CardPlace& a, const CardPlace& b) {
  // No card reaches further than half a diagonal from its centre. The -1 only says that they are
  // apart, not how far.
  if (Length(a.position - b.position) > Length(kCardSize)) return -1;
  return Depth(Outline(a), Outline(b));
}

CardSet RanksInView(const std::vector<CardPlace>& cards) {
  CardSet inView;
  for (auto card = cards.begin(); card != cards.end(); ++card) {
    const Box rank{card->position + Rotated(kRankCentre, card->angle), kRankSize, card->angle};
    const auto hides = [&](const CardPlace& upper) {
      return Length(upper.position - card->position) < Length(kCardSize) && Depth(Outline(upper), rank) > 0;
    };
    if (std::none_of(card + 1, cards.end(), hides)) inView.Add(static_cast<int>(card - cards.begin()));
  }
  return inView;
}

float ShareInView(const std::vector<CardPlace>& cards, int card) {
  constexpr int kSamples = 4;
  int inView = 0;
  for (int i = 0; i < kSamples * kSamples; ++i) {
    // The middle of a cell in a 4 by 4 grid: i = 0 lies at -0.375 of the card's width and height
    // from its centre.
    const Vec2 offset = ((Vec2(i % kSamples, i / kSamples) + 0.5f) / float{kSamples} - 0.5f) * kCardSize;
    const Vec2 point = cards[card].position + Rotated(offset, cards[card].angle);
    inView += std::none_of(cards.begin() + card + 1, cards.end(), [&](const CardPlace& upper) {
      return Length(point - upper.position) < Length(kCardSize) / 2 &&
             Rect{kCardSize / -2.0f, kCardSize / 2.0f}.Contains(
                 Rotated(point - upper.position, -upper.angle));
    });
  }
  return static_cast<float>(inView) / (kSamples * kSamples);
}

std::vector<CardSet> CardsOver(const std::vector<CardPlace>& cards, float depth) {
  std::vector<CardSet> over(cards.size());
  for (int upper = 0; upper < std::ssize(cards); ++upper) {
    for (int lower = 0; lower < upper; ++lower) {
      if (OverlapDepth(cards[lower], cards[upper]) > depth) over[lower].Add(upper);
    }
  }
  return over;
}

std::vector<CardSet> CardsBefore(std::vector<CardSet> over) {
  // Goes from the top down, so the sets of the cards above are already complete. If 1 lies on 0
  // and 2 on 1, card 0 grows from {1} to {1, 2}.
  for (auto card = over.rbegin(); card != over.rend(); ++card) {
    for (const int upper : CardSet(*card)) *card |= over[upper];
  }
  return over;
}

}  // namespace torvane
