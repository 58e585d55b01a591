#include "engine/net/fetch.h"

#include "engine/app.h"
#include "engine/core/guard.h"

namespace torvane {

void FetchThen(const Object* owner, const std::string& address, WebFetcher::Callback done) {
  App::Current().GetServices().web.Get(address,
                                       [life = owner->Life(), done = std::move(done)](const auto& reply) {
                                         if (life.Alive()) RunGuarded([&] { done(reply); });
                                       });
}

Fetch::Fetch(const std::string& address) : reply(std::make_shared<std::optional<WebReply>>()) {
  App::Current().GetServices().web.Get(address, [slot = reply](const WebReply& answer) { *slot = answer; });
}

void Fetch::await_suspend(Routine::Frame frame) const {
  Until([slot = reply] { return slot->has_value(); }).await_suspend(frame);
}

}  // namespace torvane
