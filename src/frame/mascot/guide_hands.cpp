/*
 * Pins one hand to its parent's origin on every frame, and gates the other kind through a shared
 * count that Show raises and Hide clears.
 */
#include "frame/mascot/guide_hands.h"

#include "engine/scene/node.h"

namespace torvane {

TORVANE_COMPONENT(PublicSkeleton);
TORVANE_COMPONENT(OnlyOneGuide);

void PublicSkeleton::ChangeParent(Node& transformSkeletonParent) {
  GetNode().SetParent(transformSkeletonParent);
  GetNode().SetLocalPosition(Vec3(0));
}

void PublicSkeleton::OnFrame() {
  GetNode().SetLocalPosition(Vec3(0));
}

void OnlyOneGuide::Show() {
  if (*count != 0) return;
  SetActive(true);
  ++*count;
}

void OnlyOneGuide::Hide() {
  if (!ActiveSelf()) return;
  count = 0;
  SetActive(false);
}

}  // namespace torvane
