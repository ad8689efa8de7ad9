#pragma once

#include <map>

#include "engine/base/type_name.h"
#include "engine/resource/resource_store.h"
#include "engine/scene/scene_object.h"

namespace velmo {

// A tree of objects to be copied into the scene: a model (render/model.h), or JSON, in which keys in lower
// case describe the object and keys that begin with a capital are its components:
//
//   {
//     "name": "HomeBtn",                          the root is named after the file unless it says otherwise
//     "template": "Prefabs/Widgets/RoundButton",  begin as a copy of another template or of a model
//     "active": true, "tag": "", "layer": 0,
//     "position": [0, 0, 0], "euler": [0, 0, 0], "scale": 1,
//     "Sprite": {"color": "#FFB24E"},             sets fields of the Sprite, adding one if there is none
//     "Icon": "home",                             a text alone sets a component's first field
//     "SpringBone": [{"enabled": false}, {}],     the first and the second of their type
//     "children": [{"name": "Dot"}],              added after those that were copied
//     "patch": {"Icon": {"active": false}}        the same keys, for descendants by name
//   }
class Template {
 public:
  static constexpr std::string_view kExtensions[] = {".json", ".glb"};
  static std::shared_ptr<Template> Decode(const ResourceFile& file);

  explicit Template(std::unique_ptr<SceneObject> root) : m_root(std::move(root)) {}

  // To be read, not changed: none of its components has been created.
  const SceneObject& Root() const { return *m_root; }
  const std::string& Name() const { return m_root->name; }
  SceneObject& Instantiate(Handle<SceneObject> parent = {}) const { return m_root->Instantiate(parent); }

 private:
  std::unique_ptr<SceneObject> m_root;
};

// The component types that templates may name, each under its class name.
class ComponentTypes {
 public:
  struct Type {
    ComponentFactory make;
    const std::type_info* info;
  };

  template <class... T>
  void Add() {
    (m_types.emplace(TypeName(typeid(T)), Type{&MakeComponent<T>, &typeid(T)}), ...);
  }

  bool Has(const std::string& name) const { return m_types.contains(name); }
  const Type& Require(const std::string& name) const;

 private:
  std::map<std::string, Type> m_types;
};

}  // namespace velmo
