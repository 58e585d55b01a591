/*
 * Carries a panel of the newer framework from opening to removal. Close only starts the close
 * animation; the panel leaves the stack when OnCloseAnimationFinshied is called at its end, which
 * has UIManager remove it and then lets card taps through.
 */
#include "frame/panels/ui_base_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "frame/panels/ui_manager.h"
#include "frame/shortcuts.h"

namespace torvane {

TORVANE_COMPONENT(UIBasePanel);

void UIBasePanel::Bind(Binder& bind) {
  bind.Handler("OnCloseButtonTaped", &UIBasePanel::OnCloseButtonTaped).Handler("Close", &UIBasePanel::Close);
  bind.Handler("OnCloseAnimationFinshied", &UIBasePanel::OnCloseAnimationFinshied);
  bind.Handler("OnOpenAnimationFinshied", &UIBasePanel::OnOpenAnimationFinshied);
}

void UIBasePanel::Init() {
  animator = GetNode().GetBelow<Animator>();
}

void UIBasePanel::OnEnter() {
  SetTableTaps(false);
  PlayEffect("dailog_enter");
  SetActive(true);
  if (animator) animator->SetTrigger("open");
}

void UIBasePanel::OnExit() {
  PlayEffect("dailog_exit");
}

void UIBasePanel::OnCloseAnimationFinshied() {
  // A late report from a panel already off the stack must not give card taps back.
  if (!IsOpen()) return;
  UIManager::Instance().ClosePanel(*this);
  SetTableTaps(true);
}

void UIBasePanel::Close() {
  if (!IsOpen() || IsClosing()) return;
  MarkClosing();
  if (animator && animator->IsLive()) {
    animator->SetTrigger("close");
  } else {
    // Without a live animator no end would be reported, so the last step is taken at once.
    OnCloseAnimationFinshied();
  }
}

void UIBasePanel::OnCloseButtonTaped() {
  PlayEffect("button_taped");
  Close();
}

void UIBasePanel::InactivePanel() {
  GetNode().MoveToBack();
  SetActive(false);
}

}  // namespace torvane
