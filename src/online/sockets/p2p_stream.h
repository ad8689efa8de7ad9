#pragma once

#include <vector>

#include "data/messages/bytes_stream.h"
#include "engine/base/math.h"

// The packets of the local-network relay: a protocol byte, and then values, low byte first.
namespace velmo {

enum class P2PProtocal : std::uint8_t {
  Null,
  RegisterMic,
  MicSamples,
  DegisterMic,
  MicSamples2,
  MESSAGE_VOICE_ANCHOR = 7,
  MESSAGE_SHIELD_VOIVE,
  MESSAGE_BACK_SHIELD_VOIVE,
};

class P2PWriteStream {
 public:
  void WriteProtocal(P2PProtocal protocal);
  void WriteByte(std::uint8_t value) { m_stream.Write(value); }
  void WriteBool(bool value) { WriteByte(value); }
  void WriteInt(std::int32_t value) { WriteUInt(value); }
  void WriteUInt(std::uint32_t value) { m_stream.WriteLowFirst(value, sizeof value); }
  void WriteULong(std::uint64_t value) { m_stream.Write(value); }
  void WriteFloat(float value) { m_stream.Write(value); }
  void WriteVector3(Vec3 value);
  // Text too.
  void WriteBytes(std::string_view bytes);
  void WriteIntList(const std::vector<int>& list);
  void WriteData(const auto& item) { item.Write(*this); }

  template <class T>
  void WriteDataList(const std::vector<T>& list) {
    WriteUInt(list.size());
    for (const T& item : list) WriteData(item);
  }

  // Both log an error if no protocol was written.
  P2PProtocal GetProtocal() const;
  const std::string& GetBytes() const;

 private:
  BytesStream m_stream;
  P2PProtocal m_protocal = P2PProtocal::Null;
};

// A read beyond the datagram throws a ProtocolError, and nothing is allocated on a count's word alone.
class P2PReadStream {
 public:
  explicit P2PReadStream(std::string_view datagram) : m_stream(datagram) {}

  P2PProtocal ReadProtocal() { return P2PProtocal{ReadByte()}; }
  std::uint8_t ReadByte() { return m_stream.ReadByte(); }
  bool ReadBool() { return m_stream.ReadBoolean(); }
  std::int32_t ReadInt() { return ReadUInt(); }
  std::uint32_t ReadUInt() { return m_stream.ReadLowFirst(4); }
  std::uint64_t ReadULong() { return m_stream.ReadUInt64(); }
  float ReadFloat() { return m_stream.ReadSingle(); }
  Vec3 ReadVector3() { return Vec3{ReadFloat(), ReadFloat(), ReadFloat()}; }
  std::string ReadBytes() { return std::string(m_stream.ReadBytes(ReadUInt())); }
  std::vector<int> ReadIntList();

  template <class T>
  T ReadData() {
    T item;
    item.Read(*this);
    return item;
  }

  template <class T>
  std::vector<T> ReadDataList() {
    std::vector<T> list;
    for (std::uint32_t left = ReadUInt(); left > 0; --left) list.push_back(ReadData<T>());
    return list;
  }

 private:
  BytesStream m_stream;
};

// A piece of one player's microphone recording.
struct P2PMicInfo {
  std::uint64_t PlayerID = 0;
  int Index = 0;
  int Offset = 0;
  std::string Datas;

  void Write(P2PWriteStream& stream) const;
  void Read(P2PReadStream& stream);
  bool operator==(const P2PMicInfo&) const = default;
};

}  // namespace velmo
