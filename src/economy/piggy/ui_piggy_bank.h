#pragma once

#include "frame/panels/ui_base_panel.h"

namespace torvane {

class Button;
class Image;
class Label;
class Skeleton;

/// Shows the piggy bank and sells it.
class UIPiggyBank : public UIPanelSingleton<UIPiggyBank> {
 public:
  /// Pays the gems out as coins and moves on to the next piggy.
  static void NotifyUserHaveBought();

  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnter() override;
  void RefreshContent() override;
  void OnButtonCollectTaped();

 private:
  Ref<Skeleton> piggy;
  Ref<Label> textBold;
  Ref<Label> textInfo;
  Ref<Label> textDes;
  Ref<Label> textGemsCount;
  Ref<Label> textPrice;
  Ref<Image> imageFill;
  Ref<Button> buttonCollect;
};

}  // namespace torvane
