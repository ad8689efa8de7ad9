/*
 * Reads and writes PNG pictures and shrinks images. Decoding goes through stb_image after checks
 * on signature and size. Encoding either lets stb_image_write compress or builds the file here:
 * `StoredPng` lays out the rows, wraps them in a zlib stream of stored blocks and frames that as
 * chunks, with `Crc32` guarding each chunk and `Adler32` the rows. Both ways pass the pixel memory
 * on as it is, which relies on `Pixel` being four packed bytes.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <array>
#include <cstring>
#include <memory>

#include "engine/base/error.h"

namespace velmo {
namespace {

constexpr int kChannels = sizeof(Pixel);
constexpr int kLongestEdge = 8192;
constexpr std::size_t kLongestStoredBlock = 0xFFFF;  // what a block's 16-bit length can say

// PNG wants the highest byte first: 13 becomes 00 00 00 0D.
void AppendBigEndian(std::string& to, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) to += static_cast<char>(value >> shift);
}

std::uint32_t Crc32(std::string_view bytes) {
  // Built once, on the first call. Each entry is what eight single-bit steps make of one byte: 128
  // is shifted down to 1 in seven steps, and the eighth turns it into 0xEDB88320.
  static const auto kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
      std::uint32_t value = i;
      for (int bit = 0; bit < 8; ++bit) value = value & 1 ? 0xEDB88320 ^ (value >> 1) : value >> 1;
      table[i] = value;
    }
    return table;
  }();
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) crc = kTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t Adler32(std::string_view bytes) {
  constexpr std::uint32_t kModulus = 65521;
  constexpr std::size_t kRun = 5552;  // the longest run whose sums cannot overflow before they are reduced
  std::uint32_t low = 1;
  std::uint32_t high = 0;
  for (std::size_t start = 0; start < bytes.size(); start += kRun) {
    for (const char byte : bytes.substr(start, kRun)) {
      // The cast matters where `char` is signed: a byte of 0xFF would otherwise subtract 1 instead
      // of adding 255. For the single byte 97 both sums end at 98, which gives 0x00620062.
      low += static_cast<std::uint8_t>(byte);
      high += low;
    }
    low %= kModulus;
    high %= kModulus;
  }
  return high << 16 | low;
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
  AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because the checksum covers the type and the data but not
  // the length. For the 13 bytes of a header it runs over 17.
  const std::size_t start = png.size();
  png.append(type).append(data);
  AppendBigEndian(png, Crc32(std::string_view(png).substr(start)));
}

// Each row behind filter 0, none, in stored deflate blocks.
std::string StoredPng(const Image& image) {
  const std::size_t rowBytes = static_cast<std::size_t>(image.size.x) * kChannels;
  const auto* const pixels = reinterpret_cast<const char*>(image.pixels.data());
  std::string rows;
  rows.reserve((rowBytes + 1) * image.size.y);
  for (int y = 0; y < image.size.y; ++y) rows.append(1, '\0').append(pixels + y * rowBytes, rowBytes);

  std::string stream = "\x78\x01";  // deflate with a 32 KB window, no dictionary
  // A picture of 200 by 100 has rows of 801 bytes, 80100 in all, which makes blocks of 65535 and
  // 14565. The test for `start == 0` lets an empty picture still get the one final block that a
  // stream needs.
  for (std::size_t start = 0; start < rows.size() || start == 0; start += kLongestStoredBlock) {
    const std::string_view block = std::string_view(rows).substr(start, kLongestStoredBlock);
    const auto length = static_cast<std::uint16_t>(block.size());
    // Stored blocks end on a whole byte, so a block's header bits and their padding fill exactly
    // one byte: 1 for the last block, 0 for the others.
    stream += static_cast<char>(start + block.size() >= rows.size());  // the last block's flag
    // The length and its complement go low byte first, unlike PNG's own numbers: 14565 is 0x38E5
    // and gives E5 38 1A C7.
    for (const std::uint16_t half : {length, static_cast<std::uint16_t>(~length)}) {
      stream += static_cast<char>(half & 0xFF);
      stream += static_cast<char>(half >> 8);
    }
    stream.append(block);
  }
  // The checksum is over the rows before they are packed, not over the stream.
  AppendBigEndian(stream, Adler32(rows));

  std::string header;
  AppendBigEndian(header, static_cast<std::uint32_t>(image.size.x));
  AppendBigEndian(header, static_cast<std::uint32_t>(image.size.y));
  // The explicit length is needed because the bytes contain zeros, at which a plain string literal
  // would end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits a channel, RGBA, deflate, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", stream);
  AppendChunk(png, "IEND", "");
  return png;
}

}  // namespace

Image Image::FromPng(std::string_view bytes) {
  const auto* const data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  glm::ivec2 size{0};
  // The signature is tested separately because stb_image also reads other formats. The size comes
  // from the header alone, so an oversized picture is refused before memory for its pixels is
  // allocated.
  if (!bytes.starts_with("\x89PNG") || !stbi_info_from_memory(data, length, &size.x, &size.y, nullptr)) {
    Fail("not a PNG picture");
  }
  if (size.x > kLongestEdge || size.y > kLongestEdge) Fail("{} x {} pixels are too many", size.x, size.y);

  // Asks for four channels whatever the file has, so the copy below always fits. The pointer frees
  // the decoded pixels even if making the image throws.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, kChannels), &stbi_image_free);
  if (!decoded) Fail("the picture is damaged");
  Image image(size);
  std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size() * kChannels);
  return image;
}

std::string Image::ToPng(Packing packing) const {
  if (packing == Packing::Plain) return StoredPng(*this);
  std::string png;
  // Captures nothing, so that it converts to the plain function pointer the library takes; the
  // string arrives through `to`.
  const auto append = [](void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
  };
  if (!stbi_write_png_to_func(append, &png, size.x, size.y, kChannels, pixels.data(), 0)) {
    Fail("a picture of {} x {} pixels cannot be encoded", size.x, size.y);
  }
  return png;
}

Image Image::Shrunk(int factor) const {
  // The division rounds down: at factor 3 a width of 10 gives 3, and the last column is not used.
  Image small(size / factor);
  for (int y = 0; y < small.size.y; ++y) {
    for (int x = 0; x < small.size.x; ++x) {
      Color sum{0};
      for (int i = 0; i < factor * factor; ++i) {
        const Color color = ToColor(At(x * factor + i % factor, y * factor + i / factor));
        // Weighting by alpha keeps the colour of clear pixels out of the mean. One opaque red
        // pixel among three clear ones, at factor 2, gives pure red with alpha 0.25, stored as 64.
        sum += Color(Vec3(color) * color.a, color.a);
      }
      // A block that is wholly clear stays at zero, which avoids dividing by an alpha of 0.
      if (sum.a > 0) small.At(x, y) = ToPixel({Vec3(sum) / sum.a, sum.a / (factor * factor)});
    }
  }
  return small;
}

}  // namespace velmo
