#include "engine/net/curl_fetcher.h"

#include <curl/curl.h>

#include <algorithm>
#include <iterator>

#include "engine/core/error.h"
#include "engine/core/late_library.h"

namespace torvane {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

LateLibrary curl("libcurl.so.4");
TORVANE_LATE_FUNCTION(curl, curl_global_init);
TORVANE_LATE_FUNCTION(curl, curl_global_cleanup);
TORVANE_LATE_FUNCTION(curl, curl_multi_init);
TORVANE_LATE_FUNCTION(curl, curl_multi_cleanup);
TORVANE_LATE_FUNCTION(curl, curl_multi_add_handle);
TORVANE_LATE_FUNCTION(curl, curl_multi_remove_handle);
TORVANE_LATE_FUNCTION(curl, curl_multi_perform);
TORVANE_LATE_FUNCTION(curl, curl_multi_info_read);
TORVANE_LATE_FUNCTION(curl, curl_easy_init);
TORVANE_LATE_FUNCTION(curl, curl_easy_cleanup);
TORVANE_LATE_FUNCTION(curl, curl_easy_setopt);
TORVANE_LATE_FUNCTION(curl, curl_easy_getinfo);
TORVANE_LATE_FUNCTION(curl, curl_easy_strerror);

}  // namespace

struct CurlFetcher::Transfer {
  Transfer(CURLM* multi, std::size_t maxBytes, Callback done)
      : multi(multi), maxBytes(maxBytes), done(std::move(done)) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    if (!easy) return;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.reply.body.size() + count > transfer.maxBytes) return 0;
    transfer.reply.body.append(bytes, count);
    return count;
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) {
      reply = {.error = "the reply is too large"};
    } else if (result != CURLE_OK) {
      reply = {.error = curl_easy_strerror(result)};
    } else if (status / 100 != 2) {
      reply = {.error = fmt::format("status {}", status)};
    }
    finished = true;
  }

  CURLM* multi;
  /// None when the library could not start.
  CURL* easy = multi ? curl_easy_init() : nullptr;
  std::size_t maxBytes;
  Callback done;
  WebReply reply;
  bool finished = false;
};

CurlFetcher::CurlFetcher(std::string serverAddress, FetchLimits limits)
    : server(std::move(serverAddress)), limits(limits) {
  while (server.ends_with('/')) server.pop_back();
  curl.Expect();
}

CurlFetcher::~CurlFetcher() {
  transfers.clear();
  if (multi) curl_multi_cleanup(multi);
  if (started) curl_global_cleanup();
}

bool CurlFetcher::Start() {
  if (!started && curl.Open()) started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (started && !multi) multi = curl_multi_init();
  return multi;
}

void CurlFetcher::Get(const std::string& address, Callback done) {
  auto& transfer = *transfers.emplace_back(
      std::make_unique<Transfer>(Start() ? multi : nullptr, limits.maxBytes, std::move(done)));
  CURL* easy = transfer.easy;
  if (!easy) {
    const std::string& why = curl.Failure();
    transfer.reply = {.error = why.empty() ? "the network library cannot start"
                                           : fmt::format("the network library cannot start: {}", why)};
    transfer.finished = true;
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, (address.starts_with('/') ? server + address : address).c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutMilliseconds));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) transfer.Finish(CURLE_FAILED_INIT);
}

void CurlFetcher::Poll() {
  if (transfers.empty()) return;
  int remaining = 0;
  if (multi) curl_multi_perform(multi, &remaining);
  while (const CURLMsg* message = multi ? curl_multi_info_read(multi, &remaining) : nullptr) {
    for (const auto& transfer : transfers) {
      if (message->msg == CURLMSG_DONE && transfer->easy == message->easy_handle) {
        transfer->Finish(message->data.result);
      }
    }
  }

  // Callbacks may start new requests, so the finished ones leave the list first.
  const auto ended = std::ranges::stable_partition(transfers, [](const auto& t) { return !t->finished; });
  std::vector<std::unique_ptr<Transfer>> finished;
  std::ranges::move(ended, std::back_inserter(finished));
  transfers.erase(ended.begin(), ended.end());
  for (const auto& transfer : finished) transfer->done(transfer->reply);
}

}  // namespace torvane
