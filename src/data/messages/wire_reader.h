#pragma once

#include "data/messages/wire.h"

namespace velmo::UserCmd::wire {

// Reads fields into a message: the last number or text wins, records merge, lists grow, and what the message
// does not know is passed over.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_next(bytes.data()), m_end(m_next + bytes.size()) {}

  void ReadAll(Record auto& message) {
    try {
      ReadFields(message, m_end);
    } catch (const protozero::end_of_buffer_exception&) {
      throw ProtocolError(kPastTheEnd);
    } catch (const protozero::varint_too_long_exception&) {
      throw ProtocolError("A varint is longer than 10 bytes.");
    }
  }

 private:
  static constexpr const char* kPastTheEnd = "Attempted to read past the end of the stream.";
  static constexpr std::size_t kFirstListCapacity = 16;

  void ReadFields(Record auto& message, const char* limit) {
    while (m_next < limit) {
      const std::uint64_t key = Key();
      if (!ReadField(message, key)) Skip(key & 7);
    }
    if (m_next != limit) throw ProtocolError("Read past max limit");
  }

  // Into the field that has the key; false when none has. The keys are compared here and not through a
  // visitor, so that the compiler sees all of them in one place: this is the codec's inner loop.
  template <Record Message>
  bool ReadField(Message& message, std::uint64_t key) {
    return [&]<std::size_t... index>(std::index_sequence<index...>) {
      return ((key == KeyOf<decltype(boost::pfr::get<index>(message))>(index) &&
               (Read(boost::pfr::get<index>(message)), true)) ||
              ...);
    }
    (std::make_index_sequence<boost::pfr::tuple_size_v<Message>>());
  }

  template <Number T>
  void Read(T& number) {
    number = static_cast<T>(Varint());
  }

  void Read(std::uint32_t& number) { number = Varint32(); }

  void Read(bool& flag) {
    const unsigned char byte = Take(1).front();
    if (byte > 1) throw ProtocolError("Invalid boolean value");
    flag = byte;
  }

  void Read(std::string& text) { text = Take(Varint32()); }

  void Read(Record auto& message) {
    const std::string_view bytes = Take(Varint32());
    m_next = bytes.data();
    ReadFields(message, bytes.data() + bytes.size());
  }

  template <class T>
  void Read(std::optional<T>& field) {
    Read(field ? *field : field.emplace());
  }

  template <class T>
  void Read(std::vector<T>& list) {
    if (list.empty()) list.reserve(kFirstListCapacity);
    Read(list.emplace_back());
  }

  // A key that is spelt longer than it need be keeps only its wire type, and so matches no field.
  std::uint64_t Key() {
    const unsigned char first = *m_next++;
    const bool isLong = first & 0x80;
    const std::uint64_t key = isLong ? (first & 0x7F) | std::uint64_t{Varint32()} << 7 : first;
    if (key >> 3 == 0) throw ProtocolError("Invalid field id: 0, something went wrong in the stream");
    return isLong && key < 0x80 ? key & 7 : key;
  }

  void Skip(std::uint32_t wireType) {
    switch (wireType) {
      case kVarint:
        Varint();
        break;
      case kFixed64:
        Take(8);
        break;
      case kDelimited:
        Take(Varint32());
        break;
      case kFixed32:
        Take(4);
        break;
      default:
        throw ProtocolError("Wire type " + std::to_string(wireType) + " is not supported.");
    }
  }

  std::uint64_t Varint() {
    const char* const start = m_next;
    const std::uint64_t value = protozero::decode_varint(&m_next, m_end);
    if (m_next - start == protozero::max_varint_length && m_next[-1] > 1) {
      throw ProtocolError("A varint is beyond 64 bits.");
    }
    return value;
  }

  std::uint32_t Varint32() {
    const std::uint64_t value = Varint();
    if (value >> 32) throw ProtocolError("A varint is beyond 32 bits.");
    return static_cast<std::uint32_t>(value);
  }

  std::string_view Take(std::size_t count) {
    if (count > static_cast<std::size_t>(m_end - m_next)) throw ProtocolError(kPastTheEnd);
    return {std::exchange(m_next, m_next + count), count};
  }

  const char* m_next;
  const char* m_end;
};

}  // namespace velmo::UserCmd::wire
