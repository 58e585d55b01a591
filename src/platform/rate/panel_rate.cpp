/*
 * Runs the rating prompt and the icon that opens it. An answer sets saved flags and raises OnRate;
 * GoodIcon listens from OnWake on and reads the flags again to hide its slot. Five stars send the
 * store request first and then take the same path as fewer stars.
 */
#include "platform/rate/panel_rate.h"

#include <algorithm>

#include "cardscreen/panels/panel_level.h"
#include "engine/scene/binder.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "levels/level_data_manager.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr int kFirstIconLevel = 6;

}  // namespace

TORVANE_COMPONENT(PanelRate);
TORVANE_COMPONENT(GoodIcon);

void PanelRate::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("exitButton", exitButton)
      .Handler("ShowExit", &PanelRate::ShowExit)
      .Handler("Exit", &PanelRate::Exit);
  bind.Handler("Star1_4", &PanelRate::Star1_4).Handler("Star5", &PanelRate::Star5);
}

void PanelRate::ShowExit() {
  exitButton->SetActive(true);
}

void PanelRate::Exit() {
  Close();
  // The exchange clears the request while reading it, so setting shoudPopUpPlay once opens the
  // level panel once.
  if (std::exchange(*shoudPopUpPlay, false)) PanelLevel::OpenForCurrentLevel();
}

void PanelRate::Star1_4() {
  OnCloseButtonTaped();
  // Must be set before OnRate is raised, because GoodIcon::ShowIcon answers that signal by reading
  // it.
  saved::kRateIcon.SetFlag();
  OnRate->Raise();
}

void PanelRate::Star5() {
  saved::kRate.SetFlag();
  SystemPorting::Open5Star();
  Star1_4();
}

void GoodIcon::Bind(Binder& bind) {
  bind.Field("slot", slot).Handler("Rate", &GoodIcon::Rate);
}

void GoodIcon::OnWake() {
  PanelRate::OnRate->Listen(this, &GoodIcon::ShowIcon);
}

void GoodIcon::ShowIcon() {
  slot->SetActive(LevelDataManager::Instance().OpenLevelsCount() >= kFirstIconLevel &&
                  saved::kRate.Get() == 0 && saved::kRateIcon.Get() == 0);
}

void GoodIcon::Rate() {
  PlayClick();
  EnterPanel(PanelType::UIRateUS);
}

}  // namespace torvane
