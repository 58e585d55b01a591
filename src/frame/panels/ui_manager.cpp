/*
 * Keeps the stack of the newer panels and slides one shared mask beneath whichever is on top.
 * OpenPanel builds or reuses a panel, stacks it and places the mask before the panel is marked
 * open and entered. ClosePanel removes a panel at once and resumes the one it uncovered. The mask
 * fades out with the last panel, and a check once a second takes down one left behind.
 */
#include "frame/panels/ui_manager.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/dictionary_extension.h"
#include "frame/panels/ui_base_panel.h"
#include "frame/shortcuts.h"

namespace torvane {
namespace {

constexpr float kMaskAlpha = 0.7f;
constexpr float kMaskFadeTime = 0.3f;
constexpr float kWatchdogPeriod = 1;

Ref<Image> Mask() {
  return UIPanelViews::Instance().objMask;
}

}  // namespace

UIBasePanel* UIManager::GetOrCreatePanel(UIPanelType panelType) {
  if (UIBasePanel* cached = GetPanel(panelType)) return cached;
  if (!LayoutExists(LayoutOf(panelType))) {
    LogDebug("{} has no layout", EnumName(panelType));
    return nullptr;
  }
  auto& panel = Instantiate<UIBasePanel>(LayoutOf(panelType), UIPanelViews::Instance().GetNode());
  panelDict[panelType] = panel;
  return &panel;
}

void UIManager::OpenPanel(UIPanelType panelType) {
  LogDebug("OpenPanel panelType {}", EnumName(panelType));
  if (panelType == UIPanelType::UIStore) PlayEffect("coins_shop_open");
  UIBasePanel* panel = GetOrCreatePanel(panelType);
  if (!panel || panel->IsOpen()) return;

  if (UIBasePanel* covered = Top()) covered->OnPause();
  panelStack.push_back(panel);
  panel->GetNode().MoveToFront();
  PlaceMask();
  // PlaceMask leaves the mask inactive under the two unmasked panels, and then there is nothing to
  // fade.
  if (Mask()->ActiveSelf()) {
    tween::Kill(Mask());
    Mask()->SetColor(Mask()->GetColor().WithAlpha(0));
    tween::Fade(Mask(), kMaskAlpha, kMaskFadeTime);
  }
  panel->MarkOpen();
  panel->Init();
  panel->OnEnter();
}

void UIManager::ClosePanel() {
  if (UIBasePanel* top = Top()) ClosePanel(*top);
}

void UIManager::ClosePanel(UIBasePanel& panel) {
  const bool wasOnTop = Top() == &panel;
  if (std::erase(panelStack, Ref(panel)) == 0) return;
  panel.MarkClosed();
  panel.OnExit();
  panel.InactivePanel();

  if (UIBasePanel* top = Top()) {
    if (wasOnTop) top->OnResume();
    PlaceMask();
  } else {
    tween::Kill(Mask());
    tween::Fade(Mask(), 0, kMaskFadeTime).ThenHide(Mask()->GetNode());
  }
}

void UIManager::PlaceMask() {
  const UIBasePanel* top = Top();
  Node& mask = Mask()->GetNode();
  mask.SetActive(top != GetPanel(UIPanelType::UITips) && top != GetPanel(UIPanelType::UIAddMovesAndBoosters));
  // Moving the mask to the front first takes it out of the count. From mask, A, B it goes to A, B,
  // mask, where B has index 1, and placing the mask at 1 gives A, mask, B. Without the move, B's
  // index would be 2, one too many.
  mask.MoveToFront();
  mask.SetSiblingIndex(top->GetNode().SiblingIndex());
}

void UIManager::CleanUp() {
  while (Top()) ClosePanel();
  // The map is emptied before any node is destroyed, so a lookup made meanwhile finds no panel on
  // its way out.
  for (const auto& [type, panel] : std::exchange(panelDict, {})) {
    if (panel) panel->GetNode().Destroy();
  }
}

UIBasePanel* UIManager::GetPanel(UIPanelType panelType) const {
  return DictionaryExtension::TryGet(panelDict, panelType).Get();
}

UIBasePanel* UIManager::Top() const {
  return panelStack.empty() ? nullptr : panelStack.back().Get();
}

TORVANE_COMPONENT(UIPanelViews);

void UIPanelViews::Bind(Binder& bind) {
  bind.Field("objMask", objMask);
}

void UIPanelViews::OnStart() {
  Every(kWatchdogPeriod, kWatchdogPeriod, [this] { OnButtonPanelMaskTaped(); });
}

void UIPanelViews::OnButtonPanelMaskTaped() {
  const auto showing = [](const Ref<UIBasePanel>& panel) { return panel && panel->IsActive(); };
  // A mask still fading is left for a later tick, so the fade of the last close can finish.
  if (std::ranges::none_of(UIManager::Instance().PanelStack(), showing) && !tween::IsRunning(objMask)) {
    objMask->SetActive(false);
  }
}

}  // namespace torvane
