/*
 * Answers web requests within the process: the server time path gets the device's time with an
 * asterisk appended, anything else an error.
 */
#include "host/built_in_server.h"

#include "engine/time/date_time.h"
#include "frame/time_manager.h"

namespace torvane {

BuiltInServer::BuiltInServer(const DeviceClock& clock)
    : LocalFetcher([&clock](const std::string& address) {
        if (address == kServerTimePath) return WebReply{.body = clock.Now().ToString() + "*"};
        return WebReply{.error = "not found"};
      }) {}

}  // namespace torvane
