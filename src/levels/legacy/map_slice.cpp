/*
 * Numbers a slice's buttons upward from its first level and redraws each one.
 */
#include "levels/legacy/map_slice.h"

#include "engine/scene/binder.h"
#include "levels/legacy/level_button.h"

namespace torvane {

TORVANE_COMPONENT(MapSlice);

void MapSlice::Bind(Binder& bind) {
  bind.Field("startIndex", startIndex).Field("levelButton", levelButton);
}

void MapSlice::SetMapSlice(int index) {
  // With startIndex 17, period 2 begins at 17 + 2 * 48 = 113.
  int level = startIndex + index * totalLevelButtonCount;
  for (const auto& button : levelButton) {
    button->levelIndex = level++;
    button->ShowButtonState();
  }
}

}  // namespace torvane
