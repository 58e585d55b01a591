#pragma once

#include <vector>

#include "economy/offers/gift_data.h"
#include "engine/scene/component.h"

namespace torvane {

class Animator;
class Label;

/// The page of one timed offer, within PanelTimerGift.
class PanelGiftBase : public Component {
 public:
  /// Binds Buy, which takes the number of the page's pack, from 0.
  void Bind(Binder& bind) override;

  virtual void Init();
  /// The page hides itself unless its offer runs.
  virtual void OnEnter();
  virtual void OnExit();
  void Buy(int index);

  const GiftType giftType;

 protected:
  PanelGiftBase(GiftType giftType, int firstProduct) : giftType(giftType), firstProduct(firstProduct) {}

 private:
  /// Whether that contents text is written without an "x".
  virtual bool IsPlain(int index) const { return index == 1; }
  void ShowPrice();
  void ShowBonus();
  void ShowTime();

  int firstProduct;
  Ref<Animator> animator;
  std::vector<Ref<Label>> priceText;
  /// In the order of the pack's bonus list.
  std::vector<Ref<Label>> bonusText;
  Ref<Label> timeText;
  Ref<Node> exitButton;
  PendingCall showExit;
};

class PanelSaleOff : public PanelGiftBase {
 public:
  PanelSaleOff();
};

class PanelProgressPack : public PanelGiftBase {
 public:
  PanelProgressPack();

 private:
  bool IsPlain(int index) const override { return index == 0; }
};

class PanelExtraGold : public PanelGiftBase {
 public:
  PanelExtraGold();

 private:
  bool IsPlain(int) const override { return true; }
};

class PanelToolGift : public PanelGiftBase {
 public:
  PanelToolGift();
};

class PanelLifeGift : public PanelGiftBase {
 public:
  PanelLifeGift();
};

class PanelJokerPack : public PanelGiftBase {
 public:
  PanelJokerPack();

 private:
  bool IsPlain(int) const override { return true; }
};

class PanelSeasonGift : public PanelGiftBase {
 public:
  PanelSeasonGift();
  void Bind(Binder& bind) override;
  void Init() override;
  /// It has no closing animation.
  void OnExit() override {}

  void Buy1() { Buy(0); }
  void Buy2() { Buy(1); }

 private:
  bool IsPlain(int) const override { return false; }
  void ShowTittle();

  /// From spring to winter.
  std::vector<Ref<Node>> tittle;
};

}  // namespace torvane
