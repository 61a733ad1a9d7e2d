/*
 * Fetches web addresses with libcurl. Perform checks the address, sets up a handle and blocks
 * until the transfer ends, while OnBytes passes the body on to the transfer's own callback and
 * OnProgress watches for cancelling. WebClient builds on this: it gathers the body in memory,
 * leaves the running to a Network and answers through a Reply.
 */
#include "platform/services/network.h"

#include <curl/curl.h>

#include <memory>

namespace platform {
namespace {

using namespace engine;

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kConnectSeconds = 10;
constexpr long kMostSilentSeconds = 20;

// What the curl callbacks share, reached through their context pointer. It holds references, so
// the transfer and the flag must outlive it.
struct Progress {
  const Transfer& transfer;
  const std::atomic<bool>& cancelled;
  std::int64_t received = 0;
  std::string refusal = {};
};

// Returning less than was offered makes curl stop. The limit is checked before the piece is passed
// on: with at most 100 bytes allowed and 90 received, a piece of 20 is refused whole.
std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* context) {
  auto& progress = *static_cast<Progress*>(context);
  progress.received += static_cast<std::int64_t>(count);
  const Result<> taken = progress.received > progress.transfer.mostBytes
                             ? Failure{"the answer is too large"}
                             : progress.transfer.take({bytes, count});
  // Kept because curl itself would report only a failed write.
  progress.refusal = taken.Error();
  return taken ? count : 0;
}

// Anything but zero makes curl abort the transfer.
int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Progress*>(context)->cancelled;
}

// Certificates and host names are checked by default.
void Configure(CURL* curl, Progress& progress) {
  const Transfer& transfer = progress.transfer;
  const bool secure = transfer.address.starts_with("https:");
  curl_easy_setopt(curl, CURLOPT_URL, transfer.address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
  // A transfer that began with https may not be redirected to plain http.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : kProtocols);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Latchkey");
  // Without this curl may use signals for its timeouts, which does not go well with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  // Bounds the whole transfer, connecting included: 20 seconds become 20000 ms.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.mostSeconds * 1000));
  // Ends a transfer that stays below one byte a second for kMostSilentSeconds, which matters when
  // mostSeconds allows longer than that.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kMostSilentSeconds);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBytes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);
  // Progress is off by default, and OnProgress would not be called.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
}

}  // namespace

Result<int> Perform(const Transfer& transfer, const std::atomic<bool>& cancelled) {
  if (transfer.address.empty()) return Failure{"no address is configured"};
  if (!IsWebAddress(transfer.address)) return Failure{"only http(s) addresses are fetched"};
  // Runs once, on the first transfer, and its outcome holds for the rest of the process.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(ready ? curl_easy_init() : nullptr,
                                                                 &curl_easy_cleanup);
  if (!curl) return Failure{"the web client cannot start"};

  Progress progress{transfer, cancelled};
  Configure(curl.get(), progress);
  const CURLcode outcome = curl_easy_perform(curl.get());
  // Checked first, as a refusal also makes curl fail, with a vaguer reason.
  if (!progress.refusal.empty()) return Failure{progress.refusal};
  if (outcome != CURLE_OK) return Failure{curl_easy_strerror(outcome)};
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  // An HTTP error such as 404 is still a result here, not a Failure.
  return static_cast<int>(status);
}

Request<WebResponse> WebClient::Get(const std::string& address) {
  const Reply<WebResponse> reply(inbox);
  const auto request = reply.GetRequest();
  // Shared by both callbacks, which outlive this call.
  const auto body = std::make_shared<std::string>();
  Transfer transfer{address};
  transfer.take = [body](std::string_view bytes) -> Result<> {
    body->append(bytes);
    return Done();
  };
  transfer.finish = [body, reply](const Result<int>& status) {
    // The body can be moved out because finish is called once.
    status ? reply.Send(WebResponse{*status, std::move(*body)}) : reply.Fail(status.Error());
  };
  network.Start(std::move(transfer));
  return request;
}

}  // namespace platform
