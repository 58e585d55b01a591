#pragma once

#include "engine/core/log.h"
#include "engine/platform_side.h"

namespace torvane {

/// No store, videos or links: calls go to the debug log and are never answered.
class AbsentPlatform final : public PlatformSide {
 public:
  void Call(const PlatformCall& call) override { LogDebug("no platform side takes {}", call.method); }
  void OpenUrl(const std::string& url) override { LogDebug("no platform side opens {}", url); }
};

}  // namespace torvane
