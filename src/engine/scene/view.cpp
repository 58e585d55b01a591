/*
 * Fits the height of the view to the shape of the window.
 */
#include "engine/scene/view.h"

#include "engine/core/app_local.h"

namespace torvane {

View& View::Current() {
  static AppLocal<View> view;
  return *view;
}

void View::Resize(Vec2 windowPixels) {
  pixels = {std::max(windowPixels.x, 1.0f), std::max(windowPixels.y, 1.0f)};
  // 720 by 1440 pixels gives 1.125, so halfHeight becomes 20.25. The minimum of 1 above prevents
  // division by zero.
  const float tallness = (pixels.y * kReferenceSize.x) / (pixels.x * kReferenceSize.y);
  halfHeight = kReferenceHalfHeight * std::max(tallness, 1.0f);
}

}  // namespace torvane
