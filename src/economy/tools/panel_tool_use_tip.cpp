/*
 * Shows one tool's picture and name for a second, then shrinks the panel away and hides it.
 * OnEnter reads the shared toolIndex once to choose both, so it must be set beforehand; the value
 * 8 bypasses the BoosterType lookups and has a sprite and text of its own.
 */
#include "economy/tools/panel_tool_use_tip.h"

#include "economy/tools/booster_type.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "platform/promotion/bottom_ads.h"

namespace torvane {
namespace {

constexpr int kTwoExtraCards = 8;
constexpr int kTwoExtraCardsText = 209;
constexpr float kShowTime = 1;
constexpr float kShrinkTime = 0.5f;

}  // namespace

TORVANE_COMPONENT(PanelToolUseTip);

void PanelToolUseTip::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("toolImage", toolImage).Field("toolName", toolName);
}

void PanelToolUseTip::OnEnter() {
  PanelBase::OnEnter();
  BottomAds::Instance().Init();
  PlaySound(SoundName::UseTool);
  const auto tool = static_cast<BoosterType>(*toolIndex);
  const bool extraCards = *toolIndex == kTwoExtraCards;
  toolImage->SetSprite(extraCards ? "tool_plus_two" : ToolSprite(tool));
  toolName->SetText(extraCards ? MainText(kTwoExtraCardsText) : ToolName(tool));
  CloseAfter(kShowTime);
}

void PanelToolUseTip::OnExit() {
  tween::Scale(panel, 0.0f, kShrinkTime).Eased(Ease::InBack).Then(this, [this] {
    // The tween ends at scale 0, so the scale is restored before hiding or the panel would come
    // back invisible.
    panel->SetLocalScale(1);
    Hide();
  });
}

}  // namespace torvane
