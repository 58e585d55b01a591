#pragma once

#include "engine/net/web_fetcher.h"

namespace torvane {

class DeviceClock;

/// Stands in for the content server when none is set. It tells the time from the device's clock, which is
/// all that the daily features and the farm's offline income need, and has nothing else.
class BuiltInServer final : public LocalFetcher {
 public:
  explicit BuiltInServer(const DeviceClock& clock);
};

}  // namespace torvane
