#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmo {

// A growing buffer with one position for reading and writing. Integers go high byte first, except where it
// says otherwise. A read beyond what has been written throws a ProtocolError and moves nothing.
class BytesStream {
 public:
  BytesStream() = default;
  explicit BytesStream(std::string_view bytes) : m_bytes(bytes) {}

  const std::string& GetUsedBytes() const { return m_bytes; }
  std::size_t BytesAvailable() const { return m_bytes.size() - m_pos; }
  std::size_t Pos() const { return m_pos; }
  void SetPos(std::size_t pos);
  void Clear() { *this = {}; }
  // Adds to the end and leaves the position where it is.
  void Append(std::string_view bytes) { m_bytes += bytes; }
  // Forgets what lies before the position.
  void DropRead();

  void Write(std::string_view bytes);
  void Write(std::uint8_t number) { WriteHighFirst(number, 1); }
  void Write(std::int16_t number) { WriteHighFirst(number, 2); }
  void Write(std::uint16_t number) { WriteHighFirst(number, 2); }
  void Write(std::int32_t number) { WriteHighFirst(number, 4); }
  void Write(std::uint32_t number) { WriteHighFirst(number, 4); }
  void Write(std::int64_t number) { WriteHighFirst(number, 8); }
  // Low byte first.
  void Write(std::uint64_t number) { WriteLowFirst(number, 8); }
  void Write(float number);
  void Write(double number);
  void WriteLowFirst(std::uint64_t number, std::size_t bytes);
  // After a length of one or two bytes. A text too long for it throws a ProtocolError and writes nothing.
  void WriteStringByte(std::string_view text) { WriteCounted(text, 1); }
  void WriteStringShort(std::string_view text) { WriteCounted(text, 2); }

  // The views last until the stream next changes.
  std::string_view ReadBytes(std::size_t count);
  std::string_view ReadString() { return ReadBytes(ReadByte()); }
  std::uint8_t ReadByte() { return ReadHighFirst(1); }
  bool ReadBoolean() { return ReadByte() != 0; }
  std::uint16_t ReadUInt16() { return ReadHighFirst(2); }
  std::int32_t ReadInt32() { return ReadHighFirst(4); }
  std::uint32_t ReadUInt32() { return ReadHighFirst(4); }
  std::int64_t ReadInt64() { return ReadHighFirst(8); }
  // Low byte first, and never negative.
  std::int32_t ReadInt16() { return ReadLowFirst(2); }
  std::int32_t ReadInt24() { return ReadLowFirst(3); }
  std::uint64_t ReadUInt64() { return ReadLowFirst(8); }
  std::uint64_t ReadLowFirst(std::size_t bytes);
  // As they were written.
  float ReadSingle();
  double ReadDouble();

 private:
  void WriteHighFirst(std::uint64_t number, std::size_t bytes);
  void WriteCounted(std::string_view text, std::size_t lengthBytes);
  std::uint64_t ReadHighFirst(std::size_t bytes);

  std::string m_bytes;
  std::size_t m_pos = 0;
};

}  // namespace velmo
