#pragma once

#include "engine/host/web_request.h"

namespace velmo::OndraCookies {

// Names and values, in order.
using Cookies = WebRequest::Headers;

// The value of a "Cookie" header: "name=value; name=value", with the values escaped.
std::string GetCookieRequestHeader(const Cookies& cookies);
// The other way. The first of a name wins, and a value loses its quotes.
Cookies ParseCookies(std::string_view line);
// The same kind of line, from a reply's "Set-Cookie" headers.
std::string GetRawCookieString(const WebRequest::Headers& responseHeaders);

}  // namespace velmo::OndraCookies
