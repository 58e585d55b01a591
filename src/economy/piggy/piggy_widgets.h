#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace torvane {

class Label;
class Skeleton;

/// A piggy with its gems beside it, which opens the piggy panel.
class PiggyView : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnButtonPiggyTaped();

 protected:
  virtual void RefreshContent() = 0;
  void ShowGems();
  /// It dances when full.
  void ShowMood();

  Ref<Skeleton> piggy;

 private:
  Ref<Label> textCount;
};

/// The piggy of the level-complete panel, into which each star throws a coin.
class PiggyBankContent : public PiggyView {
 public:
  void Bind(Binder& bind) override;
  void OnDisable() override;

  /// Puts the gems of a level's first `stars` stars in the piggy at once, so that they are saved with the
  /// win; the coins that the stars throw then only show them as they land.
  void BankStars(int stars);
  /// For star 0, 1 or 2.
  void TryAddCoinsToPiggy(int index);

 private:
  void RefreshContent() override;
  void LandCoin(Node& coin, int index);
  /// Whether BankStars filled the current piggy, which has not been bought since.
  bool Banked() const;

  /// The piggy that BankStars filled, or -1.
  int bankedPiggy = -1;
  /// What each star's coin put in it.
  std::vector<int> bankedGems;

  Ref<Node> objPiggy;
  /// Takes the piggy's place while there is none.
  Ref<Node> objOther;
  Ref<Label> textDes;
  std::vector<Ref<Node>> transformGoldStarts;
  std::vector<Ref<Node>> transformGoldEnds;
};

/// The home screen's piggy.
class PiggyItem : public PiggyView {
 public:
  void Bind(Binder& bind) override;

 private:
  void RefreshContent() override;

  Ref<Node> objContent;
  Ref<Node> objNormal;
  Ref<Node> objFull;
};

/// "Full" or "Total".
std::string PiggyCaption();

}  // namespace torvane
