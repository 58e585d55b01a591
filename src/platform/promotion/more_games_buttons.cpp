/*
 * Keeps three kinds of more-games button in step with the list in AdManager. The base class
 * listens for changes and binds the tap handler, while the subclasses decide what to draw and what
 * a tap opens. Each subclass's Bind must call the base Bind, or its taps go unhandled.
 */
#include "platform/promotion/more_games_buttons.h"

#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "platform/promotion/ad_manager.h"
#include "platform/system_porting.h"

namespace torvane {

TORVANE_COMPONENT(MoreAdButton);
TORVANE_COMPONENT(MoreAdCountTip);
TORVANE_COMPONENT(MoreGamesItem);

void MoreGamesButton::Bind(Binder& bind) {
  // The member pointer names a virtual method, so a tap reaches the subclass's override.
  bind.Handler("OnButtonTaped", &MoreGamesButton::OnButtonTaped);
}

void MoreGamesButton::OnEnable() {
  AdManager::actionMoreGamesChanged->Listen(this, &MoreGamesButton::RefreshContent);
  // Changes raised while the button was disabled were not heard, so it redraws at once.
  RefreshContent();
}

void MoreGamesButton::OnDisable() {
  AdManager::actionMoreGamesChanged->Forget(this);
}

void MoreAdButton::Bind(Binder& bind) {
  MoreGamesButton::Bind(bind);
  bind.Field("objContent", objContent);
}

void MoreAdButton::RefreshContent() {
  objContent->SetActive(AdManager::isMoreGamesLoaded);
}

void MoreAdButton::OnButtonTaped() {
  PlayClick();
  // The list is checked at the moment of the tap; without it, the platform's own page of games
  // opens instead.
  AdManager::isMoreGamesLoaded ? OpenPanel(UIPanelType::UIMoreGames) : SystemPorting::OpenMore();
}

void MoreAdCountTip::Bind(Binder& bind) {
  MoreGamesButton::Bind(bind);
  bind.Field("objContent", objContent).Optional("textCount", textCount);
}

void MoreAdCountTip::RefreshContent() {
  objContent->SetActive(*AdManager::moreGameCount > 0);
  // The number is an optional part of the layout, so a badge may do without it.
  if (textCount) textCount->SetText(*AdManager::moreGameCount);
}

void MoreAdCountTip::OnButtonTaped() {
  PlayClick();
  AdManager::isMoreGamesLoaded ? EnterPanel(PanelType::MoreGame) : SystemPorting::OpenMore();
}

void MoreGamesItem::Bind(Binder& bind) {
  MoreGamesButton::Bind(bind);
  bind.Field("textCount", textCount);
}

void MoreGamesItem::RefreshContent() {
  // This can disable the component itself, which is why the class does its listening from OnStart
  // and leaves OnDisable empty.
  SetActive(AdManager::isMoreGamesLoaded);
  textCount->SetText(*AdManager::moreGameCount);
  textCount->GetNode().Parent()->SetActive(*AdManager::moreGameCount > 0);
}

void MoreGamesItem::OnButtonTaped() {
  PlayEffect("button_taped");
  OpenPanel(UIPanelType::UIMoreGames);
}

}  // namespace torvane
