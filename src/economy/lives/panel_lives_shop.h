#pragma once

#include "frame/panels/panel_base.h"

namespace torvane {

class Button;
class Label;

/// Tells when the next life comes, and sells lives for coins.
class PanelLivesShop : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { refresh.Cancel(); }
  void OnEnter() override;
  void OnResume() override;
  void RefreshContent();

  /// A refill.
  void Buy();
  void ButAddMaxStrength();
  void BuyUnLimitLife();
  /// Uses a spare life, or leads to where they are won.
  void OnButtonJackpotTaped();
  void Video();
  void Share();

  // The same goods for nothing. The layout does not use these.
  void OnButtonBuyRefillTaped();
  void OnButtonBuyMaxAddTaped();
  void OnButtonBuyUnlimitedTaped();

 private:
  std::vector<Ref<Image>> hearts;
  Ref<Label> textTimeLeft;
  Ref<Label> textRefillPrice;
  Ref<Label> textMaxAddPrice;
  Ref<Label> textUnlimitedPrice;
  Ref<Label> textJackpotLeft;
  Ref<Label> textJackpotButton;
  Ref<Button> buttonWatch;
  Ref<Button> buttonRefill;
  Ref<Button> buttonMax;
  PendingCall refresh;
};

}  // namespace torvane
