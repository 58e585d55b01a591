/*
 * Keeps the stack of the older panels and turns the Back key into a close or a pause. A panel is
 * found or built on its first use, kept in a map by type, and then entered, paused, resumed and
 * exited as the stack changes. The stack and the flags are settled before a panel's own hook runs,
 * because that hook may enter or exit panels itself. At the card table, entering a panel shuts off
 * card taps and emptying the stack gives them back.
 */
#include "frame/panels/panel_manager.h"

#include "cardtable/game_manager.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/ui/input.h"
#include "frame/dictionary_extension.h"
#include "frame/panels/panel_base.h"
#include "frame/scene_mngr.h"
#include "frame/settings/panel_pause.h"
#include "frame/shortcuts.h"
#include "frame/title/start_game_panel.h"

namespace torvane {
namespace {

bool AtCardTable() {
  return *SceneMngr::currentScene == CurrentScene::Game;
}

bool LevelIsOver() {
  const GameManager* table = GameManager::TryInstance();
  return table && table->isGameOver;
}

}  // namespace

TORVANE_COMPONENT(PanelManager);

void PanelManager::Bind(Binder& bind) {
  bind.Handler("EnterPanel", static_cast<void (PanelManager::*)(PanelType)>(&PanelManager::EnterPanel));
  bind.Handler("ExitPanel", [this] { ExitPanel(); });
}

PanelBase& PanelManager::GetOrCreatePanel(PanelType panelType) {
  if (PanelBase* cached = GetPanel(panelType)) return *cached;

  const std::string_view name = LayoutOf(panelType);
  LogDebug("{}", name);
  Node* placed = GetNode().Find(name);
  PanelBase& panel = (placed ? *placed : Instantiate(name, GetNode())).Need<PanelBase>();
  panelList[panelType] = panel;
  return panel;
}

void PanelManager::Adopt(PanelBase& panel) {
  Node& node = panel.GetNode();
  if (node.Parent() != &GetNode()) node.SetParent(GetNode());
  node.SetLocalScale(1);
  node.SetAnchoredPosition({0, 0});
  panel.GetData();
}

void PanelManager::EnterPanel(PanelType panelType) {
  EnterPanel(GetOrCreatePanel(panelType));
}

void PanelManager::EnterPanel(PanelBase& panel) {
  // Both flags are false only before the first entry, because MarkClosed leaves the closing flag
  // set. Adopt, and with it GetData, thus runs once per panel.
  const bool firstEntry = !panel.IsOpen() && !panel.IsClosing();
  if (firstEntry) Adopt(panel);

  if (PanelBase* covered = Top(); covered && covered != &panel) covered->OnPause();
  // It is stacked before OnEnter runs, which may itself open or close a panel.
  std::erase(panelStack, Ref(panel));
  // Any earlier place was just erased, so a panel is stacked at most once: entering A over A, B
  // gives B, A.
  panelStack.push_back(panel);
  panel.GetNode().MoveToFront();
  panel.PrepareToEnter();
  if (AtCardTable()) SetTableTaps(false);
  panel.OnEnter();
}

void PanelManager::ExitPanel() {
  if (PanelBase* top = Top()) ExitPanel(*top);
}

void PanelManager::ExitPanel(PanelBase& panel) {
  const bool wasOnTop = Top() == &panel;
  if (std::erase(panelStack, Ref(panel)) == 0) return;
  // With A, B, C stacked, closing C makes B the uncovered panel, which resumes, while closing A
  // resumes none. If C's OnExit enters D, the top is no longer B, and B is not resumed.
  const PanelBase* uncovered = wasOnTop ? Top() : nullptr;

  panel.MarkClosed();
  panel.OnExit();
  if (!Top()) {
    if (AtCardTable()) SetTableTaps(true);
  } else if (Top() == uncovered) {
    Top()->OnResume();
  }
}

void PanelManager::OnLoadScene() {
  while (PanelBase* top = Top()) {
    panelStack.pop_back();
    top->MarkClosed();
    top->OnLoadScene();
  }
}

PanelBase* PanelManager::Top() const {
  return panelStack.empty() ? nullptr : panelStack.back().Get();
}

bool PanelManager::IsOnTop(PanelType panelType) const {
  // The first test matters: with an empty stack and a type never entered, both sides of the
  // comparison are null.
  return Top() && Top() == GetPanel(panelType);
}

PanelBase* PanelManager::GetPanel(PanelType panelType) const {
  return DictionaryExtension::TryGet(panelList, panelType).Get();
}

void PanelManager::OnFrame() {
  if (!Input::Current().BackWentDown() || SceneMngr::Instance().IsSwitching() ||
      StartGamePanel::CoversPanels())
    return;
  if (!Top()) {
    // A level that is over leads on through its own panels; its pause panel would offer to quit it.
    if (AtCardTable() && LevelIsOver()) return;
    PlayClick();
    PanelPause::Open(AtCardTable() ? SettingType::Game : SettingType::Level);
  } else if (Top()->ClosesOnBack()) {
    ExitPanel();
  }
}

}  // namespace torvane
