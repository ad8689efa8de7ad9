/*
 * Signs and sends one GET to TapTap's profile service, and hands the reply or the error to a
 * callback. CheckProfile builds the path once and uses it both in the signature and in the URL,
 * since the two must agree.
 */
#include "online/platform/developer/taptap_const.h"

#include <fmt/format.h>

#include "engine/host/host.h"
#include "engine/host/web_request.h"
#include "engine/service.h"
#include "online/net/base64.h"
#include "online/net/hmac_sha1.h"
#include "online/platform/platform_settings.h"

namespace velmo::TaptapConst {

// The signed text is the time, nonce, method, path, host and port, each ending its line, then one
// empty line. The header repeats the same time and nonce, because the server needs them to compute
// the same MAC.
std::string Authorization(const AccessToken& token, std::int64_t ts, const std::string& pathAndQuery,
                          const std::string& host) {
  const std::string signed_ =
      fmt::format("{}\n{}\nGET\n{}\n{}\n{}\n\n", ts, kNonce, pathAndQuery, host, kPort);
  const std::string mac = ToBase64(HmacSha1(token.macKey, signed_));
  return fmt::format(R"(MAC id="{0}",ts="{1}",nonce="{2}",mac="{3}")", token.accessToken, ts, kNonce, mac);
}

// The token and callback are taken by value: the routine is suspended between frames, when a
// reference to the caller's arguments could dangle.
Routine CheckProfile(AccessToken token, Result result) {
  const PlatformSettings& settings = Service<PlatformSettings>();
  const std::string pathAndQuery =
      fmt::format("{}?{}={}", kProfilePath, kClientIdKey, EscapeUrl(settings.tapTapClientId));
  const auto ts = static_cast<std::int64_t>(CurrentHost().UnixSeconds());
  const WebRequest::Headers headers{
      {"Authorization", Authorization(token, ts, pathAndQuery, settings.tapTapOpenApiHost)}};
  const WebRequest get(fmt::format("https://{}{}", settings.tapTapOpenApiHost, pathAndQuery), headers);
  while (!get.IsDone()) co_await NextFrame();
  if (get.ErrorText().empty()) {
    result(true, get.Body());
  } else {
    result(false, get.ErrorText());
  }
}

}  // namespace velmo::TaptapConst
