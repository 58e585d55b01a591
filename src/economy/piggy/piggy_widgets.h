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

  /// For star 0, 1 or 2.
  void TryAddCoinsToPiggy(int index);

 private:
  void RefreshContent() override;
  void LandCoin(Node& coin, int index);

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
