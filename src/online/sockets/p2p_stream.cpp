/*
 * Packs values into a datagram and takes them out in the same order. Byte strings and lists are
 * preceded by a four-byte count, and nothing in the bytes names a type, so writer and reader must
 * agree on the sequence.
 */
#include "online/sockets/p2p_stream.h"

#include "engine/base/log.h"

namespace velmo {

void P2PWriteStream::WriteProtocal(P2PProtocal protocal) {
  if (m_protocal != P2PProtocal::Null) Log::Error("重复写入协议号");
  m_protocal = protocal;
  WriteByte(static_cast<std::uint8_t>(protocal));
}

void P2PWriteStream::WriteVector3(Vec3 value) {
  for (const float part : {value.x, value.y, value.z}) WriteFloat(part);
}

void P2PWriteStream::WriteBytes(std::string_view bytes) {
  WriteUInt(bytes.size());
  m_stream.Write(bytes);
}

// The list {5, 6} takes 12 bytes: the count 2, then two four-byte values.
void P2PWriteStream::WriteIntList(const std::vector<int>& list) {
  WriteUInt(list.size());
  for (const int value : list) WriteInt(value);
}

P2PProtocal P2PWriteStream::GetProtocal() const {
  if (m_protocal == P2PProtocal::Null) Log::Error("没有写入协议号");
  return m_protocal;
}

const std::string& P2PWriteStream::GetBytes() const {
  // Called only for the error it logs; the bytes are returned either way.
  GetProtocal();
  return m_stream.GetUsedBytes();
}

std::vector<int> P2PReadStream::ReadIntList() {
  std::vector<int> list;
  for (std::uint32_t left = ReadUInt(); left > 0; --left) list.push_back(ReadInt());
  return list;
}

void P2PMicInfo::Write(P2PWriteStream& stream) const {
  stream.WriteULong(PlayerID);
  stream.WriteInt(Index);
  stream.WriteInt(Offset);
  stream.WriteBytes(Datas);
}

// Braces evaluate the reads from left to right, so their order must match Write.
void P2PMicInfo::Read(P2PReadStream& stream) {
  *this = {stream.ReadULong(), stream.ReadInt(), stream.ReadInt(), stream.ReadBytes()};
}

}  // namespace velmo
