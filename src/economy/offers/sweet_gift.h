#pragma once

#include "frame/panels/panel_base.h"

namespace torvane {

/// Sells the sweet gift. On the older play screen it is a last offer: leaving it loses the level.
class PanelTinselGift : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void Buy();
  void Exit();
};

/// Opens the sweet gift.
class TinselGiftIcon : public Component {
 public:
  void Bind(Binder& bind) override;
};

/// Opens it too, but shows only for five levels from every twentieth.
class RabbitGiftItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void RefreshContent();
};

}  // namespace torvane
