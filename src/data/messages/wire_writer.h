#pragma once

#include <algorithm>
#include <cstring>

#include "data/messages/wire.h"

namespace velmo::UserCmd::wire {

// Calls `use` with each value that a field puts on the wire.
void ForEachValue(const Number auto& number, auto use) { use(number); }

template <class T>
void ForEachValue(const std::vector<T>& list, auto use) {
  for (const T& element : list) use(element);
}

template <class T>
void ForEachValue(const std::optional<T>& field, auto use) {
  if (field) use(*field);
}

template <class T, FieldName name>
void ForEachValue(const Required<T, name>& field, auto use) {
  if (!field) throw ProtocolError(std::string(name.text) + " is required by the proto specification.");
  use(*field);
}

// The most bytes that a value can take, besides its key and its varint.
std::size_t RoomFor(Number auto) { return 0; }
inline std::size_t RoomFor(const std::string& text) { return text.size(); }

std::size_t RoomFor(const Record auto& message) {
  constexpr std::size_t kKeyAndVarint = 2 + protozero::max_varint_length;
  std::size_t room = 0;
  ForEachField(message, [&](std::uint32_t, const auto& field) {
    ForEachValue(field, [&](const auto& value) { room += kKeyAndVarint + RoomFor(value); });
  });
  return room;
}

// Each of these writes at `out`, which has the room, and returns where it stopped.
char* PutFields(char* out, const Record auto& message);

// A negative number is extended to 64 bits.
char* Put(char* out, Number auto number) {
  return out + protozero::add_varint_to_buffer(out, static_cast<std::uint64_t>(number));
}

inline char* Put(char* out, const std::string& text) {
  return std::ranges::copy(text, Put(out, text.size())).out;
}

// Most records are so short that their length takes one byte; a longer one is moved up afterwards.
char* Put(char* out, const Record auto& message) {
  const std::size_t length = PutFields(out + 1, message) - (out + 1);
  if (length > 0x7F) std::memmove(out + protozero::length_of_varint(length), out + 1, length);
  return Put(out, length) + length;
}

char* PutFields(char* out, const Record auto& message) {
  ForEachField(message, [&](std::uint32_t key, const auto& field) {
    ForEachValue(field, [&](const auto& value) { out = Put(Put(out, key), value); });
  });
  return out;
}

std::string Write(const Record auto& message) {
  std::string bytes(RoomFor(message), '\0');
  bytes.resize(PutFields(bytes.data(), message) - bytes.data());
  return bytes;
}

}  // namespace velmo::UserCmd::wire
