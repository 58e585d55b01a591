#pragma once

#include <array>

#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace torvane {

/// When the home screen asks for a rating by itself.
class ItemRateModel : public BaseSingleton<ItemRateModel> {
 public:
  /// Counts of open levels.
  static constexpr std::array popUplevels = {3, 12, 15, 22, 32, 43, 57, 69, 80, 102};
  static inline AppLocal<Signal<>> actionChange;

  /// Marks nothing: call SetRateUIHasPopUp on showing the prompt.
  bool ShouldRateUIPopUp(int level) const;
  void SetRateUIHasPopUp(int level);

  int GetUserGoodTimes() const;
  int GetUserBadTimes() const;
  void GoodTaped();
  void BadTaped();
};

}  // namespace torvane
