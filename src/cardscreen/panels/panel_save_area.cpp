/*
 * Sells the save slot for coins or a rewarded video. Entering the panel sets the price and decides
 * whether the video button can be used. A coin purchase hides the slot's add mark at once, while
 * the video button only closes the panel and sends a request tagged for the save area.
 */
#include "cardscreen/panels/panel_save_area.h"

#include "cardscreen/game_ui_manager.h"
#include "cardscreen/hud/ui_save_area.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/widgets/button_state.h"
#include "platform/video/rewarded_video.h"

namespace torvane {
namespace {

constexpr int kPrice = 30;
constexpr float kUnavailableAlpha = 0.6f;

}  // namespace

TORVANE_COMPONENT(PanelSaveArea);

void PanelSaveArea::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("priceText", priceText).Field("canvasGroup", canvasGroup).Field("videoButton", videoButton);
  bind.Handler("ButtonGold", &PanelSaveArea::ButtonGold).Handler("ButtonVideo", &PanelSaveArea::ButtonVideo);
}

void PanelSaveArea::OnEnter() {
  PanelBase::OnEnter();
  priceText->SetText(kPrice);
  const bool offersVideo = *DataManager::showFullAd && VideoOffered();
  canvasGroup->SetAlpha(offersVideo ? 1 : kUnavailableAlpha);
  SetButtonAvailable(*videoButton, offersVideo);
}

void PanelSaveArea::ButtonGold() {
  // A false result leaves the panel open and the add mark in place.
  if (!SpendCoinsOrOpenShop(kPrice)) return;
  if (GameUIManager* hud = GameUIManager::TryInstance()) hud->saveArea->addMark->SetActive(false);
  Close();
}

void PanelSaveArea::ButtonVideo() {
  Close();
  RequestVideo(kVideoSaveArea, "save_area");
}

}  // namespace torvane
