/*
 * Runs HTTP transfers on one shared libcurl multi handle, without a thread of its own. Making a
 * WebRequest fills in a Transfer and hands it to the Transfers service, which gives it a share of
 * the multi handle for as long as it is out. That share is the only mark of a running transfer:
 * AnyOut counts the shares, IsDone looks for one, and Perform takes it away once libcurl reports
 * the end. Progress is made when a request starts and inside Await, which AdvanceAll and AwaitAll
 * call, so a request stands still if neither is called.
 */
#include "engine/host/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "engine/base/steady_clock.h"
#include "engine/host/host.h"
#include "engine/service.h"

namespace velmo {
namespace {

constexpr std::size_t kLargestBody = 4 << 20;
constexpr long kLongestSeconds = 60;
constexpr const char* kLoopback = "localhost,127.0.0.0/8,::1";

// The hosts that the player's environment exempts from its proxy, and this machine.
std::string HostsWithoutProxy() {
  const char* exempt = std::getenv("no_proxy");
  if (!exempt) exempt = std::getenv("NO_PROXY");
  if (!exempt) return kLoopback;
  // A lone "*" exempts every host and is passed on by itself, since libcurl takes it as a wildcard
  // only when it is the whole list.
  return exempt == std::string_view("*") ? "*" : std::string(kLoopback) + "," + exempt;
}

// Libcurl hands over each chunk as count items of size 1. A chunk that would take the body past 4
// MiB ends the transfer with a write error, and the body keeps what came before it.
std::size_t AppendToBody(const char* bytes, std::size_t, std::size_t count, std::string* body) {
  if (body->size() + count > kLargestBody) return CURL_WRITEFUNC_ERROR;
  body->append(bytes, count);
  return count;
}

}  // namespace

// Libcurl holds plain pointers to this object, its body and its headers, so it must not move while
// the easy handle lives. WebRequest therefore keeps it behind a unique_ptr.
struct WebRequest::Transfer {
  explicit Transfer(const std::string& url) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    // Keeps libcurl from using signals for time-outs, since those would act on the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kLongestSeconds);
    // Or abandoning a transfer would wait for its name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // When a reused connection dies, libcurl posts again by itself.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  }

  ~Transfer() {
    // The easy handle must leave the multi handle before it is cleaned up. The share held here
    // keeps the multi handle alive until then, even if the Transfers service has gone first.
    if (multi) curl_multi_remove_handle(multi.get(), easy);
    curl_easy_cleanup(easy);
    // Libcurl does not copy the header list, so it is freed only after the handle that points to
    // it.
    curl_slist_free_all(headers);
  }

  void AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  std::shared_ptr<CURLM> multi;  // while it is out
  std::string body;
  std::string error;
};

class WebRequest::Transfers {
 public:
  void Start(Transfer& transfer) {
    if (!m_multi) m_multi = {curl_multi_init(), curl_multi_cleanup};
    transfer.multi = m_multi;
    curl_multi_add_handle(m_multi.get(), transfer.easy);
    m_lastStart = SteadySeconds();
    Perform();
  }

  // Transfers holds one share and each running transfer another, so three running requests give a
  // count of 4. Before the first start the pointer is empty and the count is 0.
  bool AnyOut() const { return m_multi.use_count() > 1; }
  double SecondsSinceLastStart() const { return SteadySeconds() - m_lastStart; }

  // Performs at least one round if anything is out, even with 0 seconds, and then sleeps until a
  // socket stirs or the deadline comes. With nothing out it returns the seconds unchanged.
  double Await(double seconds) {
    const double deadline = SteadySeconds() + seconds;
    while (AnyOut()) {
      Perform();
      seconds = std::max(deadline - SteadySeconds(), 0.0);
      if (seconds == 0 || !AnyOut()) break;
      // Rounded up, because a remainder of 0.4 ms would otherwise become a poll of 0 ms and the
      // loop would spin until the deadline.
      curl_multi_poll(m_multi.get(), nullptr, 0, static_cast<int>(std::ceil(seconds * 1000)), nullptr);
    }
    return seconds;
  }

 private:
  void Perform() {
    int count = 0;
    curl_multi_perform(m_multi.get(), &count);
    while (const CURLMsg* ended = curl_multi_info_read(m_multi.get(), &count)) {
      Transfer* transfer = nullptr;
      curl_easy_getinfo(ended->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The message is valid only until its handle is removed, so the result is read first.
      if (ended->data.result != CURLE_OK) transfer->error = curl_easy_strerror(ended->data.result);
      curl_multi_remove_handle(m_multi.get(), transfer->easy);
      transfer->multi.reset();
    }
  }

  std::shared_ptr<CURLM> m_multi;
  double m_lastStart = 0;
};

WebRequest::WebRequest(const std::string& url, const Headers& headers)
    : m_transfer(std::make_unique<Transfer>(url)) {
  for (const auto& [name, value] : headers) m_transfer->AddHeader(name + ": " + value);
  // Set after the loop, since appending to an empty list is what gives it its first node.
  curl_easy_setopt(m_transfer->easy, CURLOPT_HTTPHEADER, m_transfer->headers);
  Service<Transfers>().Start(*m_transfer);
}

WebRequest::WebRequest(const std::string& url, std::string_view body, const Headers& headers)
    : m_transfer(std::make_unique<Transfer>(url)) {
  bool hasType = false;
  for (const auto& [name, value] : headers) {
    m_transfer->AddHeader(name + ": " + value);
    hasType |= name == "Content-Type";
  }
  if (!hasType) m_transfer->AddHeader("Content-Type: application/octet-stream");
  curl_easy_setopt(m_transfer->easy, CURLOPT_HTTPHEADER, m_transfer->headers);
  curl_easy_setopt(m_transfer->easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  // The size has to be set before this option, which copies that many bytes at once. The caller's
  // body may thus go away after the constructor. An empty view may hold a null pointer, hence the
  // literal.
  curl_easy_setopt(m_transfer->easy, CURLOPT_COPYPOSTFIELDS, body.empty() ? "" : body.data());
  Service<Transfers>().Start(*m_transfer);
}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() const { return !m_transfer->multi; }
const std::string& WebRequest::ErrorText() const { return m_transfer->error; }
const std::string& WebRequest::Body() const { return m_transfer->body; }

WebRequest::Headers WebRequest::ResponseHeaders() const {
  Headers headers;
  curl_header* header = nullptr;
  // The -1 asks for the last response of the transfer, and passing the previous header back in
  // steps to the next.
  while ((header = curl_easy_nextheader(m_transfer->easy, CURLH_HEADER, -1, header))) {
    headers.emplace_back(header->name, header->value);
  }
  return headers;
}

void WebRequest::AdvanceAll() {
  Transfers& transfers = Service<Transfers>();
  // The host decides how long a frame may wait for replies. A wait of 0 still moves every transfer
  // on by one round.
  if (transfers.AnyOut()) transfers.Await(CurrentHost().SecondsToAwaitWeb(transfers.SecondsSinceLastStart()));
}

double WebRequest::AwaitAll(double seconds) { return Service<Transfers>().Await(seconds); }

std::string EscapeUrl(std::string_view text) {
  // Libcurl takes a length of 0 as a request to measure the text itself, which a view without a
  // terminator does not allow.
  if (text.empty()) return {};
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped.get();
}

std::string UnescapeUrl(std::string_view text) {
  if (text.empty()) return {};
  int size = 0;
  const std::unique_ptr<char, void (*)(void*)> plain(
      curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size), curl_free);
  // Built from the reported size, because decoded text may contain zero bytes, as from "%00".
  return std::string(plain.get(), size);
}

}  // namespace velmo
