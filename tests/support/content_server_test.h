#pragma once

#include <httplib.h>

#include "engine/net/curl_fetcher.h"
#include "support/game_test.h"

namespace torvane {

using namespace std::chrono_literals;

/// A real HTTP server on loopback, which the game under test is pointed at.
class ContentServerTest : public GameTest {
 protected:
  ContentServerTest() {
    server.Get("/stall", [this](const auto&, auto&) {
      while (!ending) std::this_thread::sleep_for(5ms);
    });
    server.Get("/to-file", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(mutex);
      requests.push_back(request.target);
      response.status = pages.contains(request.path) ? 200 : 503;
      response.set_content(pages.contains(request.path) ? pages[request.path] : "Sorry", "text/plain");
    });
    server.set_keep_alive_max_count(1);
    // By default the port would be shared with a test that runs at the same time.
    server.set_socket_options([](auto) {});
    session.options.server = fmt::format("http://127.0.0.1:{}/", BindToUsablePort());
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }

  ~ContentServerTest() override { StopServer(); }

  void StopServer() {
    if (ending.exchange(true)) return;
    server.stop();
    thread.join();
  }

  void Serve(const std::string& path, const std::string& body) {
    const std::lock_guard lock(mutex);
    pages[path] = body;
  }

  std::vector<std::string> TakeRequests() {
    const std::lock_guard lock(mutex);
    return std::exchange(requests, {});
  }

  /// Lets every request end without moving the game's time by more than a frame.
  void Settle() {
    WebFetcher& web = App::Current().GetServices().web;
    for (; web.Busy(); std::this_thread::sleep_for(1ms)) web.Poll();
    session.Frame();
  }

  void Launch() {
    if (session.IsRunning()) session.Quit();
    session.Launch();
    Settle();
  }

  WebReply Get(const std::string& address, int timeoutMilliseconds = 20'000) {
    CurlFetcher web(session.options.server, {.maxBytes = 1000, .timeoutMilliseconds = timeoutMilliseconds});
    WebReply reply{.error = "never called back"};
    web.Get(address, [&](const WebReply& answer) { reply = answer; });
    for (; web.Busy(); std::this_thread::sleep_for(1ms)) web.Poll();
    return reply;
  }

 private:
  /// The game skips promotion pictures whose address holds one of these numbers.
  int BindToUsablePort() {
    constexpr int kFirstPort = 20000;
    for (int port = kFirstPort + getpid() % 10000; port < 2 * kFirstPort; ++port) {
      const std::string digits = std::to_string(port);
      if (digits.find("101") != digits.npos || digits.find("90") != digits.npos) continue;
      if (server.bind_to_port("127.0.0.1", port)) return port;
    }
    throw Error("no port is free");
  }

  httplib::Server server;
  std::thread thread;
  std::atomic<bool> ending = false;
  std::mutex mutex;
  std::map<std::string, std::string> pages;
  std::vector<std::string> requests;
};

}  // namespace torvane
