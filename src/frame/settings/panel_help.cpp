/*
 * Shows one page of the rules at a time: Next and Last both go through Turn, which moves the
 * shared tipIndex, and ShowTip then redraws the page and both buttons from it.
 */
#include "frame/settings/panel_help.h"

#include "engine/scene/binder.h"
#include "frame/shortcuts.h"

namespace torvane {

TORVANE_COMPONENT(PanelHelp);

void PanelHelp::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("text", text).Field("objItems", objItems).Field("pageMarks", pageMarks);
  bind.Field("lastButton", lastButton).Field("nextButton", nextButton);
  bind.Handler("Next", &PanelHelp::Next).Handler("Last", &PanelHelp::Last);
}

void PanelHelp::OnEnter() {
  ShowTip();
  PanelBase::OnEnter();
}

void PanelHelp::Turn(int pages) {
  PlayClick();
  // With 4 pages, Next on index 3 stays at 3. The bounds need at least one page, since an empty
  // text makes LastPage() -1.
  tipIndex = std::clamp(*tipIndex + pages, 0, LastPage());
  ShowTip();
}

void PanelHelp::ShowTip() {
  ShowOnly(text, tipIndex);
  ShowOnly(objItems, tipIndex);
  ShowOnly(pageMarks, tipIndex);
  lastButton->SetActive(*tipIndex > 0);
  nextButton->SetActive(*tipIndex < LastPage());
}

}  // namespace torvane
