#pragma once

#include "frame/singleton.h"

namespace torvane {

class Animator;
class IconAd;

/// The bar of icons that stands on the home's tab bar, drawn under the panels and their dim. Even when told
/// to show, it stays away for as long as it would cover a control, or a panel would cover it.
class BottomAds : public MonoSingleton<BottomAds> {
 public:
  /// Unless the player has ever paid.
  void Show();
  void ShowOur();
  void Hide() { HideOur(); }
  void HideOur();
  void Init();

  void Bind(Binder& bind) override;
  void OnStart() override { Init(); }

 private:
  enum Status { kHidden = -1, kNeutral = 0, kShown = 1 };

  void OnLayout() override;
  bool HasRoom() const;

  Ref<Animator> animator;
  Ref<IconAd> iconAd;
  Status status = kNeutral;
  /// When the room for the bar last opened up, in run time; -1 while there is none.
  double roomSince = -1;
};

}  // namespace torvane
