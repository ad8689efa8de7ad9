/*
 * Adds to the model's lists, finds nodes by name and works out where a node stands in the model.
 */
#include "bake/gltf/model.h"

#include <algorithm>

#include "engine/base/error.h"

namespace velmo::bake {

int Model::AddNode(Node node) {
  nodes.push_back(std::move(node));
  return nodes.size() - 1;
}

int Model::AddMaterial(Material material) {
  materials.push_back(std::move(material));
  return materials.size() - 1;
}

int Model::NodeNamed(std::string_view name) const {
  // The first match counts when a name repeats.
  const auto node = std::ranges::find(nodes, name, &Node::name);
  if (node == nodes.end()) Fail("the model has no node \"{}\"", name);
  return node - nodes.begin();
}

Mat4 Model::WorldMatrix(int node) const {
  // Climbs to the root, whose parent of -1 gives the identity.
  return node < 0 ? Mat4(1) : WorldMatrix(nodes[node].parent) * nodes[node].local.Matrix();
}

}  // namespace velmo::bake
