/*
 * Two panels around the seed video: one offers it, the other shows a count that its opener leaves
 * in a static. WatchVideo stores the bonus type and the seed count in statics before the ad opens,
 * because the panel closes without passing anything on.
 */
#include "levels/legacy/seed_video_panels.h"

#include "cardscreen/hud/ui_counters.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "levels/legacy/panel_pass.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"

namespace torvane {

TORVANE_COMPONENT(PanelGetSeed);
TORVANE_COMPONENT(PanelPassVideo);

void PanelGetSeed::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("seedCountText", seedCountText).Handler("ButtonAwesome", &PanelBase::Close);
}

void PanelGetSeed::OnEnter() {
  // The entrance is played here in full, without PanelBase::OnEnter.
  PlaySound(SoundName::PanelEnter);
  SetActive(true);
  tween::Fade(mask, 0.8f, 0.25f);
  seedCountText->SetText("x" + std::to_string(*seedCount));
}

void PanelPassVideo::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("offerText", offerText).Handler("WatchVideo", &PanelPassVideo::WatchVideo);
}

void PanelPassVideo::OnBuilt() {
  // The amount is a constant, so one write at building serves each later entry.
  offerText->SetText("x" + std::to_string(PanelPass::kVideoSeeds));
}

void PanelPassVideo::WatchVideo() {
  SystemNotify::videoBonusType = kVideoPassSeeds;
  UI_SeedCount::seedCount = PanelPass::kVideoSeeds;
  OnCloseButtonTaped();
  SystemPorting::OpenVideoAd();
}

}  // namespace torvane
