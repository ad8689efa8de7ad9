/*
 * Passes web links on to the platform's browser and logs a warning for the rest.
 */
#include "engine/host/host.h"

#include <algorithm>

#include "engine/base/log.h"

namespace velmo {

bool Host::OpenLink(const std::string& url) {
  const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
  // A control character, such as a line break, refuses the link. As unsigned, the bytes of UTF-8
  // letters do not count as below a space.
  if (isWeb && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; })) return OpenBrowser(url);
  Log::Warning("not opening \"{}\": it is no http or https link", url);
  return false;
}

}  // namespace velmo
