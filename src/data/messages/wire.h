#pragma once

#include <boost/pfr/core.hpp>
#include <protozero/varint.hpp>

#include "data/messages/codec.h"
#include "data/messages/field.h"

// What the reader and the writer share. Slow to compile: for codec.cpp only.
namespace velmo::UserCmd::wire {

enum WireType : std::uint32_t { kVarint = 0, kFixed64 = 1, kDelimited = 2, kFixed32 = 5 };

template <class T>
concept Number = std::is_integral_v<T> || std::is_enum_v<T>;

template <class T>
concept Record = std::is_class_v<T> && std::is_aggregate_v<T>;

template <class Field>
constexpr WireType kWireTypeOf = Number<Field> ? kVarint : kDelimited;
template <class Element>
constexpr WireType kWireTypeOf<std::vector<Element>> = kWireTypeOf<Element>;

template <class Field>
constexpr std::uint32_t KeyOf(std::size_t index) {
  return static_cast<std::uint32_t>(index + 1) << 3 | kWireTypeOf<std::remove_cvref_t<Field>>;
}

// Calls `visit(key, field)` for one field after the other until it returns true; says whether it did.
template <class Message, class Visitor>
bool AnyField(Message& message, Visitor visit) {
  return [&]<std::size_t... index>(std::index_sequence<index...>) {
    return (visit(KeyOf<decltype(boost::pfr::get<index>(message))>(index), boost::pfr::get<index>(message)) ||
            ...);
  }
  (std::make_index_sequence<boost::pfr::tuple_size_v<std::remove_const_t<Message>>>());
}

template <class Message, class Visitor>
void ForEachField(Message& message, Visitor visit) {
  AnyField(message, [&](std::uint32_t key, auto& field) {
    visit(key, field);
    return false;
  });
}

}  // namespace velmo::UserCmd::wire
