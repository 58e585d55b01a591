#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace torvane {

/// Sizes what is drawn around the piles to match their cards. Its objects are laid out a tenth larger.
class TableScale : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  std::vector<Ref<Node>> objItems;
};

/// The cards of a pile lie exactly on one another; this fans edges out from under them to show how many
/// there are, and lights the open card.
class PileEdges : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnLayout() override;

  std::vector<Ref<Node>> handEdges;
  std::vector<Ref<Node>> bossEdges;
  std::vector<Ref<Node>> usedEdges;
  Ref<Node> openGlow;
};

}  // namespace torvane
