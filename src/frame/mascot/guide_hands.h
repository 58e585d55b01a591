#pragma once

#include "frame/singleton.h"

namespace torvane {

/// The one guide hand that tutorials move to whatever they point at.
class PublicSkeleton : public MonoSingleton<PublicSkeleton> {
 public:
  void ChangeParent(Node& transformSkeletonParent);

 private:
  void OnFrame() override;
};

/// A guide hand that stays hidden while another of its kind is shown.
class OnlyOneGuide : public Component {
 public:
  void Show();
  void Hide();

  static inline AppLocal<int> count;
};

}  // namespace torvane
