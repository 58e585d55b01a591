/*
 * Gives small visual responses that reward screens share: dimming, restarting an effect and
 * announcing a tool.
 */
#include "daily_rewards/feedback.h"

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "frame/shortcuts.h"

namespace torvane {

void Dim(Graphic& graphic, bool dimmed) {
  graphic.SetColor(dimmed ? Color{0.7f, 0.7f, 0.7f, 1} : kWhite);
}

void ReplayEffect(Node& effect) {
  // Switching off first makes an effect that is still active start over.
  effect.SetActive(false);
  effect.SetActive(true);
}

void ShowToolReward(BoosterType tool) {
  ShowReward(SuccessPictureOf(tool), 1, ToolName(tool));
}

}  // namespace torvane
