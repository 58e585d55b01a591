#include "engine/net/web_fetcher.h"

#include <utility>

namespace torvane {

LocalFetcher::LocalFetcher()
    : respond([](const std::string&) { return WebReply{.error = "no connection"}; }) {}

void LocalFetcher::Get(const std::string& address, Callback done) {
  waiting.push_back({address, std::move(done)});
}

void LocalFetcher::Poll() {
  for (const Request& request : std::exchange(waiting, {})) request.done(respond(request.address));
}

}  // namespace torvane
