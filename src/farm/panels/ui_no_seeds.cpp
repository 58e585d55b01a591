/*
 * Turns a tap on the panel's button into three ordered steps: close the panel, press the bottom
 * bar's home button, then press the menu's play button.
 */
#include "farm/panels/ui_no_seeds.h"

#include "engine/scene/binder.h"
#include "levels/home/map_bottom_items.h"
#include "levels/home/menu.h"

namespace torvane {

TORVANE_COMPONENT(UINoSeeds);

void UINoSeeds::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Handler("OnButtonGetSeedsTaped", &UINoSeeds::OnButtonGetSeedsTaped);
}

void UINoSeeds::OnButtonGetSeedsTaped() {
  OnCloseAnimationFinshied();
  MapBottomItems::Instance().OnButtonHomeTaped();
  Menu::Instance().OnButtonPlayTaped();
}

}  // namespace torvane
