#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A message is a plain struct whose members are its fields 1, 2, 3 and so on, as in docs/protocol.proto. The
// codec takes them in the order of their declaration, so a new field goes at the end.
namespace velmo::UserCmd {

template <std::size_t size>
struct FieldName {
  constexpr FieldName(const char (&literal)[size]) {
    for (std::size_t i = 0; i < size; ++i) text[i] = literal[i];
  }
  char text[size];
};

// A field without which a message cannot be written. One that was read may still lack it.
template <class T, FieldName name>
struct Required : std::optional<T> {
  using std::optional<T>::optional;
};

using Text = std::optional<std::string>;
template <FieldName name>
using RequiredText = Required<std::string, name>;

}  // namespace velmo::UserCmd
