#pragma once

#include "engine/scene/component.h"
#include "frame/singleton.h"

namespace torvane {

struct ChestClaim;

/// Where the coins of a chest land on the home screen.
class GemEndPos : public MonoSingleton<GemEndPos> {
 public:
  void Bind(Binder& bind) override;

  /// Flies the coins in and then pays, also if the home screen has been left meanwhile.
  void Collect(const ChestClaim& claim);

 private:
  Routine LaunchCoins();

  /// Where they set off.
  Ref<Node> pos;
};

}  // namespace torvane
