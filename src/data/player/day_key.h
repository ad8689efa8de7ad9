#pragma once

#include <cstdint>
#include <string>

namespace velmo::ViewCommonElement {

// Today as "yyyyMMdd", which ends every per-day preference key. It follows the server's clock in the device's
// time zone, and is empty until the first archive has arrived.
const std::string& currentData();
void GetTime(std::int64_t unixSeconds);

}  // namespace velmo::ViewCommonElement
