#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/web_fetcher.h"

namespace torvane {

struct FetchLimits {
  std::size_t maxBytes = 4 << 20;
  int timeoutMilliseconds = 30'000;
};

/// Fetches over http and https, and nothing else: replies may name further addresses, and those must not
/// reach local files. The network library starts with the first request; when it cannot, each request is
/// answered with the reason.
class CurlFetcher final : public WebFetcher {
 public:
  /// `server` is the content server's scheme and host.
  explicit CurlFetcher(std::string server, FetchLimits limits = {});
  ~CurlFetcher() override;

  void Get(const std::string& address, Callback done) override;
  void Poll() override;
  bool Busy() const override { return !transfers.empty(); }

 private:
  struct Transfer;

  bool Start();

  std::string server;
  FetchLimits limits;
  bool started = false;
  void* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace torvane
