#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "platform/promotion/store_link.h"

namespace torvane {

class Image;

/// A row of other games' icons, the least tapped first.
class IconAd : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void RefreshContent();
  void OnButtonAdTaped(int index);

 private:
  Ref<Node> objContent;
  std::vector<Ref<Image>> imageAds;
  std::vector<Ref<Node>> objTips;
  /// The manager's list changes while icons load.
  std::vector<StoreLink> shownLinks;
};

/// The banner of the pause screen.
class LeftAd : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override { RefreshContent(); }
  void RefreshContent();
  void OnButtonPlayGameTadped();

 private:
  Ref<Node> leftAd;
  Ref<Image> leftAdImage;
  Ref<Node> objTips;
  size_t adIndex = 0;
};

}  // namespace torvane
