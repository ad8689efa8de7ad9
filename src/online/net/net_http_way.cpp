/*
 * Sends requests straight to HttpClient, past the cache, and resets the login flag and the cache
 * together.
 */
#include "online/net/net_http_way.h"

#include "online/net/http_client.h"

namespace velmo {

void NetHttpWay::HttpSend(HttpCall call) { HttpClient::Request(Target(), std::move(call)); }

void NetHttpWay::HttpSendNoCache(HttpCall call, Action onFailure) {
  HttpClient::Request(Target(), std::move(call), [onFailure = std::move(onFailure)](HttpSendCode code) {
    if (onFailure && (code == HttpSendCode::Error || code == HttpSendCode::TimeOut)) onFailure();
  });
}

void NetHttpWay::Clear() {
  // With the flag down, the cache refuses new requests until the next login.
  IsHttpLoginOK = false;
  m_cache.Clear();
}

}  // namespace velmo
