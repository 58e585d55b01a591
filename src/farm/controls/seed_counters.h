#pragma once

#include "farm/big_num.h"
#include "frame/singleton.h"

namespace torvane {

class Label;

/// Shows the seed balance.
class SeedText : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  void RenewCashText();

 private:
  Ref<Label> textCount;
};

/// The one such counter that code can reach.
class ItemSeed : public MonoSingleton<ItemSeed, SeedText> {
 public:
  void Bind(Binder& bind) override;
  Node& GetSeedIconPos() const { return *imageSeed; }

 private:
  Ref<Node> imageSeed;
};

/// Where flying seeds go. The icon is a child of this node.
class SeedCount : public MonoSingleton<SeedCount> {
 public:
  void Bind(Binder& bind) override;
  Node& GetSeedIconPos() const { return *imageSeed; }

  /// Credits seeds that have arrived, with a chime and a sparkle.
  void Receive(BigNum seeds);

 private:
  Ref<Node> imageSeed;
};

/// Shows the farm's income per second, boosters included, and records it without them.
class IdleCash : public Component {
 public:
  /// As last worked out, without boosters.
  static inline AppLocal<BigNum> idleCash;

  void Bind(Binder& bind) override;
  void OnWake() override;

  void OutputHasChanged();

 private:
  void Refresh();

  Ref<Label> text;
};

}  // namespace torvane
