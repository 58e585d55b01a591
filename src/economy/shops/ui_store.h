/*
 * Declares the store display, whose pack amounts are fixed at compile time and whose
 * first-purchase flag is reached through static methods, without a panel instance.
 */
#pragma once

#include <array>
#include <vector>

#include "frame/panels/ui_base_panel.h"

namespace torvane {

class Label;

/// A display of the store's packs. It sells nothing.
class UIStore : public UIBasePanel {
 public:
  // Entry i belongs to label i of textGemsCount, so the order must follow the bound labels.
  static constexpr std::array GemsCount = {150, 500,  1000, 2500, 5000,  10000, 200,
                                           500, 1000, 2500, 5000, 10000, 150,   150};

  static bool FirstHaveBought();
  static void SetFirstHaveBought(bool value);

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnEnter() override;
  void RefreshContent() override;

  void OnButtonMoreTaped();
  void OnButtonLessTaped();
  void OnButtonBuyTaped(int item);

 private:
  // Also swaps the two buttons, so that just one of them is active.
  void ShowRows(bool all);

  std::vector<Ref<Node>> storeItems;
  Ref<Node> buttonMore;
  Ref<Node> buttonLess;
  std::vector<Ref<Label>> textGemsCount;
  Ref<Node> objPiggy;
  Ref<Label> textPiggyCount;
  Ref<Node> objFirst;
};

}  // namespace torvane
