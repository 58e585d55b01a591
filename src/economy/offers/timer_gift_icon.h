#pragma once

#include "economy/offers/gift_data.h"
#include "engine/scene/component.h"

namespace torvane {

class Label;

/// The windows and triggers of the timed offers, and the icon that shows the window ending soonest.
class TimerGiftIcon : public Component {
 public:
  using GiftType = torvane::GiftType;

  /// Whole seconds left; 0 for an offer that is not running.
  static int GetTimerPackTime(GiftType giftType);
  static void SetTimerPackTime(GiftType giftType, int minute);
  /// Whether an offer is to follow a reward or a visit to the shop. None ever is.
  static bool ShowGiftPanel() { return false; }
  /// True once for each group of the pack's triggers that holds, and always for a pack without any.
  static bool ShowGiftPanel(GiftType giftType);
  static int GetGiftState(GiftType giftType, int index);
  static void SetGiftState(GiftType giftType, int index, int value);

  void Bind(Binder& bind) override;
  void OnWake() override;
  void ShowIcon();
  void Enter();

 private:
  void ShowOfferText();
  void ShowTimeText();

  Ref<Node> slot;
  Ref<Label> timeText;
  Ref<Label> offerText;
};

}  // namespace torvane
