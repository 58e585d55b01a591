/*
 * Opens and closes the sweet gift offer. Both icons share OpenSweetGift, and the rabbit also
 * checks the player's level every second to show or hide itself. Buying leaves the panel through
 * Exit before the purchase is requested, so both ways out share the same closing steps.
 */
#include "economy/offers/sweet_gift.h"

#include "cardtable/game_manager.h"
#include "economy/shops/products.h"
#include "engine/scene/binder.h"
#include "frame/legacy/scene_manager.h"
#include "frame/shortcuts.h"
#include "levels/level_data_manager.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr int kRabbitPeriod = 20;
constexpr int kRabbitLevels = 5;

void OpenSweetGift() {
  PlayClick();
  EnterPanel(PanelType::SweetGift);
}

}  // namespace

TORVANE_COMPONENT(PanelTinselGift);
TORVANE_COMPONENT(TinselGiftIcon);
TORVANE_COMPONENT(RabbitGiftItem);

void PanelTinselGift::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Handler("Buy", &PanelTinselGift::Buy).Handler("Exit", &PanelTinselGift::Exit);
}

void PanelTinselGift::Buy() {
  Exit();
  SystemPorting::BuyItem(kProductSweetGift);
}

void PanelTinselGift::Exit() {
  Close();
  // Elsewhere than in the Play scene, closing is all there is to do; the table is touched only
  // past this line.
  if (SceneManager::Instance().nowScene != SceneType::Play) return;
  GameManager& table = GameManager::Instance();
  table.StartRoutine(table.Fail());
}

void TinselGiftIcon::Bind(Binder& bind) {
  bind.Handler("Enter", OpenSweetGift);
}

void RabbitGiftItem::Bind(Binder& bind) {
  bind.Handler("OnButtonTaped", OpenSweetGift);
}

void RabbitGiftItem::OnWake() {
  Every(1, 1, [this] { RefreshContent(); });
  RefreshContent();
}

void RabbitGiftItem::RefreshContent() {
  const int level = LevelDataManager::Instance().OpenLevelsCount();
  // Shown at 21 to 24, then at 40 to 44, 60 to 64 and so on. The first test keeps out levels 0 to
  // 4, whose remainders would pass, and 20 itself.
  SetActive(level > kRabbitPeriod && level % kRabbitPeriod < kRabbitLevels);
}

}  // namespace torvane
