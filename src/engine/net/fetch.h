#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/net/web_fetcher.h"
#include "engine/time/routine.h"

namespace torvane {

/// A GET of a path on the content server, or of a whole URL. `done` is not called if the owner has ended.
void FetchThen(const Object* owner, const std::string& address, WebFetcher::Callback done);

/// The same in a routine: `const WebReply reply = co_await Fetch("/path");`
class Fetch {
 public:
  explicit Fetch(const std::string& address);

  bool await_ready() const { return reply->has_value(); }
  void await_suspend(Routine::Frame frame) const;
  WebReply await_resume() const { return std::move(**reply); }

 private:
  /// Shared with the request, which may outlast the routine.
  std::shared_ptr<std::optional<WebReply>> reply;
};

}  // namespace torvane
