#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmo {

// One transfer over http or https. It starts when it is made, moves on between frames without ever holding
// one up, and is abandoned when it is destroyed. It is never repeated or redirected. Main thread only.
class WebRequest {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  // A GET.
  explicit WebRequest(const std::string& url, const Headers& headers = {});
  // A POST; the body is raw bytes unless a header says otherwise.
  WebRequest(const std::string& url, std::string_view body, const Headers& headers = {});
  ~WebRequest();

  bool IsDone() const;
  // Why it failed, be it the network or a status of 400 and above; empty if it did not.
  const std::string& ErrorText() const;
  const std::string& Body() const;
  Headers ResponseHeaders() const;

  // The engine's own call, once a frame.
  static void AdvanceAll();
  // Blocks until no request is out, but no longer than this; returns the seconds that are left.
  static double AwaitAll(double seconds);

 private:
  struct Transfer;
  class Transfers;

  std::unique_ptr<Transfer> m_transfer;
};

// Percent-encodes all but letters, digits and "-._~", and back.
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

}  // namespace velmo
