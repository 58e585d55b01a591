#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace torvane {

/// Lists the pictures of a booster.
class BooterItemImages : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  std::vector<Ref<Node>> objItems;
};

}  // namespace torvane
