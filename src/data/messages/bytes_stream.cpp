/*
 * Writes and reads numbers and texts at one shared position. Writing goes through
 * Write(std::string_view) and reading through ReadBytes, which checks the bounds, and both move
 * the position on. To read back what was just written, the position must first be set back with
 * SetPos.
 */
#include "data/messages/bytes_stream.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "data/messages/codec.h"

namespace velmo {

using UserCmd::ProtocolError;

void BytesStream::SetPos(std::size_t pos) { m_pos = std::min(pos, m_bytes.size()); }

void BytesStream::DropRead() { m_bytes.erase(0, std::exchange(m_pos, 0)); }

void BytesStream::Write(std::string_view bytes) {
  // Overwrites from the position on and grows past the end: three bytes at position 2 of 4 replace
  // two and add one.
  m_bytes.replace(m_pos, bytes.size(), bytes);
  m_pos += bytes.size();
}

void BytesStream::Write(float number) { WriteLowFirst(std::bit_cast<std::uint32_t>(number), 4); }
void BytesStream::Write(double number) { WriteLowFirst(std::bit_cast<std::uint64_t>(number), 8); }

void BytesStream::WriteLowFirst(std::uint64_t number, std::size_t bytes) {
  // `bytes` must not exceed the 8 that fit here.
  char digits[sizeof number];
  for (std::size_t i = 0; i < bytes; ++i) digits[i] = static_cast<char>(number >> 8 * i);
  Write({digits, bytes});
}

void BytesStream::WriteHighFirst(std::uint64_t number, std::size_t bytes) {
  WriteLowFirst(number, bytes);
  std::reverse(m_bytes.data() + m_pos - bytes, m_bytes.data() + m_pos);
}

void BytesStream::WriteCounted(std::string_view text, std::size_t lengthBytes) {
  // Tested before anything is written. With one length byte, 255 >> 8 is 0 and passes, while 256
  // >> 8 is 1 and throws.
  if (text.size() >> 8 * lengthBytes) throw ProtocolError("a text is too long for its length field");
  WriteHighFirst(text.size(), lengthBytes);
  Write(text);
}

std::string_view BytesStream::ReadBytes(std::size_t count) {
  if (count > BytesAvailable()) throw ProtocolError("a read goes past the end of the bytes");
  return std::string_view(m_bytes).substr(std::exchange(m_pos, m_pos + count), count);
}

std::uint64_t BytesStream::ReadHighFirst(std::size_t bytes) {
  std::uint64_t number = 0;
  for (const unsigned char digit : ReadBytes(bytes)) number = number << 8 | digit;
  return number;
}

std::uint64_t BytesStream::ReadLowFirst(std::size_t bytes) {
  const std::string_view digits = ReadBytes(bytes);
  // The last byte is the highest, so the loop runs backwards: the bytes 01 02 give 0x0201, which
  // is 513.
  std::uint64_t number = 0;
  while (bytes--) number = number << 8 | static_cast<unsigned char>(digits[bytes]);
  return number;
}

float BytesStream::ReadSingle() { return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLowFirst(4))); }
double BytesStream::ReadDouble() { return std::bit_cast<double>(ReadLowFirst(8)); }

}  // namespace velmo
