/*
 * Turns a resource file into a template: a model goes to DecodeModel, anything else is read as
 * JSON and handed to TreeBuilder. The builder makes objects and components recursively, from
 * copies of other templates where asked, and notes which JSON belongs to which component. The
 * fields are then read in the order noted, so a later entry for the same component overrides an
 * earlier one.
 */
#include "engine/scene/template.h"

#include <nlohmann/json.hpp>

#include "engine/render/model.h"
#include "engine/scene/fields.h"
#include "engine/service.h"

namespace velmo {
namespace {

// Builds the whole tree before it reads any field, so that a field can name any object in it.
class TreeBuilder {
 public:
  std::unique_ptr<SceneObject> Build(const Json& node, const std::string& name) {
    std::unique_ptr<SceneObject> root = MakeObject(node, name);
    for (const auto& [component, fields] : m_unread) ReadFields(*component, *fields);
    return root;
  }

 private:
  std::unique_ptr<SceneObject> MakeObject(const Json& node, const std::string& defaultName = "") {
    const std::string base = node.value("template", "");
    auto object =
        base.empty() ? std::make_unique<SceneObject>("") : Resources().Require<Template>(base)->Root().Copy();
    // The file name replaces a copied name, and a "name" key replaces both. Children pass no
    // default, so a child copied from a template keeps the name it had there.
    if (!defaultName.empty()) object->name = defaultName;
    object->name = node.value("name", object->name);
    Apply(*object, node);
    return object;
  }

  void Apply(SceneObject& object, const Json& node) {
    for (const auto& [key, value] : node.items()) {
      try {
        ApplyKey(object, key, value);
      } catch (const std::exception& error) {
        // Each level puts its own name in front, so an error deep in the tree reads like a path
        // from the root.
        Fail("{}: {}", object.name, error.what());
      }
    }
  }

  void ApplyKey(SceneObject& object, const std::string& key, const Json& value) {
    const auto vector = [&] {
      Vec3 read;
      ReadField(value, read, nullptr);
      return read;
    };
    // MakeObject has dealt with this key already; in a patch it has no effect.
    if (key == "template") return;
    if (key == "name") return void(value.get_to(object.name));
    if (key == "tag") return void(value.get_to(object.tag));
    if (key == "layer") return void(object.layer = std::clamp(value.get<int>(), 0, 31));
    if (key == "active") return object.SetActive(value.get<bool>());
    if (key == "position") return object.SetLocalPosition(vector());
    if (key == "euler") return object.SetLocalEuler(vector());
    if (key == "scale") return object.SetLocalScale(vector());
    if (key == "children") {
      for (const Json& child : value) object.Adopt(MakeObject(child));
    } else if (key == "patch") {
      // The search begins with the object itself and takes the first match, so of several
      // descendants with one name only that one is patched.
      for (const auto& [name, patch] : value.items()) Apply(object.Require(name), patch);
    } else {
      AddComponents(object, Service<ComponentTypes>().Require(key), value);
    }
  }

  void AddComponents(SceneObject& object, const ComponentTypes::Type& type, const Json& value) {
    std::vector<Component*> existing;
    for (const auto& component : object.Components()) {
      const Component& candidate = *component;
      // Compares exact types, so that a component of a derived type is not taken for its base.
      if (typeid(candidate) == *type.info) existing.push_back(component.get());
    }
    for (std::size_t i = 0; i < (value.is_array() ? value.size() : 1); ++i) {
      // With one component present and an array of two, the first element goes to the existing one
      // and the second adds another. An empty array adds none.
      m_unread.emplace_back(i < existing.size() ? existing[i] : &object.Add(type.make),
                            value.is_array() ? &value[i] : &value);
    }
  }

  static void ReadFields(Component& component, const Json& json) try {
    bool enabled = component.Enabled();
    FieldList fields(component);
    // Added after the component's own fields, so that a text alone still sets the first of those.
    fields.Add("enabled", enabled);
    if (json.is_string()) return fields.ReadOne(fields.FirstName(), json, &component.Object());
    fields.Read(json, &component.Object());
    component.SetEnabled(enabled);
  } catch (const std::exception& error) {
    Fail("{} on {}: {}", TypeName(typeid(component)), component.Object().Path(), error.what());
  }

  std::vector<std::pair<Component*, const Json*>> m_unread;
};

}  // namespace

std::shared_ptr<Template> Template::Decode(const ResourceFile& file) {
  if (file.extension == ".glb") return std::make_shared<Template>(DecodeModel(file));
  // The builder keeps pointers into this JSON, which therefore has to outlive Build.
  const Json json = ParseJson(file.bytes);
  return std::make_shared<Template>(TreeBuilder().Build(json, file.Name()));
}

const ComponentTypes::Type& ComponentTypes::Require(const std::string& name) const {
  const auto type = m_types.find(name);
  if (type == m_types.end()) Fail("\"{}\" is no key and no component type", name);
  return type->second;
}

}  // namespace velmo
