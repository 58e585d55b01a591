/*
 * Runs the entry, covering and exit of one panel, from its dimming mask to its particles.
 * PanelManager calls PrepareToEnter before OnEnter and MarkClosed before OnExit, and the open flag
 * these set decides whether the fade that ends an exit may still hide the panel. GetData has to
 * come before all of them, since it finds the mask and the body.
 */
#include "frame/panels/panel_base.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/panels/panel_manager.h"
#include "frame/shortcuts.h"
#include "platform/promotion/bottom_ads.h"

namespace torvane {
namespace {

constexpr float kMaskAlpha = 0.85f;
constexpr float kMaskOutTime = 0.35f;
constexpr float kParticleDelay = 0.5f;

}  // namespace

TORVANE_COMPONENT(PanelBase);

void PanelBase::Bind(Binder& bind) {
  bind.Optional("particle", particle);
  bind.Handler("Exit", &PanelBase::Close).Handler("OnCloseButtonTaped", &PanelBase::OnCloseButtonTaped);
}

void PanelBase::GetData() {
  mask = GetNode().Need<Image>();
  animator = GetNode().GetBelow<Animator>();
  panel = GetNode().Child(0);
  // The body's resting place, which CancelExit restores when a new entry interrupts the close.
  bodyPosition = panel->LocalPosition();
  bodyScale = panel->LocalScale();
}

void PanelBase::OnEnter() {
  PlaySound(SoundName::PanelEnter);
  SetActive(true);
  FadeMaskIn();
  BottomAds::Instance().Show();
}

void PanelBase::FadeMaskIn(float seconds) {
  tween::Fade(mask, kMaskAlpha, seconds);
}

void PanelBase::OnExit() {
  PlaySound(SoundName::PanelExit);
  if (animator) animator->SetTrigger("Close");
  tween::Fade(mask, 0, kMaskOutTime).Then(this, [this] { Hide(); });
  BottomAds::Instance().Init();
}

void PanelBase::OnPause() {
  pendingParticles.Cancel();
  for (const auto& object : particle) object->SetActive(false);
}

void PanelBase::OnResume() {
  pendingParticles = After(kParticleDelay, [this] { ShowParticle(); });
}

void PanelBase::ShowParticle() {
  for (const auto& object : particle) object->SetActive(true);
}

void PanelBase::Close() {
  PanelManager::Instance().ExitPanel(*this);
}

void PanelBase::OnCloseButtonTaped() {
  PlayClick();
  Close();
}

void PanelBase::Hide() {
  if (!IsOpen()) SetActive(false);
}

void PanelBase::PrepareToEnter() {
  if (IsOpen()) {
    // OnPause may have hidden the particles while the panel was covered, and entering again brings
    // no OnResume, so they are shown here.
    ShowParticle();
  } else if (IsClosing()) {
    CancelExit();
  }
  MarkOpen();
}

void PanelBase::CancelExit() {
  tween::Kill(this);
  tween::Kill(GetNode());
  // The exit's fade to 0 must not run against the fade to 0.85 that OnEnter starts next.
  tween::Kill(mask);
  if (!ActiveSelf()) return;

  // Caught halfway out. Deactivating also sends the animator back to its opening clip.
  if (animator) tween::Kill(animator->GetNode());
  tween::Kill(panel);
  panel->SetLocalPosition(bodyPosition);
  panel->SetLocalScale(bodyScale);
  SetActive(false);
}

}  // namespace torvane
