/*
 * Packs and unpacks whole strings with zlib or Snappy, with one size limit for both ways of
 * unpacking.
 */
#include "online/net/compression.h"

#include <snappy.h>
#include <zlib.h>

namespace velmo::MessageParse {
namespace {

constexpr std::size_t kLargestData = 4 << 20;

// `room` goes in as the capacity and comes back as the length written, to which the output is cut.
// Data that needs more room makes zlib fail, and so gives nothing.
std::optional<std::string> RunZlib(decltype(compress) operation, std::string_view input, uLongf room) {
  std::string output(room, '\0');
  const auto* const bytes = reinterpret_cast<const Bytef*>(input.data());
  if (operation(reinterpret_cast<Bytef*>(output.data()), &room, bytes, input.size()) != Z_OK) return {};
  return output.substr(0, room);
}

}  // namespace

std::string CompressData(std::string_view data) {
  return RunZlib(compress, data, compressBound(data.size())).value();
}

std::optional<std::string> DecompressData(std::string_view packed) {
  return RunZlib(uncompress, packed, kLargestData);
}

std::string SnappyCompressData(std::string_view data) {
  std::string packed;
  snappy::Compress(data.data(), data.size(), &packed);
  return packed;
}

std::optional<std::string> SnappyDecompressData(std::string_view packed) {
  std::size_t size = 0;
  std::string data;
  // The size that the data claims is checked before Uncompress() allocates that much.
  if (!snappy::GetUncompressedLength(packed.data(), packed.size(), &size) || size > kLargestData) return {};
  if (!snappy::Uncompress(packed.data(), packed.size(), &data)) return {};
  return data;
}

}  // namespace velmo::MessageParse
