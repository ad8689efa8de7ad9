#pragma once

#include <optional>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/type_name.h"
#include "engine/resource/resource_store.h"
#include "engine/scene/scene_object.h"

namespace velmo {

// While a tree is being copied: from each original to its copy.
class CopyMap {
 public:
  void Add(const Entity& original, Entity& copy) { m_copies.emplace(&original, &copy); }

  // What lies outside the tree stays what it is.
  template <class T>
  T* Follow(T* original) const {
    const auto copy = m_copies.find(original);
    return copy == m_copies.end() ? original : static_cast<T*>(copy->second);
  }

 private:
  std::unordered_map<const Entity*, Entity*> m_copies;
};

// A component, or a plain struct, that lists its fields.
template <class T>
concept Described = requires(T value, FieldList& fields) {
  value.Describe(fields);
};

// The named fields of one described value, which must outlive the list. A field may be
//   a bool, int, float or string;
//   a Vec2, Vec3 or Vec4 (an array, or one number for all), or a Color (also "#RRGGBB" or "#RRGGBBAA");
//   an enumeration, by name if there is a function `EnumNames(E)` that lists them in order, else by number;
//   a Handle: the name of the nearest such object, or names joined by "/"; "." is the object itself;
//   a shared_ptr to a resource: its path;
//   a described struct; or a vector or optional of any of these.
// An overload of ReadField adds another type.
class FieldList {
 public:
  template <Described T>
  explicit FieldList(T& value) {
    value.Describe(*this);
  }

  // `name` must outlive the list.
  template <class T>
  void Add(std::string_view name, T& value);

  // Null unless there is a field of that name and type.
  template <class T>
  T* Find(std::string_view name) const {
    const Field* const field = FindField(name);
    return field && *field->type == typeid(T) ? static_cast<T*>(field->value) : nullptr;
  }

  // Sets the fields that a JSON object names; fails, naming the field, on any that is unknown or ill-formed.
  // Names of objects are looked for around `scope`, which data without handles does not need.
  void Read(const Json& json, const SceneObject* scope = nullptr);
  void ReadOne(std::string_view name, const Json& json, const SceneObject* scope);
  std::string_view FirstName() const { return m_fields.at(0).name; }
  void CopyFrom(const FieldList& original, const CopyMap& copies);

 private:
  struct Field {
    std::string_view name;
    void* value;
    const std::type_info* type;
    void (*read)(const Json& json, void* value, const SceneObject* scope);
    void (*copy)(void* original, void* value, const CopyMap& copies);
  };

  const Field* FindField(std::string_view name) const;

  std::vector<Field> m_fields;
};

// Fills a described struct, or any other field type, from JSON text.
template <class T>
T ParseFields(std::string_view text);

namespace detail {

void ForEachElement(const Json& array, const std::function<void(const Json&)>& visit);
void WithParsed(std::string_view text, const std::function<void(const Json&)>& use);
int ReadEnum(const Json& json, std::span<const std::string_view> names);
Handle<SceneObject> ReadReference(const Json& json, const SceneObject* scope);

}  // namespace detail

void ReadField(const Json& json, bool& value, const SceneObject*);
void ReadField(const Json& json, int& value, const SceneObject*);
void ReadField(const Json& json, float& value, const SceneObject*);
void ReadField(const Json& json, std::string& value, const SceneObject*);
void ReadField(const Json& json, Vec2& value, const SceneObject*);
void ReadField(const Json& json, Vec3& value, const SceneObject*);
void ReadField(const Json& json, Vec4& value, const SceneObject*);

template <class E>
requires std::is_enum_v<E>
void ReadField(const Json& json, E& value, const SceneObject*) {
  if constexpr (requires { EnumNames(value); }) {
    value = static_cast<E>(detail::ReadEnum(json, EnumNames(value)));
  } else {
    value = static_cast<E>(detail::ReadEnum(json, {}));
  }
}

template <class T>
void ReadField(const Json& json, Handle<T>& value, const SceneObject* scope) {
  const Handle<SceneObject> object = detail::ReadReference(json, scope);
  if constexpr (std::is_same_v<T, SceneObject>) {
    value = object;
  } else {
    value = object ? object->Get<T>() : Handle<T>();
    if (object && !value) Fail("\"{}\" has no {}", object->name, TypeName(typeid(T)));
  }
}

template <class T>
void ReadField(const Json& json, std::shared_ptr<T>& value, const SceneObject* scope) {
  using Plain = std::remove_const_t<T>;
  if constexpr (Resource<Plain>) {
    std::string path;
    ReadField(json, path, scope);
    value = path.empty() ? nullptr : Resources().Require<Plain>(path);
  } else {
    Fail("a {} cannot be named by a path", TypeName(typeid(T)));
  }
}

template <Described T>
void ReadField(const Json& json, T& value, const SceneObject* scope) {
  FieldList(value).Read(json, scope);
}

template <class T>
void ReadField(const Json& json, std::optional<T>& value, const SceneObject* scope) {
  ReadField(json, value ? *value : value.emplace(), scope);
}

template <class T>
void ReadField(const Json& json, std::vector<T>& values, const SceneObject* scope) {
  values.clear();
  detail::ForEachElement(json,
                         [&](const Json& element) { ReadField(element, values.emplace_back(), scope); });
}

template <class T>
void CopyField(T& original, T& value, const CopyMap& copies) {
  if constexpr (Described<T>) {
    FieldList(value).CopyFrom(FieldList(original), copies);
  } else {
    value = original;
  }
}

template <class T>
void CopyField(Handle<T>& original, Handle<T>& value, const CopyMap& copies) {
  value = copies.Follow(original.Get());
}

template <class T>
void CopyField(std::vector<T>& originals, std::vector<T>& values, const CopyMap& copies) {
  values.resize(originals.size());
  for (std::size_t i = 0; i < values.size(); ++i) CopyField(originals[i], values[i], copies);
}

template <class T>
void FieldList::Add(std::string_view name, T& value) {
  m_fields.push_back({name, &value, &typeid(T),
                      [](const Json& json, void* field, const SceneObject* scope) {
                        ReadField(json, *static_cast<T*>(field), scope);
                      },
                      [](void* original, void* field, const CopyMap& copies) {
                        CopyField(*static_cast<T*>(original), *static_cast<T*>(field), copies);
                      }});
}

template <class T>
T ParseFields(std::string_view text) {
  T value{};
  const SceneObject* const noScope = nullptr;
  detail::WithParsed(text, [&](const Json& json) { ReadField(json, value, noScope); });
  return value;
}

}  // namespace velmo
