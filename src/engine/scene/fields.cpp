/*
 * Reads JSON into described fields and copies them between values of one type. Read finds each
 * named field and calls the reader stored with it, which leads to a ReadField overload and, for a
 * nested struct, back to Read. The detail functions do the parts that need no template. Failures
 * are thrown, and each level puts its field's name in front.
 */
#include "engine/scene/fields.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace velmo {
namespace {

template <int N>
glm::vec<N, float> ReadVector(const Json& json) {
  // One number fills every component, so 2 becomes (2, 2, 2) for N = 3; an array must have exactly
  // N entries.
  if (json.is_number()) return glm::vec<N, float>(json.get<float>());
  if (!json.is_array() || json.size() != N) Fail("expected {} numbers, found {}", N, json.dump());
  glm::vec<N, float> vector;
  for (int i = 0; i < N; ++i) vector[i] = json[i].get<float>();
  return vector;
}

// For "a/b", finds "a" below the root, then "b" below that. Only the first "a" found is tried.
Handle<SceneObject> FindPath(const SceneObject& root, std::string_view path) {
  const std::size_t slash = path.find('/');
  const Handle<SceneObject> first = root.Find(path.substr(0, slash));
  return first && slash != std::string_view::npos ? FindPath(*first, path.substr(slash + 1)) : first;
}

}  // namespace

const FieldList::Field* FieldList::FindField(std::string_view name) const {
  const auto field = std::ranges::find(m_fields, name, &Field::name);
  return field == m_fields.end() ? nullptr : &*field;
}

void FieldList::Read(const Json& json, const SceneObject* scope) {
  if (!json.is_object()) Fail("expected an object, found {}", json.dump());
  // Fields the object does not name keep their values, and those read before a failure stay set.
  for (const auto& [name, value] : json.items()) ReadOne(name, value, scope);
}

void FieldList::ReadOne(std::string_view name, const Json& json, const SceneObject* scope) {
  const Field* const field = FindField(name);
  if (!field) Fail("unknown field \"{}\"", name);
  try {
    field->read(json, field->value, scope);
  } catch (const std::exception& error) {
    Fail("{}: {}", name, error.what());
  }
}

// Pairs fields by position, not name, so both lists must come from the same Describe adding the
// same fields in the same order.
void FieldList::CopyFrom(const FieldList& original, const CopyMap& copies) {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    m_fields[i].copy(original.m_fields.at(i).value, m_fields[i].value, copies);
  }
}

void ReadField(const Json& json, bool& value, const SceneObject*) { json.get_to(value); }
void ReadField(const Json& json, int& value, const SceneObject*) { json.get_to(value); }
void ReadField(const Json& json, float& value, const SceneObject*) { json.get_to(value); }
void ReadField(const Json& json, std::string& value, const SceneObject*) { json.get_to(value); }
void ReadField(const Json& json, Vec2& value, const SceneObject*) { value = ReadVector<2>(json); }
void ReadField(const Json& json, Vec3& value, const SceneObject*) { value = ReadVector<3>(json); }

void ReadField(const Json& json, Vec4& value, const SceneObject*) {
  value = json.is_string() ? ParseColor(json.get<std::string>()) : ReadVector<4>(json);
}

void detail::ForEachElement(const Json& array, const std::function<void(const Json&)>& visit) {
  if (!array.is_array()) Fail("expected an array, found {}", array.dump());
  for (const Json& element : array) visit(element);
}

void detail::WithParsed(std::string_view text, const std::function<void(const Json&)>& use) {
  use(ParseJson(text));
}

int detail::ReadEnum(const Json& json, std::span<const std::string_view> names) {
  if (names.empty()) return json.get<int>();
  const auto found = std::ranges::find(names, json.get<std::string>());
  if (found == names.end()) Fail("{} is none of {}", json.dump(), fmt::join(names, ", "));
  // The position is the value: with names A, B, C, "B" gives 1.
  return static_cast<int>(found - names.begin());
}

Handle<SceneObject> detail::ReadReference(const Json& json, const SceneObject* scope) {
  if (json.is_null()) return {};
  const auto path = json.get<std::string>();
  if (path == ".") return const_cast<SceneObject*>(scope);
  // Tries the whole path from the scope, then from each ancestor, so the nearest match wins.
  // Without a scope, a path fails here.
  for (; scope; scope = scope->Parent().Get()) {
    if (const Handle<SceneObject> found = FindPath(*scope, path)) return found;
  }
  Fail("there is no object \"{}\"", path);
}

}  // namespace velmo
