/*
 * Opens a layout by name along the route that suits its kind, and lists the open panels. Show
 * tries the panel types first, then two names that stand for whole scenes, then the parts of the
 * existing scene, and makes a new instance only when none of these match. The first match ends the
 * search.
 */
#include <nlohmann/json.hpp>

#include "engine/layout/layout.h"
#include "engine/scene/node.h"
#include "frame/legacy/scene_manager.h"
#include "frame/panels/panel_base.h"
#include "frame/panels/panel_manager.h"
#include "frame/panels/ui_manager.h"
#include "frame/scene_mngr.h"
#include "frame/shortcuts.h"
#include "playtest/command.h"
#include "playtest/home_commands.h"
#include "playtest/session.h"

namespace torvane {
namespace {

// Looks at direct children only and keeps their order, so two results can be compared as plain
// text, as the monkey does around a Back press.
std::string PrintPanels(Session&, const Arguments&) {
  auto names = nlohmann::json::array();
  for (const Node* child : UIPanelViews::Instance().GetNode().Children()) {
    const Panel* panel = child->Get<Panel>();
    if (panel && panel->IsOpen()) names.push_back(child->Name());
  }
  return names.dump();
}

void Show(const std::string& layout) {
  for (const PanelType type : EnumValues<PanelType>()) {
    if (LayoutOf(type) == layout) return EnterPanel(type);
  }
  for (const UIPanelType type : EnumValues<UIPanelType>()) {
    if (LayoutOf(type) == layout) return OpenPanel(type);
  }

  if (layout == "UIMap") return SceneManager::Instance().LoadScene1(SceneType::Level);
  if (layout == "MainScene") return SceneManager::Instance().LoadScene1(SceneType::Main);

  // A part of the scene exists only once, and shows with the screen that holds it.
  SceneMngr& scenes = SceneMngr::Instance();
  // Nodes below the panel views are excluded: a layout instantiated there earlier is not a part of
  // the scene, and falls through to a new instance.
  if (const Node* part = scenes.GetNode().FindBelow(layout);
      part && !part->IsWithin(UIPanelViews::Instance().GetNode())) {
    if (part->IsWithin(*scenes.objGame) && !scenes.objGame->ActiveSelf()) scenes.GotoSceneGame();
    if (part->IsWithin(*scenes.objLevel) && !scenes.objLevel->ActiveSelf()) scenes.GotoSceneLevel();
    return;
  }

  Node& node = Instantiate(layout, UIPanelViews::Instance().GetNode());
  // The manager has to enter a PanelBase itself; anything else only needs to be active.
  if (auto* panel = node.Get<PanelBase>()) return PanelManager::Instance().EnterPanel(*panel);
  node.SetActive(true);
}

void Open(Session& session, const Arguments& arguments) {
  const std::string layout = arguments.At(0);
  // Checked before the title is skipped, so a misspelt name leaves the session as it was.
  if (!LayoutExists(layout)) throw Error("there is no layout {}", layout);
  if (layout != "Title") SkipTitle(session);
  Show(layout);
  session.Frame();
}

const Command kCommands[] = {{"open", Open}, {"print panels", PrintPanels}};

}  // namespace
}  // namespace torvane
