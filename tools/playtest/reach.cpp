/*
 * Finds out which buttons a tap would hit at this moment, by probing points on each one and asking
 * what lies under the pointer there. Naming, tapping and the commands build on that list. It is a
 * snapshot with plain pointers into the scene, so take a new one after frames have run.
 */
#include "playtest/reach.h"

#include "engine/scene/scene.h"
#include "engine/scene/view.h"
#include "engine/ui/input.h"
#include "frame/panels/panel.h"
#include "frame/panels/ui_manager.h"
#include "playtest/session.h"

namespace torvane {

bool ReachableButton::IsCalled(std::string_view name) const {
  return button->GetNode().Name() == name ||
         std::ranges::any_of(button->TapActions(),
                             [name](const Action& action) { return action.HandlerName() == name; });
}

std::vector<ReachableButton> ReachableButtons() {
  // Offsets from the centre as fractions of the button's size: on a 200 by 100 area, {0, 0.4} lies
  // 40 units off centre. The centre comes first and is therefore preferred.
  constexpr Vec2 kProbes[] = {{0, 0},    {0, 0.4f},       {0, -0.4f},     {-0.4f, 0},
                              {0.4f, 0}, {-0.45f, 0.45f}, {0.45f, -0.45f}};
  std::vector<ReachableButton> reachable;
  if (!Input::Current().InterfaceEnabled()) return reachable;
  const View& view = View::Current();
  for (Button* button : Scene::Current().Root().GetAllBelow<Button>()) {
    if (!button->IsLive() || !button->Interactable()) continue;
    const Rect area = button->GetNode().LocalRect();
    for (const Vec2 probe : kProbes) {
      const Vec2 point = button->GetNode().WorldTransform().Project(area.Centre() + probe * area.Size());
      // The hit node may be a child of the button, so its target is compared, not the node itself.
      if (!view.WorldBounds().Contains(point) || TargetOf(NodeUnderPointer(point)) != button) continue;
      reachable.push_back({button, view.ToPixels(point)});
      break;
    }
  }
  return reachable;
}

bool TapButton(Session& session, std::string_view name) {
  for (const ReachableButton& button : ReachableButtons()) {
    if (!button.IsCalled(name)) continue;
    session.Tap(button.pixel);
    return true;
  }
  return false;
}

const Node* FrontPanel() {
  const Node* front = nullptr;
  for (const Node* child : UIPanelViews::Instance().GetNode().Children()) {
    const Panel* panel = child->Get<Panel>();
    // Later children replace earlier ones, so the last open panel wins.
    if (panel && panel->IsOpen()) front = child;
  }
  return front;
}

}  // namespace torvane
