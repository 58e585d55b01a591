/*
 * Fills two popups from static fields, which must be set before the panel is opened because
 * OnEnter reads them through RefreshContent. Both leave two seconds after entering by way of
 * CloseAfter, which skips the close animation.
 */
#include "frame/popups/popups.h"

#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"

namespace torvane {
namespace {

constexpr float kPopupTime = 2;

}  // namespace

TORVANE_COMPONENT(UISuccessful);

void UISuccessful::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("textTitel", textTitel).Field("textBottom", textBottom);
  bind.Field("ojbContents", ojbContents).Field("objEnterParticle", objEnterParticle);
}

void UISuccessful::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
  PlayEffect("successful");
  CloseAfter(kPopupTime);
  // Switched off first, so that it becomes active anew even if the last opening left it on.
  objEnterParticle->SetActive(false);
  objEnterParticle->SetActive(true);
}

void UISuccessful::RefreshContent() {
  textTitel->SetText(*title);
  textBottom->SetText(*content);
  ShowContent(Index(*type));
}

void UISuccessful::ShowContent(int index) {
  ShowOnly(ojbContents, index);
}

TORVANE_COMPONENT(UITips);

void UITips::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("textContent", textContent);
}

void UITips::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
  CloseAfter(kPopupTime);
}

void UITips::RefreshContent() {
  textContent->SetText(*content);
}

}  // namespace torvane
