#pragma once

#include "engine/layout/layout.h"
#include "frame/singleton.h"

namespace torvane {

class Label;

/// The coin counter that rewards fly to. The one enabled last is the instance.
class Gold : public MonoSingleton<Gold> {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowGold();
  /// A pulse for arriving coins; ignored while one runs.
  void ShowAni();
  void ButtonAdd();

  Ref<Node> goldPos;

 private:
  Ref<Label> goldText;
  bool ani = false;
};

/// A coin counter that sparkles whenever the coins rise.
class GoldFarm : public MonoSingleton<GoldFarm> {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnable() override { ShowGold(); }

  void ShowGold();
  void ButtonAdd();

  Ref<Node> icon;

 private:
  Ref<Label> goldText;
  LayoutName goldEffect;
  /// As last shown.
  int goldCount = 0;
};

/// A plain coin counter, for panels.
class CoinItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshContent();
  void OnButtonTaped();

 private:
  Ref<Label> TextCount;
};

}  // namespace torvane
