#pragma once

#include <optional>
#include <string>
#include <string_view>

// For message bodies; no frame says yet that it is compressed. Unpacking gives nothing for damaged data, or
// for more than 4 MiB.
namespace velmo::MessageParse {

// zlib.
std::string CompressData(std::string_view data);
std::optional<std::string> DecompressData(std::string_view packed);

std::string SnappyCompressData(std::string_view data);
std::optional<std::string> SnappyDecompressData(std::string_view packed);

}  // namespace velmo::MessageParse
