#pragma once

#include <bit>
#include <cstdint>

namespace torvane {

/// A set of table cards, by their numbers in the order of the deal.
class CardSet {
 public:
  static constexpr int kCapacity = 128;

  CardSet() = default;
  static CardSet Of(int card) { return CardSet(Bits{1} << card); }
  static CardSet FirstCards(int count) { return CardSet((Bits{1} << count) - 1); }

  bool Empty() const { return bits == 0; }
  bool Has(int card) const { return (bits >> card & 1) != 0; }
  bool Meets(CardSet other) const { return (bits & other.bits) != 0; }
  int Count() const { return std::popcount(Low()) + std::popcount(High()); }
  std::uint64_t Low() const { return static_cast<std::uint64_t>(bits); }
  std::uint64_t High() const { return static_cast<std::uint64_t>(bits >> 64); }

  void Add(int card) { *this |= Of(card); }
  void Remove(int card) { *this = *this - Of(card); }
  CardSet& operator|=(CardSet other) { return *this = *this | other; }
  CardSet operator|(CardSet other) const { return CardSet(bits | other.bits); }
  CardSet operator&(CardSet other) const { return CardSet(bits & other.bits); }
  CardSet operator-(CardSet other) const { return CardSet(bits & ~other.bits); }
  bool operator==(const CardSet&) const = default;

  // A set is its own iterator: it yields its lowest card, then drops it.
  CardSet begin() const { return *this; }
  CardSet end() const { return {}; }
  int operator*() const { return Low() != 0 ? std::countr_zero(Low()) : 64 + std::countr_zero(High()); }
  void operator++() { bits &= bits - 1; }

 private:
  using Bits = unsigned __int128;
  explicit CardSet(Bits bits) : bits(bits) {}

  Bits bits = 0;
};

}  // namespace torvane
