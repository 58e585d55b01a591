#pragma once

#include <vector>

#include "frame/panels/panel_base.h"

namespace torvane {

class Button;
class Label;

/// The piggy bank as the older framework shows it.
class PanelPiggyBank : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void GetData() override;
  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;
  void ShowCount();
  void Buy();

 private:
  Ref<Node> icon;
  Ref<Node> iconFull;
  Ref<Label> goldCountText;
  Ref<Node> fullText;
  Ref<Node> tittleText;
  Ref<Button> collectButton;
  /// Still saving, can be bought, full.
  std::vector<Ref<Node>> TextGo;
};

/// Pays the piggy's gems out for nothing. No control leads here.
class PanelPiggyBankBonus : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void GetBonus();
};

/// The icon of the older coin piggy bank.
class PiggyBankIcon : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnable() override { RefreshContent(); }
  void Enter();

 private:
  void RefreshContent();

  Ref<Node> slot;
  Ref<Label> countText;
  Ref<Node> gold;
  Ref<Node> collect;
};

}  // namespace torvane
