#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace torvane {

/// Receives the platform side's answers, which call its handlers by name with one text each.
class SystemNotify : public MonoSingleton<SystemNotify> {
 public:
  static inline AppLocal<bool> isVideoReady;
  static inline AppLocal<Signal<>> actionVideoStatusChanged;
  /// What the next finished video pays. It stays until the next request overwrites it.
  static inline AppLocal<int> videoBonusType;
  /// A completed share pays only while this is 0.
  static inline AppLocal<int> shareBonusType;
  static inline AppLocal<Signal<>> OnBought;
  static inline AppLocal<bool> isOfferwallsReady;
  static inline AppLocal<Signal<>> OnOfferWall;

  void Bind(Binder& bind) override;
  void OnWake() override;

  void NotifyVideoReady(std::string_view text);
  void NotifyOfferwallStatus(std::string_view text);
  void VideoStatusChanged();

  // The answers that pay. None needs a request to have gone before.
  /// `text` is the PurchaseItemIndex.
  void NotifyItemBought(std::string_view text);
  void NotifyVideoWatched(std::string_view);
  void NotifyShareCompleted(std::string_view);
  void NotifyOfferwallCoinsGot(std::string_view text);
  void NotifyShowOurBigAd(std::string_view);

  /// The older way to pay PanelBonusGet::normalBonus: its coins fly to the counter, then the dialog pays
  /// the rest.
  Routine GetBonus();
};

}  // namespace torvane
