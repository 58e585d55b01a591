/*
 * Switches the button's input, then matches the look of the images and labels below it, setting
 * label alpha to 1 or 0.85.
 */
#include "frame/widgets/button_state.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace torvane {

void SetButtonAvailable(Button& button, bool available) {
  button.SetInteractable(available);
  for (Image* image : button.GetNode().GetAllBelow<Image>()) image->SetGrey(!available);
  for (Label* label : button.GetNode().GetAllBelow<Label>()) label->SetAlpha(available ? 1 : 0.85f);
}

}  // namespace torvane
