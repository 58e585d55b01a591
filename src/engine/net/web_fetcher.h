#pragma once

#include <functional>
#include <string>
#include <vector>

namespace torvane {

struct WebReply {
  /// Text or picture bytes; empty after an error.
  std::string body;
  /// Why the request failed; empty when it did not.
  std::string error;

  bool Ok() const { return error.empty(); }
};

/// Plain GET requests that finish on the main thread.
class WebFetcher {
 public:
  using Callback = std::function<void(const WebReply&)>;

  virtual ~WebFetcher() = default;

  /// `address` is a path on the content server ("/ad/...") or a whole http or https URL. `done` is called
  /// once, from a later Poll(), whatever the outcome.
  virtual void Get(const std::string& address, Callback done) = 0;
  /// Moves the requests on without waiting, and calls back those that have finished.
  virtual void Poll() = 0;
  /// Some request has not been called back yet.
  virtual bool Busy() const = 0;
};

/// Answers every request from a function at the next Poll(), without touching the network.
class LocalFetcher : public WebFetcher {
 public:
  using Responder = std::function<WebReply(const std::string& address)>;

  /// Fails every request, like a device with no connection.
  LocalFetcher();
  explicit LocalFetcher(Responder respond) : respond(std::move(respond)) {}

  void Get(const std::string& address, Callback done) override;
  void Poll() override;
  bool Busy() const override { return !waiting.empty(); }

 private:
  struct Request {
    std::string address;
    Callback done;
  };

  Responder respond;
  std::vector<Request> waiting;
};

}  // namespace torvane
